#pragma once

#include "narration/AudioSourceRecord.h"
#include "narration/NarrationParts.h"

namespace cr {

class NoteSourceRecord : public AudioSourceRecord {
 public:
  explicit NoteSourceRecord(NarrationParts& app) : AudioSourceRecord(app, "myNoteSource") {}
};

}  // namespace cr
