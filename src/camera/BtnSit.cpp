#include "camera/BtnSit.h"

#include <optional>

#include "app/App.h"
#include "camera/CircleCamera.h"
#include "chakra/Chakra.h"
#include "figures/Default0Change.h"

namespace cr {

namespace {
enum class View { Unchanged, Sit, Default, Lie };

// One row per activity code of figure A ("qCode") that the button acts on.
struct SitRow {
  int fromCode;
  std::optional<Vector3> turn;  // new orientation of the chakra marker's object, world degrees
  int toCode;
  std::optional<bool> sit;  // new "sit" parameter
  View view;
};

constexpr SitRow kSitTable[] = {
    {7, Vector3{0, 0, 0}, 8, true, View::Sit},                  // lying -> seated
    {8, std::nullopt, 10, false, View::Default},                // seated -> standing
    {9, Vector3{0, 90, 0}, 6, std::nullopt, View::Unchanged},   // walking backwards -> lie down
    {10, Vector3{0, 90, 0}, 6, std::nullopt, View::Unchanged},  // standing -> lie down
    {11, Vector3{0, 90, 0}, 6, std::nullopt, View::Lie},        // walking -> lie down
};
}  // namespace

void BtnSit::start() {
  myButton = gameObject().button();
  myButton.onClick([this] { pushButton(); });
}

void BtnSit::pushButton() {
  app.platform.log("BtnSit.pushButton()");
  Animator* anim = app.default0Change.gameObject().animator();
  if (!anim) return;
  const int code = anim->getInteger("qCode");
  for (const SitRow& row : kSitTable) {
    if (row.fromCode != code) continue;
    if (row.turn) app.chakra.gameObject().setEulerAngles(*row.turn);
    anim->setInteger("qCode", row.toCode);
    if (row.sit) anim->setBool("sit", *row.sit);
    CircleCamera& camera = app.circleCamera;
    if (row.view == View::Sit) camera.sitParams();
    if (row.view == View::Default) camera.defaultParams();
    if (row.view == View::Lie) camera.lieParams();
    return;
  }
}

}  // namespace cr
