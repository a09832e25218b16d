// A small strict JSON reader for checking trace lines: objects, arrays, strings, numbers, true,
// false and null. Enough to validate a line and read its top-level fields.
#pragma once

#include <map>
#include <string>

namespace cr::test {

struct JsonObject {
  bool ok = false;
  // Top-level fields: strings unescaped, everything else as its raw text.
  std::map<std::string, std::string> fields;
  double number(const std::string& key) const;
};

JsonObject parseJsonObject(const std::string& line);

}  // namespace cr::test
