#pragma once

#include "narration/AudioSourceRecord.h"

namespace cr {

class myNoteSource : public AudioSourceRecord {
 public:
  explicit myNoteSource(App& app) : AudioSourceRecord(app, "myNoteSource") {}
};

}  // namespace cr
