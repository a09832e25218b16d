#pragma once

#include "narration/AudioSourceRecord.h"
#include "shell/ShellParts.h"

namespace cr {

class myNoteSource : public AudioSourceRecord {
 public:
  explicit myNoteSource(ShellParts& app) : AudioSourceRecord(app, "myNoteSource") {}
};

}  // namespace cr
