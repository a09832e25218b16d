#include "routines/BtnStartRoutine.h"

#include "routines/BtnRoutine.h"
#include "routines/RoutineParts.h"

namespace cr {

void BtnStartRoutine::start() {
  bindButton([this] { pushButton(); });
  myText = childText();
}

void BtnStartRoutine::pushButton() {
  if (app.btnRoutine.doingTimer)
    app.btnRoutine.startTimer();
  else
    app.btnRoutine.startVideo();
}

}  // namespace cr
