// Runs the chakra-room executable as a user would, and captures what it prints.
#pragma once

#include <string>
#include <vector>

namespace cr::test {

struct RunResult {
  int status = -1;  // exit status
  std::string out;  // standard output
  std::string err;  // standard error
  std::vector<std::string> outLines() const;
};

// Runs the program with `args` (no shell involved), standard input closed.
RunResult runProgram(const std::vector<std::string>& args);
// Writes `text` to a fresh temporary file and returns its path.
std::string tempFile(const std::string& name, const std::string& text);

}  // namespace cr::test
