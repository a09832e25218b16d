#pragma once

#include "narration/AudioSourceRecord.h"
#include "shell/ShellParts.h"

namespace cr {

class myVoiceSource : public AudioSourceRecord {
 public:
  explicit myVoiceSource(ShellParts& app) : AudioSourceRecord(app, "myVoiceSource") {}
};

}  // namespace cr
