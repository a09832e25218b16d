// The headless runner: no window and no audio device; runs frames of 1/fps seconds as fast as it
// can, feeding the script's input, until --seconds, --frames or the program quits.
#pragma once

#include <string>

#include "app/Settings.h"

namespace cr {

// Opens the trace and log files the settings name; false with an error text when one cannot be
// opened. The files stay open for the life of the object.
class RunFiles {
 public:
  ~RunFiles();
  bool open(const Settings& s, std::string& error);
  std::FILE* trace = nullptr;
  std::FILE* log = nullptr;

 private:
  bool ownTrace_ = false, ownLog_ = false;
};

int runHeadless(const Settings& s, const AppConfig& config);

}  // namespace cr
