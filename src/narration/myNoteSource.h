/*
 * An audio source record built from NarrationParts, where NoteSourceRecord passes App with the
 * same name.
 */
#pragma once

#include "narration/AudioSourceRecord.h"
#include "narration/NarrationParts.h"

namespace cr {

class myNoteSource : public AudioSourceRecord {
 public:
  explicit myNoteSource(NarrationParts& app) : AudioSourceRecord(app, "myNoteSource") {}
};

}  // namespace cr
