// Writing the asset generators' 16-bit sound files (WAV or FLAC), and reading WAV files.
#pragma once

#include <string>
#include <vector>

namespace cr::tools {

// Writes interleaved samples in -1..1 (clipped) as 16-bit sound: a plain PCM WAV with its 44-byte
// header, or FLAC (lossless, and a fraction of the size) where the path ends in ".flac". The file is written
// beside its final name and renamed into place, so an interrupted build never leaves a half-written
// asset that looks newer than its sources. Returns false (and prints why) when the file cannot be
// written.
bool writeWav16(const std::string& path, const std::vector<float>& samples, int sampleRate, int channels);

// Reads a 16-bit PCM WAV file into mono samples in -1..1 (channels are averaged). Returns false
// (and prints why) when the file cannot be read or is not 16-bit PCM.
bool readWav16(const std::string& path, std::vector<float>& samples, int& sampleRate);

}  // namespace cr::tools
