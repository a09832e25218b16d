// manpage: writes the program's manual page (roff) from the same option table as --help.
//
//   manpage VERSION OUT.1

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <string_view>

#include "app/Options.h"
#include "platform/Resources.h"

namespace {

// Roff text: a backslash is written as \e, a hyphen as \- (so it copies as one), and a line may not
// start with a dot or a quote.
std::string roff(std::string_view s) {
  std::string out;
  // Each input character is handled once, so the backslashes added here are never escaped a second
  // time, as they could be by separate replacement passes over the whole string. For example,
  // a-b\c becomes a\-b\ec.
  for (char c : s) {
    if (c == '\\')
      out += "\\e";
    else if (c == '-')
      out += "\\-";
    else
      out += c;
  }
  // The \& prints nothing but keeps the dot or quote from being the first character of the line,
  // where roff would take the text for a request: .5 becomes \&.5. Only the start of the string is
  // looked at, so the text passed in must be a single line.
  if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
  return out;
}

// The page's date: the day its text last changed, or the one SOURCE_DATE_EPOCH gives a
// reproducible build.
constexpr const char* kPageDate = "2027-01-02";

// Falls back to kPageDate when the variable is unset, empty, not a whole number or out of range
// for a date, so a bad value never stops the page from being written.
std::string pageDate() {
  const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
  if (!epoch || !*epoch) return kPageDate;
  char* end = nullptr;
  // strtoll stops at the first character it cannot use and leaves end there. The test of *end
  // below therefore turns down 86400x, while 86400 gives 1970-01-02.
  const std::time_t t = static_cast<std::time_t>(std::strtoll(epoch, &end, 10));
  std::tm day{};
  char buf[16];
  // The date is taken in UTC, so the machine's time zone cannot change the page. A date needs 10
  // characters and the closing null; strftime returns 0 if a huge year does not fit the buffer,
  // which also leads to the fallback.
  if (*end || !gmtime_r(&t, &day) || !std::strftime(buf, sizeof buf, "%Y-%m-%d", &day)) return kPageDate;
  return buf;
}

// Writes the entries of one section in the order of the table. Each .TP takes the next line as the
// tag and indents the text after it, so the tag must stay on one line.
void options(std::ofstream& out, cr::OptionSection section) {
  for (const cr::OptionHelp& o : cr::kOptionHelp) {
    if (o.section != section) continue;
    out << ".TP\n";
    // A zero letter means the option has no short form. The hyphen is written already escaped,
    // because this string does not pass through roff().
    const std::string letter = o.letter ? std::string("\\-") + o.letter + ", " : "";
    // The .BI macro joins its arguments without a space, so the blank before the argument's name
    // has to stand inside the quotes.
    if (o.argument.empty())
      out << ".B " << letter << roff(o.option);
    else
      out << ".BI " << letter << roff(o.option) << " \" " << roff(o.argument) << "\"";
    // The meaning begins a line of its own, which is where the guard in roff() against a leading
    // dot or quote counts.
    out << "\n" << roff(o.meaning) << "\n";
  }
}

}  // namespace

// Returns 2 for a wrong number of arguments, 1 when the page cannot be written and 0 on success,
// so a build step can stop on failure.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: manpage VERSION OUT.1\n");
    return 2;
  }
  // A failed open is not reported here: it leaves the stream in a failed state, the writes below
  // do nothing, and the check at the end catches it.
  std::ofstream out(argv[2]);
  // The version goes through roff(), so 1.2-3 is written as 1.2\-3. The fixed text from here on
  // does not, so its hyphens and backslashes must be escaped by hand in the literals.
  out << ".TH CHAKRA\\-ROOM 1 \"" << pageDate() << "\" \"chakra\\-room " << roff(argv[1])
      << "\" \"User Commands\"\n"
      << ".SH NAME\n"
      << "chakra\\-room \\- a guided meditation on the seven chakras\n"
      << ".SH SYNOPSIS\n"
      << ".B chakra\\-room\n"
      << "[\\fIOPTION\\fR]...\n"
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
      << ".SH OPTIONS\n"
      << "An option's value follows it as the next word or after an equals sign "
         "(\\fB\\-\\-seconds=5\\fR); an option may be shortened while it stays unambiguous, and "
         "\\fB\\-\\-\\fR ends the options.\n";
  // The table is walked once for each heading, so an option appears under the heading that its
  // section names.
  options(out, cr::OptionSection::User);
  out << ".SH OPTIONS FOR TESTING\n"
      << "These run the program without a person at it, or as it runs elsewhere.\n";
  options(out, cr::OptionSection::Testing);
  // The limits on clips and pictures in this part come from the program's own constants, so the
  // page follows when they change.
  out << ".SH FILES\n"
      << ".TP\n.I $XDG_CONFIG_HOME/chakra\\-room/settings.ini\n"
      << "(or \\fI~/.config/chakra\\-room/settings.ini\\fR) what a run in a window remembers for the next: "
         "the figures, the activity, the optional guidance, the volumes, the caption size, the controls, "
         "reduced motion and the window. It is plain text that may be edited; a save changes only these "
         "settings' values and keeps every other line, comments included. A line that cannot be read is "
         "passed over and the rest kept. The program saves only over a regular file that holds settings "
         "(following a symbolic link to its target, keeping its mode), and never over a FIFO, a device, a "
         "folder or a file it cannot read.\n"
      << ".TP\n.I share/chakra\\-room/assets\n"
      << "below the program's install prefix: the voices, sounds, pictures and the help page. Any file may "
         "be replaced by a recording of up to "
      << cr::kMaxClipMinutes
      << " minutes (WAV of any sample format, FLAC or Ogg Vorbis; a long one is played from its file as it "
         "goes, so it takes little memory) or a PNG picture of up to "
      << cr::kMaxPictureSide
      << " pixels a side (a larger one is refused; one past the texture budget, "
         "such as a 4K picture, is shown shrunk) of the same name. When none is found, the program says "
         "which folders it searched.\n"
      << ".SH ENVIRONMENT\n"
      << ".TP\n.B XDG_CONFIG_HOME\nwhere the settings are kept (default \\fI~/.config\\fR).\n"
      << ".TP\n.B HOME\nthe user's home, for the default above.\n"
      << ".TP\n.BR DISPLAY \", \" WAYLAND_DISPLAY\nthe display the window opens on; without one, use "
         "\\fB\\-\\-headless\\fR.\n"
      << ".TP\n.BR SDL_VIDEODRIVER \", \" SDL_AUDIODRIVER\nthe window system and the sound output, "
         "as SDL reads them (\\fBSDL_AUDIODRIVER=dummy\\fR runs silently).\n"
      << ".SH EXIT STATUS\n"
      << ".TP\n.B 0\nthe session ended as asked: by the user, at \\fB\\-\\-seconds\\fR or "
         "\\fB\\-\\-frames\\fR, at the script's \\fBquit\\fR, or on SIGINT, SIGTERM or SIGHUP (the "
         "settings saved and the trace written out whole).\n"
      << ".TP\n.B 1\nthe window could not be opened, a trace or log could not be written while the "
         "session ran, or the screenshot could not be written or was not taken before the run ended.\n"
      << ".TP\n.B 2\na bad command line, or a file it names that cannot be used: a script that cannot be "
         "read, a trace or log that cannot be written, a settings file the program may not save over, two "
         "options naming the same file, or an assets folder that cannot be read.\n"
      << ".SH SEE ALSO\n"
      << ".BR xdg\\-open (1)\n";
  // Closing writes out what is still buffered, so the stream is tested only afterwards; a disk
  // that fills up at the last write is then noticed too.
  out.close();
  if (!out) {
    std::fprintf(stderr, "manpage: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
