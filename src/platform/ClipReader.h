// A sound file read in order, a block at a time, as 16-bit interleaved samples (libsndfile on a
// descriptor of its own, opened as the assets are: a regular file only, without blocking).
// Floating-point recordings are read as floats and scaled, so they play at their loudness.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Owned.h"

namespace cr {

class ClipReader {
 public:
  // Opens `path`; when it cannot be read, ok() is false and `why` says why.
  ClipReader(const std::string& path, std::string& why);
  ~ClipReader();
  ClipReader(const ClipReader&) = delete;
  ClipReader& operator=(const ClipReader&) = delete;

  bool ok() const;
  int rate() const;
  int channels() const;
  long long frames() const;  // as the header claims them
  long long bytes() const;   // the file's size
  // Reads up to `frames` frames into `out` (room for frames * channels() samples); the frames read,
  // 0 at the end of what can be read. Never more than the header's length in all.
  long long read(std::int16_t* out, long long frames);
  // Back to the first frame; false when the file cannot go back.
  bool rewind();

 private:
  struct File;
  Owned<File> file_;
};

}  // namespace cr
