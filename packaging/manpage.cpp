// manpage: writes the program's manual page (roff) from the same option table as --help.
//
//   manpage VERSION OUT.1

#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "app/Options.h"

namespace {

// Roff text: a backslash is written as \e, a hyphen as \- (so it copies as one), and a line may not
// start with a dot or a quote.
std::string roff(std::string_view s) {
  // Escapes one character at a time, so "--seed" comes out as "\-\-seed" and text without
  // backslashes or hyphens passes through unchanged.
  std::string out;
  for (char c : s) {
    if (c == '\\')
      out += "\\e";
    else if (c == '-')
      out += "\\-";
    else
      out += c;
  }
  // Roff reads a leading dot or quote as a request, so the zero-width \& goes in front. Only the
  // start of s is checked, so each call should carry a single line.
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: manpage VERSION OUT.1\n");
    return 2;
  }
  // A failed open is not tested here: the stream then ignores every write, and the check after
  // close() reports it.
  std::ofstream out(argv[2]);
  // The fixed text below is escaped by hand; only the version and the table's strings go through
  // roff().
  out << ".TH CHAKRA\\-ROOM 1 \"\" \"chakra\\-room " << roff(argv[1]) << "\" \"User Commands\"\n"
      << ".SH NAME\n"
      << "chakra\\-room \\- a guided meditation on the seven chakras\n"
      << ".SH SYNOPSIS\n"
      << ".B chakra\\-room\n"
      << "[\\fIoptions\\fR]\n"
      << ".SH DESCRIPTION\n"
      << "Chakra Room is a guided meditation on the seven chakras. Two figures sit, stand, walk or move "
         "through yoga, tai chi and qi gong in a room that takes the colour of the centre you work with, "
         "under a tinted sky, while two voices take turns to guide you and each line is shown as a caption.\n"
      << ".PP\n"
      << "Escape opens the options and the exit\\-or\\-resume panel. Tab moves between buttons and Enter "
         "presses one. While the direction buttons are offered, the arrow keys (or W, A, S, D, or a game "
         "controller's stick and pad) move your awareness up, down, left and right as those buttons do; "
         "elsewhere they move between buttons. Space pauses and resumes, M mutes, H opens the help page, "
         "F11 switches full screen, and ? lists every key on screen.\n"
      << ".SH OPTIONS\n";
  for (const cr::OptionHelp& o : cr::kOptionHelp) {
    out << ".TP\n";
    // .BI sets its arguments alternately bold and italic and joins them without a gap, so the
    // space before the argument sits inside the quotes: option "-x" with argument "N" gives .BI
    // \-x " N".
    if (o.argument.empty())
      out << ".B " << roff(o.option);
    else
      out << ".BI " << roff(o.option) << " \" " << roff(o.argument) << "\"";
    out << "\n" << roff(o.meaning) << "\n";
  }
  out << ".SH FILES\n"
      << ".TP\n.I share/chakra\\-room/assets\n"
      << "below the program's install prefix: the voices, sounds, pictures and the help page. Any file may "
         "be "
         "replaced by a recording or picture of the same name.\n"
      << ".SH EXIT STATUS\n"
      << "0 when the session ends as asked, 1 when it could not run or a trace or log could not be written, "
         "2 for a bad command line.\n";
  // Closing flushes the last buffered text, so a write that fails only then, as on a full disk,
  // still gives exit status 1.
  out.close();
  if (!out) {
    std::fprintf(stderr, "manpage: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
