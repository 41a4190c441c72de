#pragma once
// A ZIP archive built in memory: each entry deflated (or stored, when
// deflating would not make it smaller), with a fixed date so that the same
// files always give the same bytes.

#include <cstdint>
#include <string>
#include <vector>

namespace vimbel::exporting {

class ZipWriter {
 public:
  // Names use forward slashes, e.g. "img/3.jpg".
  void add(const std::string& name, const std::vector<std::uint8_t>& data);
  // The whole archive: the entries, the central directory and its end record.
  std::vector<std::uint8_t> finish() const;

 private:
  struct Entry {
    std::string name;
    std::uint32_t crc = 0;
    std::uint32_t size = 0;
    std::uint32_t storedSize = 0;
    std::uint16_t method = 0;
    std::uint32_t offset = 0;
  };

  static void putEntryFields(std::vector<std::uint8_t>& out, const Entry& entry);

  std::vector<Entry> entries_;
  std::vector<std::uint8_t> body_;  // local headers and data, in order
};

}  // namespace vimbel::exporting
