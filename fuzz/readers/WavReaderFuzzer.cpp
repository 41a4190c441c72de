// The WAV reader and the ADPCM encoder, on any bytes; the first byte picks
// the number of ADPCM bits.

#include <cstddef>
#include <cstdint>

#include "readers/WavReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vimbel::SwfCharacterIds ids;
  if (size == 0) return 0;
  const auto sound = vimbel::decodeWav(ids, {data + 1, size - 1}, 2 + data[0] % 4);
  if (sound) {
    vimbel::SwfStream out;
    (*sound)->write(out);
  }
  return 0;
}
