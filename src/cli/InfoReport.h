#pragma once
// What `vimbel-cli info` tells about a file: named values in order, printed
// as indented "name: value" lines for people or as JSON for scripts.

#include <string>
#include <vector>

namespace vimbel::cli {

class InfoReport {
 public:
  void add(const std::string& name, const std::string& text);
  void add(const std::string& name, long long number);
  void add(const std::string& name, double number);
  void add(const std::string& name, bool flag);
  void add(const std::string& name, std::vector<InfoReport> items);

  std::string text() const;
  std::string json() const;

 private:
  struct Entry {
    std::string name;
    std::string text;   // the value as printed for people
    std::string json;   // the value as JSON
    std::vector<InfoReport> items;
    bool isList = false;
  };

  void printText(std::string& out, const std::string& indent) const;

  std::vector<Entry> entries_;
};

}  // namespace vimbel::cli
