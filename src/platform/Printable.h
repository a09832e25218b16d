// Text that came from outside (file names, option values, node names, script words) made safe to
// show: decoded as UTF-8, with what a terminal would act on written out as escapes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cr {

// What nextCodePoint gives for a byte that starts no well-formed UTF-8 sequence (that byte alone
// is passed over).
inline constexpr char32_t kInvalidCodePoint = 0xffffffff;

// The code point that starts at s[i], and moves i past it. Overlong forms, surrogates and values
// past U+10FFFF are invalid.
char32_t nextCodePoint(std::string_view s, std::size_t& i);

// Appends code point `c` (at most U+10FFFF) as UTF-8.
void appendUtf8(std::string& out, char32_t c);

// `s` for a terminal or a one-line message: control characters (C0, DEL and C1) as escapes (\n,
// \t, \x1b, \u009b), bytes that are not UTF-8 as \xNN; cut to at most `maxChars` characters, an
// ellipsis marking the cut.
std::string printable(std::string_view s, std::size_t maxChars = std::string_view::npos);

// An option value or a word from a file, quoted for an error line: printable and cut to 80
// characters.
std::string quotedValue(std::string_view s);

}  // namespace cr
