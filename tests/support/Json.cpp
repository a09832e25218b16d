/*
 * Reads one line of JSON by recursive descent and keeps the top-level fields as text, keyed by
 * name. A single cursor moves through the line, and the first mismatch ends the whole parse with
 * false. Nested objects and arrays are checked for syntax but stored as their raw text. Fields
 * read before a failure stay in the result, so callers must look at ok first.
 */
#include "support/Json.h"

#include <cctype>
#include <cstdlib>

namespace cr::test {

namespace {
struct Reader {
  // Held by reference, so the line must outlive the Reader.
  const std::string& s;
  size_t i = 0;
  void ws() {
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
  }
  // A mismatch leaves the cursor in place, which lets value() try one literal after another and
  // then a number.
  bool lit(const char* w) {
    size_t n = std::char_traits<char>::length(w);
    if (s.compare(i, n, w) != 0) return false;
    i += n;
    return true;
  }
  bool str(std::string* out) {
    if (i >= s.size() || s[i] != '"') return false;
    ++i;
    while (i < s.size() && s[i] != '"') {
      char c = s[i++];
      if (static_cast<unsigned char>(c) < 0x20) return false;
      if (c == '\\') {
        if (i >= s.size()) return false;
        char e = s[i++];
        switch (e) {
          case 'n':
            c = '\n';
            break;
          case 't':
            c = '\t';
            break;
          case 'r':
            c = '\r';
            break;
          case 'b':
            c = '\b';
            break;
          case 'f':
            c = '\f';
            break;
          case '"':
          case '\\':
          case '/':
            c = e;
            break;
          case 'u':
            for (int k = 0; k < 4; ++k)
              if (i >= s.size() || !std::isxdigit(static_cast<unsigned char>(s[i++]))) return false;
            c = '?';
            break;
          default:
            return false;
        }
      }
      if (out) *out += c;
    }
    if (i >= s.size()) return false;
    ++i;
    return true;
  }
  // The loop takes any run of number characters, and strtod must then stop at the same place. For
  // 1-2 the loop takes three characters but strtod only one, so it is refused.
  bool num() {
    size_t st = i;
    if (i < s.size() && s[i] == '-') ++i;
    if (i >= s.size() || !std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    while (i < s.size() && (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '.' || s[i] == 'e' ||
                            s[i] == 'E' || s[i] == '+' || s[i] == '-'))
      ++i;
    char* end = nullptr;
    std::strtod(s.c_str() + st, &end);
    return end == s.c_str() + i;
  }
  // Strings are handed over unescaped and without quotes, everything else exactly as written, so
  // "1" and 1 both give the text 1.
  bool value(std::string* raw) {
    ws();
    size_t st = i;
    bool ok;
    if (i < s.size() && s[i] == '"') {
      std::string v;
      ok = str(&v);
      if (ok && raw) *raw = v;
      return ok;
    }
    if (i < s.size() && s[i] == '{')
      ok = object(nullptr);
    else if (i < s.size() && s[i] == '[')
      ok = array();
    else
      ok = lit("true") || lit("false") || lit("null") || num();
    if (ok && raw) *raw = s.substr(st, i - st);
    return ok;
  }
  // The caller has already seen the '['. After a comma another value must follow, so [1,] fails.
  bool array() {
    ++i;
    ws();
    if (i < s.size() && s[i] == ']') return ++i, true;
    for (;;) {
      if (!value(nullptr)) return false;
      ws();
      if (i < s.size() && s[i] == ',') {
        ++i;
        continue;
      }
      if (i < s.size() && s[i] == ']') return ++i, true;
      return false;
    }
  }
  bool object(std::map<std::string, std::string>* fields) {
    if (i >= s.size() || s[i] != '{') return false;
    ++i;
    ws();
    if (i < s.size() && s[i] == '}') return ++i, true;
    for (;;) {
      ws();
      std::string key;
      if (!str(&key)) return false;
      ws();
      if (i >= s.size() || s[i] != ':') return false;
      ++i;
      std::string v;
      if (!value(&v)) return false;
      // A repeated key keeps its last value.
      if (fields) (*fields)[key] = v;
      ws();
      if (i < s.size() && s[i] == ',') {
        ++i;
        continue;
      }
      if (i < s.size() && s[i] == '}') return ++i, true;
      return false;
    }
  }
};
}  // namespace

// A missing key gives 0, and so does text that does not begin with a number, such as true.
double JsonObject::number(const std::string& key) const {
  auto it = fields.find(key);
  return it == fields.end() ? 0.0 : std::strtod(it->second.c_str(), nullptr);
}

JsonObject parseJsonObject(const std::string& line) {
  JsonObject o;
  Reader r{line};
  r.ws();
  o.ok = r.object(&o.fields);
  r.ws();
  // Only white space may follow the closing brace.
  o.ok = o.ok && r.i == line.size();
  return o;
}

}  // namespace cr::test
