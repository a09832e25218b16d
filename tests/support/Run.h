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

// Runs the program with `args` (no shell involved) on the tests' assets, standard input closed.
RunResult runProgram(const std::vector<std::string>& args);
// Runs the program with its standard error on a terminal of its own (a pseudo-terminal); what it
// wrote there is `err`.
RunResult runProgramOnTerminal(const std::vector<std::string>& args);
// Starts the program (standard input closed, output to `outPath` and `errPath`); its pid, or -1.
int startProgram(const std::vector<std::string>& args, const std::string& outPath,
                 const std::string& errPath);
// Waits for a started program; its exit status, or 128 + the signal that ended it.
int waitProgram(int pid);
// Writes `text` to a fresh temporary file and returns its path.
std::string tempFile(const std::string& name, const std::string& text);

}  // namespace cr::test
