// The practice journal on the disk: $XDG_DATA_HOME/chakra-room/journal.tsv (else
// ~/.local/share/chakra-room/journal.tsv), or the file --journal names. Each practice is added as
// one write of a whole line to a file opened for appending, then flushed to the disk, under an
// advisory lock: a crash or a power cut loses at most the practice in progress, and two instances
// at once never mix their lines. Nothing is ever rewritten: a line this version cannot read is
// skipped, and stays in the file as it was.
#pragma once

#include <cstdio>
#include <string>

#include "platform/Journal.h"

namespace cr {

struct Settings;

class JournalFile : public JournalStore {
 public:
  explicit JournalFile(std::string path);
  // Makes the folder and the file (with the header line) when they are missing.
  bool append(const JournalEntry& e, std::string& error) override;
  JournalRead read(std::string& problem) override;
  std::string where() const override { return shown_; }  // the home folder written as "~"
  const std::string& path() const { return path_; }

 private:
  std::string path_, shown_;
};

// $XDG_DATA_HOME/chakra-room/journal.tsv, else ~/.local/share/chakra-room/journal.tsv; empty when
// neither variable is set.
std::string defaultJournalPath();
// The journal of this run: --journal FILE; else, for a desktop run without --no-journal, the
// user's (defaultJournalPath); else none (empty).
std::string journalFileFor(const Settings& s);
// The machine's clock, in its local time zone.
LocalTime systemLocalNow();

// --journal-summary: this week's and this month's minutes and the centres practised, on `out`;
// problems on `err`. The exit status.
int printJournalSummary(const Settings& s, std::FILE* out, std::FILE* err);
std::string journalSummaryText(const JournalSummary& s, const std::string& where);

}  // namespace cr
