// The clip catalogue: every voice, ambient and instruction clip by resource name, in the index order
// the narration uses, with the lines shown beside them. Pure data; Explain loads the clips from it
// and the asset tests check every name has a recording.
//
// Naming rule of a clip pair: the centre, body-place, idea, pose and exercise sets give the female
// clip the plain name and the male clip the name with "M" appended; the question, follow and move
// sets (and the activity-panel pair) give the male clip the plain name and the female clip "F".
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace cr::narration {

// A line that depends on the voice about to speak, so the text always matches the recording.
struct VoicedLine {
  std::string_view female;
  std::string_view male;
  std::string_view forVoice(bool femaleVoice) const { return femaleVoice ? female : male; }
};

// Centre lines, index = centre number - 1. Female clip names.
extern const std::array<std::string_view, 7> kCenterClips;
extern const std::array<VoicedLine, 7> kCenterLines;

// Awareness questions, index = question number 0..4. Male clip names.
extern const std::array<std::string_view, 5> kQuestionClips;
extern const std::array<VoicedLine, 5> kQuestionLines;

// Follow lines, index = awareness direction 0..9. Male clip names.
extern const std::array<std::string_view, 10> kFollowClips;
extern const std::array<VoicedLine, 10> kFollowLines;

// Move (0) and sway (1) invitations. Male clip names; the move invitation has no line.
extern const std::array<std::string_view, 2> kMoveClips;
inline constexpr std::string_view kSwayLine = "To relax, sway gently.";

// Body places along the figure, by chakra number. The fractional numbers are the floats nearest
// to 4.1, 4.2 and 4.3 and are matched by exact equality.
struct BodyPlace {
  float chakraNum;
  std::string_view clip;  // female clip name
  std::string_view line;
};
extern const std::array<BodyPlace, 13> kBodyPlaces;
// Row of `chakraNum` in kBodyPlaces; -1 when it is not a body place.
int bodyPlaceRow(float chakraNum);

// Ideas said at the top (7 clips, lines for 0..4) and at the bottom (6 clips, lines for 0..4) of the
// body. Female clip names "top0".."top6", "bottom0".."bottom5".
inline constexpr int kTopIdeaCount = 7;
inline constexpr int kBottomIdeaCount = 6;
extern const std::array<std::string_view, 5> kTopIdeaLines;
extern const std::array<std::string_view, 5> kBottomIdeaLines;
std::string topIdeaClip(int i);
std::string bottomIdeaClip(int i);

// Exercise announcements, index = 10 - exercise number (so "ex-1" is the end of a routine and
// "exIntro" exercise -1). Female clip names.
extern const std::array<std::string_view, 12> kExerciseClips;
// The line shown for an exercise number, empty where the announcement has none.
std::string_view exerciseLine(int exNum);
inline constexpr std::string_view kRoutineIntroLine = "The grounding routine has many exercises.";

// Pose announcements, index 0..23. Female clip names.
extern const std::array<std::string_view, 24> kPoseClips;

// Ambient soundscapes, index = centre number - 1, and the single clips.
extern const std::array<std::string_view, 7> kAmbientClips;
inline constexpr std::string_view kInstructionsClip = "instr";
inline constexpr std::string_view kIntroActClipF = "introActF";
inline constexpr std::string_view kIntroActClipM = "introAct";
inline constexpr std::string_view kBellClip = "bowl1";

// The female and male resource names of a pair, by the naming rule of its set.
std::string femaleOfMaleName(std::string_view male);    // "awareUpOrDown" -> "awareUpOrDownF"
std::string maleOfFemaleName(std::string_view female);  // "centerHeart" -> "centerHeartM"

// Every resource of the catalogue, each once, with the voice that speaks it.
enum class ClipVoice { Female, Male, Both, None };  // None: a synthesised sound
struct CatalogueClip {
  std::string name;
  ClipVoice voice;
};
std::vector<CatalogueClip> allClips();

}  // namespace cr::narration
