#pragma once

#include "narration/AudioSourceRecord.h"

namespace cr {

class myVoiceSource : public AudioSourceRecord {
 public:
  explicit myVoiceSource(App& app) : AudioSourceRecord(app, "myVoiceSource") {}
};

}  // namespace cr
