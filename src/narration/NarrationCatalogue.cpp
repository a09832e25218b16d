/*
 * Holds the narration's clip names and caption lines as fixed tables, and derives from them the
 * paired voice names and the full list of clips. Position is the key that ties it together: the
 * narrator loads clips in table order and later picks clip and line by the same index. Adding,
 * removing or moving an entry therefore means changing the matching table and the callers' index
 * arithmetic with it.
 */
#include "narration/NarrationCatalogue.h"

namespace cr::narration {

const std::array<std::string_view, 7> kCenterClips{
    "centerTailbone", "centerSacrum", "centerBelly", "centerHeart",
    "centerThroat",   "centerHead",   "centerCrown",
};

// Same order as kCenterClips: centre 4 reads row 3, the heart. The two voices say different
// sentences, so the line has to be chosen before the narrator moves on to the next voice.
const std::array<VoicedLine, 7> kCenterLines{{
    {"Try returning to the center of your tailbone.",
     "Return to the center of your tailbone. Get your survival needs."},
    {"Try returning to the center of your sacrum.",
     "Return to the center of your sacrum. Sense comfort and support."},
    {"Try returning to the center of your belly.",
     "Return to the center of your belly. Move your body for power."},
    {"Try returning to the center of your heart.", "Return to the center of your heart. Feel your feelings."},
    {"Try returning to the center of your throat.",
     "Return to the center of your throat. Practice listening and expressing."},
    {"Try returning to the center of your head.",
     "Return to the center of your head. Remember your visions."},
    {"Try returning to the crown of your head.", "Return to the crown of your head. Know what you know."},
}};

const std::array<std::string_view, 5> kQuestionClips{
    "awareUpOrDown", "awareFrontOrBack", "awareLeftOrRight", "awareCenteredOrScattered", "awareSelfOrOthers",
};

const std::array<VoicedLine, 5> kQuestionLines{{
    {"Is your energy more Up or Down?", "Is your focus more Up or Down?"},
    {"Is your energy more in Front or Back?", "Is your focus more in Front or Back?"},
    {"Is your energy more on the Left or Right?", "Is your focus more on the Left or Right?"},
    {"Is your energy more Centered or Scattered?", "Is your focus more Centered or Scattered?"},
    {"Is your energy more on Yourself or Others?", "Is your focus more on Yourself or Others?"},
}};

const std::array<std::string_view, 10> kFollowClips{
    "followUp",   "followDown",   "followFront",   "followBack", "followRight",
    "followLeft", "followCenter", "followScatter", "followSelf", "followOther",
};

// Right (4) comes before Left (5), unlike the wording of the question, and kFollowClips has the
// same order. Swapping them in one table alone would show one direction while the other is spoken.
const std::array<VoicedLine, 10> kFollowLines{{
    {"Follow your energy going Up.", "Follow your focus going Up."},
    {"Follow your energy going Down.", "Follow your focus going Down."},
    {"Follow your energy going Forward.", "Follow your focus going Forward."},
    {"Follow your energy going Back.", "Follow your focus going Back."},
    {"Follow your energy going Right.", "Follow your focus going Right."},
    {"Follow your energy going Left.", "Follow your focus going Left."},
    {"Follow your energy Centered.", "Follow your focus Centered."},
    {"Follow your energy being Scattered.", "Follow your focus being Scattered."},
    {"Follow your energy within Yourself.", "What is this like for you?"},
    {"Follow your energy on Others", "What is this like for others?"},
}};

const std::array<std::string_view, 2> kMoveClips{"moveDeliberate", "toRelaxSway"};

// Row 0 is also the fallback: sayChakra turns an unknown number into row 0 and so plays the Ground
// clip, while chakraText shows no new line for it.
const std::array<BodyPlace, 13> kBodyPlaces{{
    {-1.0f, "c-1", "the Ground"},
    {0.0f, "c0", "the Knees"},
    {1.0f, "c1", "the Hips"},
    {2.0f, "c2", "the Sacrum"},
    {3.0f, "c3", "the Belly"},
    {4.0f, "c4", "the Heart"},
    {4.1f, "c4p1", "the Shoulders"},
    {4.2f, "c4p2", "the Elbows"},
    {4.3f, "c4p3", "the Hands"},
    {5.0f, "c5", "the Throat"},
    {6.0f, "c6", "the Head"},
    {7.0f, "c7", "the Top of the Head"},
    {8.0f, "c8", "Above the Head"},
}};

// 4.1f gives row 6 and 3.5f gives -1. A number reached by repeated addition may differ from the
// literal in its last bit and would then not be found.
int bodyPlaceRow(float chakraNum) {
  for (int i = 0; i < static_cast<int>(kBodyPlaces.size()); ++i)
    if (kBodyPlaces[i].chakraNum == chakraNum) return i;
  return -1;
}

// Entry 0 is the line for returning to the sequence; returnToSequence asks for it directly.
const std::array<std::string_view, 5> kTopIdeaLines{
    "Let's Feel Things in Order Again.",
    "Find the Right Gear for Now.",
    "Spirit- Mind- Body- Ground. All Link Down.",
    "Things Start with a Wiggle. Hold the Middle.",
    "May I Be Complete.",
};

// Entry 0 is the line for random order, chosen when the cycle has dropped down and random mode
// starts.
const std::array<std::string_view, 5> kBottomIdeaLines{
    "Let's Feel Things In Random Order.", "Ground- Body- Mind- Spirit. All link up.",
    "Connection can be Fast or Slow.",    "Connection Starts Before Words.",
    "Neutrality Makes Things Smoother.",
};

std::string topIdeaClip(int i) { return "top" + std::to_string(i); }
std::string bottomIdeaClip(int i) { return "bottom" + std::to_string(i); }

// The numbers in these names are not exercise numbers. Exercise 9 is at index 10 - 9 = 1, which is
// "ex0", and exercise 0 is at index 10, which is "ex9".
const std::array<std::string_view, 12> kExerciseClips{
    "ex-1", "ex0", "ex1", "ex2", "ex3", "ex4", "ex5", "ex6", "ex7", "ex8", "ex9", "exIntro",
};

std::string_view exerciseLine(int exNum) {
  // By exercise number; 1 (the introduction posture) and -1 have a recording but no line.
  struct Row {
    int exNum;
    std::string_view line;
  };
  static constexpr Row kRows[] = {
      {10, "You Completed the Routine!"}, {9, "Continue with Prayer."},
      {8, "Continue with Sitting."},      {7, "Continue with Standing."},
      {6, "Continue with Walking."},      {5, "Continue with Walking Backwards."},
      {4, "Continue with Chi Gong."},     {3, "Continue with Tai Chi."},
      {2, "Continue with Yoga."},         {0, "Continue with Upper Body Exercises."},
  };
  for (const Row& r : kRows)
    if (r.exNum == exNum) return r.line;
  // On an empty line explainExercise leaves the caption already on screen.
  return {};
}

// sayPose uses fixed positions, 0 to 8 for yoga and 9 and 10 for tai chi, so an entry inserted
// among them would shift the spoken poses.
const std::array<std::string_view, 24> kPoseClips{
    "poseTreeL",        "poseTreeR",        "poseWarriorLeft", "poseWarriorRight",     "poseHandsAndKnees",
    "poseCat",          "poseCow",          "poseDownDog",     "poseStandUp",          "poseTaiChi1R",
    "poseTaiChi1L",     "neutralPlace",     "upBodyPrepSitUp", "upBodySitUp",          "upBodyPrepLSidePlank",
    "upBodyLSidePlank", "upBodyPrepPushUp", "upBodyPushUp",    "upBodyPrepRSidePlank", "upBodyRSidePlank",
    "lowBodySquat",     "lowBodyLLunge",    "lowBodyRLunge",   "lowBodyHighKnee",
};

const std::array<std::string_view, 7> kAmbientClips{"jg01", "jg02", "jg03", "jg04", "jg05", "jg06", "jg07"};

std::string femaleOfMaleName(std::string_view male) { return std::string(male) + "F"; }
std::string maleOfFemaleName(std::string_view female) { return std::string(female) + "M"; }

// The 86 pairs give 172 entries; seven ambient and four single entries bring the list to 183.
// Within a pair the female clip comes first, whichever name is the plain one.
std::vector<CatalogueClip> allClips() {
  std::vector<CatalogueClip> clips;
  auto femaleFirst = [&](std::string_view female) {
    clips.push_back({std::string(female), ClipVoice::Female});
    clips.push_back({maleOfFemaleName(female), ClipVoice::Male});
  };
  auto maleFirst = [&](std::string_view male) {
    clips.push_back({femaleOfMaleName(male), ClipVoice::Female});
    clips.push_back({std::string(male), ClipVoice::Male});
  };
  // The helper chosen for a set must match the one loadCatalogue uses for it. With the wrong one,
  // "followUp" would be listed with "followUpM" instead of "followUpF".
  for (auto n : kCenterClips) femaleFirst(n);
  for (auto n : kQuestionClips) maleFirst(n);
  for (auto n : kFollowClips) maleFirst(n);
  for (auto n : kMoveClips) maleFirst(n);
  for (const auto& b : kBodyPlaces) femaleFirst(b.clip);
  // Counts clips, not lines, so "top5" and "top6" are listed although they have no line. The
  // temporary name outlives the call, and the helper copies it into the list.
  for (int i = 0; i < kTopIdeaCount; ++i) femaleFirst(topIdeaClip(i));
  for (int i = 0; i < kBottomIdeaCount; ++i) femaleFirst(bottomIdeaClip(i));
  for (auto n : kPoseClips) femaleFirst(n);
  for (auto n : kExerciseClips) femaleFirst(n);
  for (auto n : kAmbientClips) clips.push_back({std::string(n), ClipVoice::None});
  // One recording serves both voices: sayInstructions passes the same clip as female and male.
  clips.push_back({std::string(kInstructionsClip), ClipVoice::Both});
  clips.push_back({std::string(kIntroActClipF), ClipVoice::Female});
  clips.push_back({std::string(kIntroActClipM), ClipVoice::Male});
  clips.push_back({std::string(kBellClip), ClipVoice::None});
  return clips;
}

}  // namespace cr::narration
