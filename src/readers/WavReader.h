#pragma once
// Reads a RIFF WAVE file into an event sound character.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

#include "readers/ReadResult.h"
#include "swf/SwfCharacterIds.h"
#include "swf/SwfSound.h"

namespace vimbel {

// The PCM samples of a WAV file (8 or 16 bits, mono or stereo) encoded as an
// ADPCM sound of `bits` (2..5) bits per sample, with the next id of `ids`;
// nothing (no message, no id taken) when the file cannot be opened or is not
// a readable RIFF WAVE file.
ReadResult<std::unique_ptr<SwfSound>> readWavFile(SwfCharacterIds& ids, const std::filesystem::path& path, int bits);
// The same from the file's bytes.
ReadResult<std::unique_ptr<SwfSound>> decodeWav(SwfCharacterIds& ids, std::span<const std::uint8_t> file, int bits);

}  // namespace vimbel
