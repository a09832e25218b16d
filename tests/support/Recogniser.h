// How clearly a line is spoken, as an independent listener hears it: pocketsphinx with its US
// English model, fed the sound at 16 kHz, and the word error rate of what it heard against the
// caption. One method for every test that judges it:
//  - the caption's words: letters and apostrophes, lower case; everything else separates words;
//  - the sound: mono, resampled band-limited to 16 kHz, written as 16-bit PCM;
//  - the rate: word-level edit distance over the caption's word count, summed over the lines.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "support/SoundMeasure.h"

namespace cr::test {

// Empty when the recogniser and its model are installed, else why not (packages pocketsphinx and
// pocketsphinx-en-us).
std::string recogniserMissing();

std::vector<std::string> captionWords(const std::string& text);
size_t wordErrors(const std::vector<std::string>& said, const std::vector<std::string>& heard);

// The words the recogniser heard in each sound, by name (a few recognisers at once, each over its
// share); `work` is a scratch folder.
std::map<std::string, std::string> recognise(const std::map<std::string, Sound>& sounds,
                                             const std::string& work);

// The narration script: clip name -> narrator ("female" or "male") and caption.
struct ScriptLine {
  std::string name, narrator, words;
};
std::vector<ScriptLine> narrationScript(const std::string& path);

}  // namespace cr::test
