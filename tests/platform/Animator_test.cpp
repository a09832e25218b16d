/*
 * Builds small state machines by hand, steps them with update() and checks which state they reach,
 * which hooks ran and where the bones ended up. Time moves only through the step given to
 * update(), so each expected state time, exit time and fade follows from adding up the steps.
 * Hooks write to a log owned by the test, which makes their order across states comparable as one
 * list. The pose case needs a scene with named bones; the others run an animator on its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Animator.h"
#include "platform/Scene.h"

namespace cr {
namespace {

// A hook that writes down every call it receives, with the state the animator was in.
struct Recorder : StateHook {
  // The log is held by reference and shared between recorders, so it must outlive the animator
  // that owns them; the tests declare it first.
  Recorder(std::vector<std::string>& log, std::string tag) : log_(log), tag_(std::move(tag)) {}
  void onEnter(Animator& a) override { log_.push_back(tag_ + ".enter@" + std::string(a.currentStateName())); }
  void onUpdate(Animator& a) override {
    log_.push_back(tag_ + ".update@" + std::string(a.currentStateName()));
  }
  void onExit(Animator& a) override { log_.push_back(tag_ + ".exit@" + std::string(a.currentStateName())); }
  std::vector<std::string>& log_;
  std::string tag_;
};

// One track only turns, one only moves, and the last names a bone the figure lacks, which must do
// no harm. The hips rise 0.1 over the clip's one second.
ClipRef clipTurning(std::string_view bone, float yDegrees, float hipsY) {
  auto c = makeShared<AnimationClip>();
  c->length = 1;
  c->tracks.push_back({std::string(bone), {{0, Quaternion::euler(0, yDegrees, 0)}}, {}});
  c->tracks.push_back({"Hips", {}, {{0, {0, hipsY, 0}}, {1, {0, hipsY + 0.1f, 0}}}});
  c->tracks.push_back({"NoSuchBone", {{0, Quaternion::euler(90, 0, 0)}}, {}});
  return c;
}

TEST(Animator, HooksRunOnEntryEveryFrameAndOnExitWithTheAnimator) {
  std::vector<std::string> log;
  Animator a;
  a.addParam("go", ParamType::Bool, 0);
  const int idle = a.addState("Idle");
  const int run = a.addState("Run");
  a.addHook(idle, "rec", makeOwned<Recorder>(log, "idle"));
  a.addHook(run, "rec", makeOwned<Recorder>(log, "run"));
  a.addTransition(idle, run, {Condition::isTrue("go")});

  // The first update enters the first state added and also runs its update hook.
  a.update(0.1f);
  a.setBool("go", true);
  // The frame that changes state gives Idle its exit but no further update, while Run gets both
  // its entry and its first update.
  a.update(0.1f);
  a.update(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"idle.enter@Idle", "idle.update@Idle", "idle.exit@Idle",
                                           "run.enter@Run", "run.update@Run", "run.update@Run"}));
  // Run's time includes the step that entered it: 0.1 + 0.1.
  EXPECT_FLOAT_EQ(a.stateTime(), 0.2f);
}

TEST(Animator, ConditionsAndExitTimeGateTransitions) {
  Animator a;
  a.addParam("code", ParamType::Int, 0);
  a.addParam("hold", ParamType::Float, 1);
  auto clip = makeShared<AnimationClip>();
  clip->length = 2;
  const int s0 = a.addState("A", clip);
  const int s1 = a.addState("B");
  const int s2 = a.addState("C");
  // The exit time is a fraction of the clip, 0.5 of 2 seconds, and both conditions must hold as
  // well.
  a.addTransition(s0, s1, {Condition::equals("code", 3), Condition::less("hold", 0)}, 0.5f);  // after 1 s
  a.addTransition(s1, s2, {Condition::greater("code", 5), Condition::notEqual("code", 7)});
  a.addTransition(s1, s2, {Condition::isTrue("missing")});  // an unknown parameter never holds

  a.setInteger("code", 3);
  a.setFloat("hold", -1);
  for (int i = 0; i < 10; ++i) a.update(0.1f);  // 1.0 s into A: the exit time is reached only now
  EXPECT_EQ(a.currentStateName(), "A");
  // The exit time is tested against the time reached before the step, so the tenth update still
  // saw 0.9 and the eleventh is the first to see 1.0.
  a.update(0.1f);
  EXPECT_EQ(a.currentStateName(), "B");
  // 7 is greater than 5 but fails the notEqual, so B stays; 6 passes both.
  a.setInteger("code", 7);
  a.update(0.1f);
  EXPECT_EQ(a.currentStateName(), "B");
  a.setInteger("code", 6);
  a.update(0.1f);
  EXPECT_EQ(a.currentStateName(), "C");
}

TEST(Animator, StatesPassedThroughAtOnceAndAnyStateNeverReentersItself) {
  std::vector<std::string> log;
  Animator a;
  a.addParam("code", ParamType::Int, 0);
  const int start = a.addState("Start");
  const int pass = a.addState("Pass");
  const int end = a.addState("End");
  a.addHook(pass, "rec", makeOwned<Recorder>(log, "pass"));
  a.addTransition(start, pass, {Condition::equals("code", 1)});
  // With no conditions and no exit time this is taken within the same update that entered Pass, so
  // Pass gets no update call.
  a.addTransition(pass, end, {});
  a.addTransition(Animator::kAnyState, end, {Condition::equals("code", 2)});

  a.update(0.1f);
  a.setInteger("code", 1);
  a.update(0.1f);
  EXPECT_EQ(a.currentStateName(), "End");
  EXPECT_EQ(log, (std::vector<std::string>{"pass.enter@Pass", "pass.exit@Pass"}));  // no frame of its own

  a.setInteger("code", 2);
  a.update(0.1f);
  a.update(0.1f);
  EXPECT_EQ(a.currentStateName(), "End");
  // Three steps of 0.1 count: the one that arrived in End and the two after it. Entering End again
  // would have restarted the time.
  EXPECT_NEAR(a.stateTime(), 0.3f, 1e-6);  // stayed in End all along: not entered again
}

TEST(Animator, PoseGoesToBonesByNameAndCrossFades) {
  Scene s;
  Node figure = s.create("fig");
  // The bones sit several levels below the figure, so names are looked up through its whole
  // subtree.
  Node hips = s.create("Hips", s.create("Armature", figure));
  Node arm = s.create("Arm", hips);
  Node other = s.create("Arm", s.create("elsewhere"));  // same name outside the figure
  hips.setLocalPosition({0, 0.9f, 0});
  Animator& a = s.addAnimator(figure);
  a.addParam("b", ParamType::Bool, 0);
  const int s0 = a.addState("Zero", clipTurning("Arm", 0, 0.5f));
  const int s1 = a.addState("Ninety", clipTurning("Arm", 90, 1.0f));
  a.addState("NoClip");
  // An exit time of -1 means no wait; the last argument is the fade in seconds.
  a.addTransition(s0, s1, {Condition::isTrue("b")}, -1, 0.5f);
  // 2 is the index of NoClip, as states are numbered from 0 in the order they are added.
  a.addTransition(s1, 2, {Condition::isFalse("b")}, -1, 0.0f);

  a.update(0.5f);  // samples the clip after the step: half-way between the hips' keys
  EXPECT_NEAR(hips.localPosition().y, 0.55f, 1e-5);
  EXPECT_NEAR(arm.localEulerAngles().y, 0, 1e-3);
  EXPECT_EQ(other.localRotation(), Quaternion{});

  a.setBool("b", true);
  a.update(0.25f);  // half-way through the half-second fade from 0 to 90 degrees
  EXPECT_NEAR(arm.localEulerAngles().y, 45, 0.01);
  // The target at 0.25 s is 1.0 + 0.025, and half-way there from 0.55 is 0.7875.
  EXPECT_NEAR(hips.localPosition().y, (0.55f + 1.025f) / 2,
              1e-4);  // from the pose it had, to the key at 0.25 s
  a.update(0.25f);
  EXPECT_NEAR(arm.localEulerAngles().y, 90, 0.01);

  a.setBool("b", false);
  a.update(0.1f);  // a state without a clip puts the moved bones back to their rest pose
  EXPECT_NEAR(hips.localPosition().y, 0.9f, 1e-5);
  EXPECT_NEAR(arm.localEulerAngles().y, 0, 1e-3);
}

TEST(Animator, HooksAreMadeByNameOnce) {
  Animator a;
  const int s = a.addState("S");
  a.addHook(s, "known");
  a.addHook(s, "unknown");
  int made = 0;
  auto make = [&made](std::string_view name) -> Owned<StateHook> {
    if (name != "known") return nullptr;
    ++made;
    return makeOwned<StateHook>();
  };
  EXPECT_EQ(a.instantiateHooks(make), 1);
  // The result counts the hooks that have an object, not those made by this call, so it stays 1
  // while made does not rise. The name the factory answers with null is left out of the count.
  EXPECT_EQ(a.instantiateHooks(make), 1);
  EXPECT_EQ(made, 1);
}

}  // namespace
}  // namespace cr
