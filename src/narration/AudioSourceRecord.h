// A record of the audio source on a component's own scene object (myNoteSource, myVoiceSource).
// Nothing reads these records: Explain finds its players by scene-object name.
#pragma once

#include <string_view>

#include "app/Component.h"

namespace cr {

class AudioSourceRecord : public Component {
 public:
  AudioSourceRecord(App& app, std::string_view className) : Component(app, className) {}
  void start() { audioSource_ = gameObject().audio(); }

  AudioSource audioSource_;
};

}  // namespace cr
