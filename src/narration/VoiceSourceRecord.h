#pragma once

#include "narration/AudioSourceRecord.h"
#include "narration/NarrationParts.h"

namespace cr {

class VoiceSourceRecord : public AudioSourceRecord {
 public:
  explicit VoiceSourceRecord(NarrationParts& app) : AudioSourceRecord(app, "myVoiceSource") {}
};

}  // namespace cr
