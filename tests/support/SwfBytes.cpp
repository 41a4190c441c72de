/*
 * Turns hexadecimal text or bit text into expected byte vectors, and formats values as fixed-width
 * bit strings for use in that bit text.
 */
#include "support/SwfBytes.h"

#include <sstream>

namespace vimbel::test {

Bytes hexBytes(std::string_view text) {
  std::istringstream in{std::string(text)};
  Bytes result;
  std::string token;
  while (in >> token) result.push_back(static_cast<std::uint8_t>(std::stoul(token, nullptr, 16)));
  return result;
}

Bytes bitBytes(std::string_view text) {
  Bytes result;
  // Starting at 8 makes the first bit open a new byte.
  int used = 8;
  for (char c : text) {
    if (c != '0' && c != '1') continue;
    if (used == 8) {
      result.push_back(0);
      used = 0;
    }
    // Bits fill each byte from the top: "101" gives 0xA0.
    if (c == '1') result.back() |= static_cast<std::uint8_t>(0x80 >> used);
    ++used;
  }
  return result;
}

std::string binary(std::int64_t value, int bits) {
  std::string result;
  // Gives the lowest `bits` bits, highest first: binary(5, 4) gives "0101".
  for (int i = bits - 1; i >= 0; --i) result += ((value >> i) & 1) ? '1' : '0';
  return result;
}

Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace vimbel::test
