/*
 * An audio source record under the name "myNoteSource", adding no behaviour of its own.
 */
#pragma once

#include "narration/AudioSourceRecord.h"

namespace cr {

class NoteSourceRecord : public AudioSourceRecord {
 public:
  explicit NoteSourceRecord(App& app) : AudioSourceRecord(app, "myNoteSource") {}
};

}  // namespace cr
