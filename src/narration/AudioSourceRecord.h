// A record of the audio source on a component's own scene object (myNoteSource, myVoiceSource).
// Nothing reads these records: Explain finds its players by scene-object name.
#pragma once

#include <string_view>

#include "shell/ShellParts.h"

namespace cr {

class AudioSourceRecord : public ShellComponent {
 public:
  AudioSourceRecord(ShellParts& app, std::string_view className) : ShellComponent(app, className) {}
  void start() { myAudioSource = gameObject().audio(); }

  AudioSource myAudioSource;
};

}  // namespace cr
