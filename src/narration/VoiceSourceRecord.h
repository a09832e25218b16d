/*
 * An audio source record under the name "myVoiceSource", adding no behaviour of its own.
 */
#pragma once

#include "narration/AudioSourceRecord.h"

namespace cr {

class VoiceSourceRecord : public AudioSourceRecord {
 public:
  explicit VoiceSourceRecord(App& app) : AudioSourceRecord(app, "myVoiceSource") {}
};

}  // namespace cr
