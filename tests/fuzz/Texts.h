// Turns arbitrary bytes into the texts the program reads from outside: a settings file, a script
// and a command line. Each is read, and checked for what the program promises of it: one-line
// messages, a settings text that survives a save (read back as saved, kept by a second save to
// the byte), scripts whose times never go back. Aborts with a message when a promise breaks.
#pragma once

#include <cstddef>
#include <cstdint>

namespace cr::fuzz {

void checkTexts(const std::uint8_t* data, std::size_t size);

}  // namespace cr::fuzz
