// Checks the texts of a fixed set without libFuzzer, so every build checks the same promises:
// settings files, scripts and command lines made from known pieces and random bytes.
// `text_replay [count]` (default 2000 texts) or `text_replay FILE...` for saved inputs.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/Texts.h"

int main(int argc, char** argv) {
  // atoi gives 0 for an argument that does not start with a number, and that marks the arguments
  // as file paths; a plain 0 is taken as a path too.
  if (argc > 1 && std::atoi(argv[1]) == 0) {
    for (int i = 1; i < argc; ++i) {
      // Binary mode keeps carriage returns and NUL bytes as they were saved, so the input replays
      // exactly. A file that cannot be opened gives an empty text, which is checked like the
      // others.
      std::ifstream f(argv[i], std::ios::binary);
      const std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
      cr::fuzz::checkTexts(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    return 0;
  }
  // Pieces of real texts, so random ones reach past the first check of each reader.
  using namespace std::string_view_literals;
  // The sv suffix keeps each literal's length. Without it "\0" would become an empty piece; with
  // it the piece is one NUL byte, which checkCommandLine uses to separate arguments. Pieces
  // without a newline can run into the next one, giving half-valid lines and options.
  static const std::string_view kPieces[] = {"[chakra-room]\n"sv,
                                             "[other]\n"sv,
                                             "\xEF\xBB\xBF"sv,
                                             "figures = woman\n"sv,
                                             "figures = "sv,
                                             "activity = yoga\n"sv,
                                             "voice-volume = 40 # quieter\n"sv,
                                             "window = 1600x900\n"sv,
                                             "mute = on\r\n"sv,
                                             "glow = soft\n"sv,
                                             "# note\n"sv,
                                             "; note\n"sv,
                                             "="sv,
                                             " "sv,
                                             "\n"sv,
                                             "\r"sv,
                                             "\t"sv,
                                             "\0"sv,
                                             "1 press BtnStart\n"sv,
                                             "2 click 960 540\n"sv,
                                             "3 key Tab\n"sv,
                                             "4 select DdownAvatar 2\n"sv,
                                             "5 toggle TogVoice on\n"sv,
                                             "6 axis Vertical -1\n"sv,
                                             "7 quit\n"sv,
                                             "0.5 "sv,
                                             "1e9 "sv,
                                             "--seconds=5"sv,
                                             "--"sv,
                                             "-h"sv,
                                             "--settings"sv,
                                             "--window=800x600"sv,
                                             "--sec"sv,
                                             "--no"sv,
                                             "x"sv};
  const int count = argc > 1 ? std::atoi(argv[1]) : 2000;
  // The standard fixes the sequence of mt19937 for a seed, and plain remainders are used on it, so
  // a given count checks the same texts everywhere. Adding a piece or another gen() call changes
  // the texts that follow.
  std::mt19937 gen(2027);
  for (int n = 0; n < count; ++n) {
    std::string text;
    const int parts = 1 + static_cast<int>(gen() % 24);
    for (int k = 0; k < parts; ++k) {
      // About one part in four is a raw byte, the low eight bits of the draw, so control
      // characters and broken UTF-8 land between the known pieces.
      if (gen() % 4 == 0)
        text += static_cast<char>(gen());
      else
        text += kPieces[gen() % std::size(kPieces)];
    }
    cr::fuzz::checkTexts(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  }
  // Reached only when no check failed, since a broken promise aborts the process inside
  // checkTexts.
  std::printf("%d texts, every promise kept\n", count);
  return 0;
}
