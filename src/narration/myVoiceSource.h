/*
 * An audio source record built from NarrationParts, where VoiceSourceRecord passes App with the
 * same name.
 */
#pragma once

#include "narration/AudioSourceRecord.h"
#include "narration/NarrationParts.h"

namespace cr {

class myVoiceSource : public AudioSourceRecord {
 public:
  explicit myVoiceSource(NarrationParts& app) : AudioSourceRecord(app, "myVoiceSource") {}
};

}  // namespace cr
