// A record of the audio source on a component's own scene object (myNoteSource, myVoiceSource).
// Nothing reads these records: Explain finds its players by scene-object name.
#pragma once

#include <string_view>

#include "narration/NarrationParts.h"

namespace cr {

class AudioSourceRecord : public NarrationComponent {
 public:
  AudioSourceRecord(NarrationParts& app, std::string_view className) : NarrationComponent(app, className) {}
  void start() { audioSource_ = gameObject().audio(); }

  AudioSource audioSource_;
};

}  // namespace cr
