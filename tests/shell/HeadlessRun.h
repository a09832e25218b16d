// Runs the program headless over a script, as a user would, and reads its trace back.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace cr::test {

struct HeadlessTrace {
  int status = -1;
  std::vector<std::string> lines;

  // Lines of event `ev` that contain every one of `parts`.
  std::vector<std::string> events(const std::string& ev, const std::vector<std::string>& parts = {}) const {
    std::vector<std::string> out;
    const std::string key = "\"ev\":\"" + ev + "\"";
    for (const auto& l : lines) {
      if (l.find(key) == std::string::npos) continue;
      bool all = true;
      for (const auto& p : parts) all = all && l.find(p) != std::string::npos;
      if (all) out.push_back(l);
    }
    return out;
  }
  // The unscaled time stamp of a trace line.
  static double u(const std::string& line) {
    const auto at = line.find("\"u\":");
    return at == std::string::npos ? -1 : std::strtod(line.c_str() + at + 4, nullptr);
  }
};

// `script` is a path below the source tree's tests folder.
inline HeadlessTrace runScript(const std::string& script, double seconds, const std::string& extra = "") {
  namespace fs = std::filesystem;
  const fs::path trace = fs::temp_directory_path() / ("chakra-trace-" + fs::path(script).stem().string() +
                                                      "-" + std::to_string(::getpid()) + ".jsonl");
  const std::string cmd = std::string("'") + CHAKRA_EXE + "' --headless --seed 1 --seconds " +
                          std::to_string(seconds) + " --assets '" + CHAKRA_ASSETS_DIR + "' --script '" +
                          CHAKRA_SOURCE_DIR + "/tests/" + script + "' --trace '" + trace.string() + "' " +
                          extra;
  HeadlessTrace r;
  r.status = std::system(cmd.c_str());
  std::ifstream in(trace);
  for (std::string l; std::getline(in, l);) r.lines.push_back(l);
  fs::remove(trace);
  return r;
}

}  // namespace cr::test
