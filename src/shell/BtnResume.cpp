/*
 * A press only forwards to the panel's hide(); no state is kept here.
 */
#include "shell/BtnResume.h"

#include "shell/ShellParts.h"
#include "shell/exitResumeCode.h"

namespace cr {

void BtnResume::start() {
  bindButton([this] { pushButton(); });
}

void BtnResume::pushButton() { app.exitResumeCode.hide(); }

}  // namespace cr
