/*
 * Builds the mascot's state table at compile time and answers which state an input names and
 * whether a given state lets an input through. Small builders give a row the defaults of its kind,
 * and chained modifiers then overwrite single fields. Lookups return pointers into that constant
 * table, so a state stays valid for the whole run and has no owner to free it. A change of state
 * first passes the current row's accepts set and then goes through the same search by input.
 * Voices are separate: a row holds only a kind and its takes, and a file is drawn on request.
 */
#include "core/mascot/BruminoState.h"

#include <algorithm>

#include "core/mascot/BruminoObject.h"
#include "engine/base/Random.h"

namespace fennimo {
namespace {

using Kind = BruminoState::Kind;
using Name = std::string_view;
using Inputs = std::span<const BruminoInput>;

// Track numbers serve both as a row's own track and as members of a SmallSet to clear, so they
// have to stay between 0 and 63.
constexpr int kBody = BruminoObject::kBodyTrack;
constexpr int kEyes = BruminoObject::kEyesTrack;
constexpr int kArms = BruminoObject::kArmsTrack;
constexpr int kWalk = BruminoObject::kWalkTrack;

// The table's vocabulary: a kind of state, then whatever sets one apart from its kind.

struct Row : BruminoState {
  constexpr Row saying(BruminoVoice noise) { return with(voice, noise); }
  // Replaces the whole set instead of adding to it. A once row that calls this must therefore name
  // its `then` again if that is still to be let through, as BruminoOpenMouthState does with
  // INPUT_IDLE.
  constexpr Row accepting(SmallSet inputs) { return with(accepts, inputs); }
  // Replaces the set too: once has already put kEyes there, so BruminoDance1State lists kEyes
  // again beside kArms.
  constexpr Row clearing(SmallSet tracks) { return with(clears, tracks); }
  constexpr Row lettingGo() { return with(clearsOwnTrack, true); }
  // Overrides the track that the builder chose; the walk thus leaves the arms track that overlay
  // gave it, and loops where other overlays do not.
  constexpr Row loopingOn(int otherTrack) {
    loops = true;
    return with(track, otherTrack);
  }

  // Writes to a field of this row and returns a copy taken afterwards, which lets calls be chained
  // on a temporary. The field has to belong to the row the call is made on, or the copy would lack
  // the change. T is deduced from both arguments, so the value needs exactly the field's type.
  template <class T>
  constexpr Row with(T& field, T value) {
    field = value;
    return *this;
  }
};

// Leaves `then` as the one accepted input unless accepting is called later. For "bye" that is
// INPUT_IDLE: handleInput(INPUT_IDLE) finds the idle state, while INPUT_WINK gets null until then.
constexpr Row once(Name name, BruminoInput input, Name animation, BruminoInput then = INPUT_IDLE) {
  // The inner braces fill the BruminoState base by position: name, input, kind, animation, track
  // and, in the looping builders, loops. Reordering those fields in the struct means changing
  // every builder.
  Row row{{name, input, Kind::Once, animation, kBody}};
  return row.with(row.then, then).clearing({kEyes}).accepting({then});
}
// Accepts nothing by itself, so a loop row without a call of accepting could not be left through
// handleInput.
constexpr Row loop(Name name, BruminoInput input, Name animation) {
  return {{name, input, Kind::Loop, animation, kBody, true}};
}
// The span only points at the expressions, so they must live as long as the table, as the constant
// arrays at namespace scope do.
constexpr Row idle(Name name, BruminoInput input, Name animation, Inputs expressions) {
  Row row{{name, input, Kind::Idle, animation, kBody, true}};
  return row.with(row.expressions, expressions);
}
constexpr Row asleep(Name name, BruminoInput input, Name animation, Inputs expressions) {
  Row row = idle(name, input, animation, expressions);
  return row.with(row.kind, Kind::Asleep);
}
// Clears no track and accepts just INPUT_IDLE.
constexpr Row eyes(Name name, BruminoInput input, Name animation) {
  return Row{{name, input, Kind::Eyes, animation, kEyes}}.accepting({INPUT_IDLE});
}
// The accepts set stays empty, since an overlay never becomes the current state that is asked
// about the next input.
constexpr Row overlay(Name name, BruminoInput input, Name animation) {
  return {{name, input, Kind::Overlay, animation, kArms}};
}

// The numbers are the takes themselves, not a count, and may skip some. Four is the most that fit;
// this voice uses all of them and so has no closing zero.
constexpr BruminoVoice kHappyWink{"happy", {1, 5, 7, 8}};
constexpr BruminoVoice kHappyBright{"happy", {6, 7, 8}};
constexpr BruminoVoice kCheers{"cheers", {2, 3, 6}};
constexpr BruminoVoice kNo{"no", {1, 2}};
// With no takes given the array is all zeros, and the file name has no number:
// sound_pimbo_scared.mp3.
constexpr BruminoVoice kScared{"scared"};
constexpr BruminoVoice kRaspberry{"raspberry"};

// Each of these is also in kOpenToIdle, so the idle state lets through whatever is picked from
// here. The three lists below match their own states' accepts sets in the same way; an addition
// belongs in both places.
constexpr BruminoInput kExpressions[] = {INPUT_WINK,   INPUT_AMAZED,   INPUT_DOUBTFUL, INPUT_BYE,
                                         INPUT_HAPPY1, INPUT_HAPPY2,   INPUT_HAPPY3,   INPUT_SMILE1,
                                         INPUT_SMILE2, INPUT_RASPBERRY};
constexpr BruminoInput kFrights[] = {INPUT_AFRAID_SCARED, INPUT_AFRAID_SCARED_2, INPUT_AFRAID_SCARED_3};
// With a single entry the same stirring follows itself each time, which the Asleep kind permits.
constexpr BruminoInput kStirrings[] = {INPUT_CLOSE_EYES_OPEN};
constexpr BruminoInput kClosedExpressions[] = {INPUT_CLOSE_WINK, INPUT_CLOSE_BYE, INPUT_CLOSE_RASPBERRY};

// clang-format off
constexpr SmallSet kOpenToIdle{
    INPUT_IDLE, INPUT_WINK, INPUT_BYE, INPUT_HAPPY1, INPUT_HAPPY2, INPUT_HAPPY3, INPUT_SMILE1, INPUT_SMILE2,
    INPUT_NO, INPUT_AMAZED, INPUT_DOUBTFUL, INPUT_SCARED, INPUT_RASPBERRY, INPUT_PESCA,
    INPUT_EYE_0, INPUT_EYE_1, INPUT_EYE_2, INPUT_EYE_3, INPUT_EYE_4, INPUT_EYE_5,
    INPUT_OPEN_MOUTH, INPUT_MOUTH_BREATH, INPUT_CLOSE_MOUTH, INPUT_CLOSE_MOUTH_CHEWING,
    INPUT_CLOSE_MOUTH_DRINKING, INPUT_CHEW_FAST, INPUT_CHEW_OK,
    INPUT_RUN, INPUT_DANCE1, INPUT_DANCE2, INPUT_CLOSE_OPEN_BACK};
// clang-format on

constexpr BruminoState kStates[] = {
    // Standing about.
    idle("BruminoIdleState", INPUT_IDLE, "idle_breath", kExpressions).accepting(kOpenToIdle),
    once("BruminoWinkState", INPUT_WINK, "wink").saying(kHappyWink),
    once("BruminoByeState", INPUT_BYE, "bye").saying(kCheers),
    once("BruminoHappy1State", INPUT_HAPPY1, "happy_1").saying(kHappyBright),
    once("BruminoHappy2State", INPUT_HAPPY2, "happy_2").saying({"happy", {7, 8}}),
    once("BruminoHappy3State", INPUT_HAPPY3, "happy_3").saying({"happy", {2, 3, 4, 5}}),
    once("BruminoSmile1State", INPUT_SMILE1, "smile_1").saying({"happy", {1, 3, 7, 8}}),
    once("BruminoSmile2State", INPUT_SMILE2, "smile_2").saying({"laugh"}),
    once("BruminoNoState", INPUT_NO, "no").saying(kNo),
    once("BruminoAmazedState", INPUT_AMAZED, "amazed").saying({"happy", {2, 6, 7}}),
    once("BruminoDoubtfulState", INPUT_DOUBTFUL, "doubtful").saying({"doubtful"}),
    once("BruminoScaredState", INPUT_SCARED, "scared").saying(kScared),
    once("BruminoRaspberryState", INPUT_RASPBERRY, "raspberry").saying(kRaspberry),
    once("BruminoPescaState", INPUT_PESCA, "pesca"),

    // The eyes ("occhi").
    eyes("BruminoEye_0State", INPUT_EYE_0, "occhi_0"),
    eyes("BruminoEye_1State", INPUT_EYE_1, "occhi_1"),
    eyes("BruminoEye_2State", INPUT_EYE_2, "occhi_2"),
    eyes("BruminoEye_3State", INPUT_EYE_3, "occhi_3"),
    eyes("BruminoEye_4State", INPUT_EYE_4, "occhi_4"),
    eyes("BruminoEye_5State", INPUT_EYE_5, "occhi_5"),

    // Arms, bite and walk, on top of any state.
    overlay("BruminoArmUpState", INPUT_ARM_UP, "up_right_arm_1"),
    overlay("BruminoArmDownState", INPUT_ARM_DOWN, "up_right_arm_1_back").lettingGo(),
    overlay("BruminoArmDownCuocoState", INPUT_ARM_DOWN_CUOCO, "arm_left_on_mixer"),
    overlay("BruminoArmUpCuocoState", INPUT_ARM_UP_CUOCO, "arm_left_leave_mixer"),
    overlay("BruminoBracciaSuState", INPUT_BRACCIA_SU, "up_arms").clearing({kEyes}),
    overlay("BruminoBracciaGiuState", INPUT_BRACCIA_GIU, "down_arms").clearing({kEyes}),
    overlay("BruminoArmThrowState", INPUT_ARM_THROW, "throw_1").clearing({kArms}),
    overlay("BruminoArmUpLavandinoState", INPUT_ARM_UP_LAVANDINO, "down_right_arm_back"),
    overlay("BruminoArmDownLavandinoState", INPUT_ARM_DOWN_LAVANDINO, "down_right_arm"),
    overlay("BruminoBiteState", INPUT_BITE, "bite"),
    overlay("BruminoWalkState", INPUT_WALK, "walk").loopingOn(kWalk).clearing({kEyes}),

    // Eating and drinking.
    once("BruminoOpenMouthState", INPUT_OPEN_MOUTH, "opening_mouth")
        .accepting({INPUT_IDLE, INPUT_EYE_0, INPUT_EYE_1, INPUT_EYE_2, INPUT_EYE_3, INPUT_EYE_4, INPUT_EYE_5,
                    INPUT_CLOSE_MOUTH}),
    loop("BruminoMouthBreathState", INPUT_MOUTH_BREATH, "open_mouth")
        .accepting({INPUT_EYE_0, INPUT_EYE_1, INPUT_EYE_2, INPUT_EYE_3, INPUT_EYE_4, INPUT_EYE_5,
                    INPUT_CLOSE_MOUTH, INPUT_CLOSE_MOUTH_CHEWING, INPUT_CLOSE_MOUTH_DRINKING, INPUT_NO}),
    once("BruminoCloseMouthState", INPUT_CLOSE_MOUTH, "closing_mouth_1"),
    once("BruminoCloseMouthChewingState", INPUT_CLOSE_MOUTH_CHEWING, "closing_mouth_chewing")
        .saying({"chewing", {1, 2}}),
    once("BruminoCloseMouthDrinkingState", INPUT_CLOSE_MOUTH_DRINKING, "closing_mouth_chewing")
        .saying({"drinking", {1, 2}}),
    once("BruminoChewFastState", INPUT_CHEW_FAST, "closing_mouth_chewing_1"),
    once("BruminoChewOkState", INPUT_CHEW_OK, "closing_mouth_chewing_2", INPUT_EAT_OK),
    once("BruminoEatOk1State", INPUT_EAT_OK1, "happiness_food_1").saying({"happy", {2, 3, 7}}),
    once("BruminoEatOk2State", INPUT_EAT_OK2, "happiness_food_2").saying({"happy", {1, 3, 5}}),
    once("BruminoEatOk3State", INPUT_EAT_OK3, "burp").saying({"burp", {1, 2, 3}}),

    // Running.
    loop("BruminoRunState", INPUT_RUN, "run").accepting({INPUT_RUN, INPUT_JUMP}),
    once("BruminoJumpState", INPUT_JUMP, "jump", INPUT_RUN).accepting({INPUT_RUN, INPUT_JUMP}),

    // The dances ("balletto").
    once("BruminoDance1State", INPUT_DANCE1, "balletto_1").clearing({kArms, kEyes}),
    loop("BruminoDance2State", INPUT_DANCE2, "balletto_2").clearing({kEyes}).accepting({INPUT_DANCE3}),
    once("BruminoDance3State", INPUT_DANCE3, "balletto_3"),

    // Afraid.
    idle("BruminoAfraid_IdleState", INPUT_AFRAID_IDLE, "idle_breath", kFrights)
        .accepting({INPUT_AFRAID_SCARED, INPUT_AFRAID_SCARED_2, INPUT_AFRAID_SCARED_3}),
    once("BruminoAfraid_ScaredState", INPUT_AFRAID_SCARED, "scared", INPUT_AFRAID_IDLE).saying(kScared),
    once("BruminoAfraid_Scared_2State", INPUT_AFRAID_SCARED_2, "scared_2", INPUT_AFRAID_IDLE).saying(kScared),
    once("BruminoAfraid_Scared_3State", INPUT_AFRAID_SCARED_3, "scared_3", INPUT_AFRAID_IDLE).saying(kScared),

    // Curled up.
    asleep("BruminoClose_IdleState", INPUT_CLOSE_IDLE, "close_idle_sleep", kStirrings)
        .accepting({INPUT_IDLE, INPUT_CLOSE_IDLE, INPUT_CLOSE_IDLE_AWAKE, INPUT_CLOSE_EYES_OPEN,
                    INPUT_CLOSE_OPEN, INPUT_CLOSE_WINK, INPUT_CLOSE_RASPBERRY, INPUT_CLOSE_BYE}),
    idle("BruminoClose_IdleAwakeState", INPUT_CLOSE_IDLE_AWAKE, "close_idle_awake", kClosedExpressions)
        .accepting({INPUT_IDLE, INPUT_CLOSE_IDLE, INPUT_CLOSE_IDLE_AWAKE, INPUT_CLOSE_OPEN, INPUT_CLOSE_WINK,
                    INPUT_CLOSE_RASPBERRY, INPUT_CLOSE_BYE, INPUT_CLOSE_NO}),
    once("BruminoClose_EyesOpenState", INPUT_CLOSE_EYES_OPEN, "close_eyes_open", INPUT_CLOSE_IDLE)
        .accepting({INPUT_CLOSE_IDLE, INPUT_CLOSE_IDLE_AWAKE, INPUT_CLOSE_OPEN}),
    once("BruminoClose_OpenState", INPUT_CLOSE_OPEN, "close_open").saying(kHappyBright),
    once("BruminoClose_OpenBackState", INPUT_CLOSE_OPEN_BACK, "close_open_back", INPUT_CLOSE_IDLE),
    once("BruminoClose_WinkState", INPUT_CLOSE_WINK, "close_wink", INPUT_CLOSE_IDLE_AWAKE).saying(kHappyWink),
    once("BruminoClose_RaspberryState", INPUT_CLOSE_RASPBERRY, "close_raspberry", INPUT_CLOSE_IDLE_AWAKE)
        .saying(kRaspberry),
    once("BruminoClose_ByeState", INPUT_CLOSE_BYE, "close_bye", INPUT_CLOSE_IDLE_AWAKE).saying(kCheers),
    once("BruminoClose_NOState", INPUT_CLOSE_NO, "close_no", INPUT_CLOSE_IDLE_AWAKE).saying(kNo),
};

/// How a meal went down.
BruminoInput pickAftertaste() {
  // An even draw from 0 to 99 gives the first two outcomes 40 in 100 each and the burp 20: 39 is
  // INPUT_EAT_OK1, 40 and 79 are INPUT_EAT_OK2, 80 is INPUT_EAT_OK3.
  const int percent = randomBelow(100);
  return percent < 40 ? INPUT_EAT_OK1 : percent < 80 ? INPUT_EAT_OK2 : INPUT_EAT_OK3;
}

}  // namespace

std::string BruminoVoice::pickFile() const {
  // The span ends at the first zero: {6, 7, 8, 0} leaves three takes, and with four takes find
  // returns the end, so all count. Zero can't number a take, and a zero in the middle would hide
  // those after it.
  const std::span recorded(takes.begin(), std::ranges::find(takes, 0));
  if (recorded.empty()) return fmt::format("sound_pimbo_{}.mp3", kind);
  return fmt::format("sound_pimbo_{}_{}.mp3", kind, randomOf(recorded));
}

// Searches row by row and stops at the first match, so each input may lead only one row; a second
// row with the same input would never be found. INPUT_EAT_OK has no row of its own and gives null
// here.
const BruminoState* BruminoState::of(BruminoInput input) {
  const BruminoState* found = std::ranges::find(kStates, input, &BruminoState::input);
  return found == std::end(kStates) ? nullptr : found;
}

// Overlay inputs are in no row's accepts set, so those rows are reached through of and not from
// here. Null can also mean that the input was accepted but has no row.
const BruminoState* BruminoState::handleInput(BruminoInput next) const {
  // The test uses the input as it came, before the aftertaste is drawn: BruminoChewOkState accepts
  // INPUT_EAT_OK, not the three inputs that may take its place.
  if (!accepts.contains(next)) return nullptr;
  return of(next == INPUT_EAT_OK ? pickAftertaste() : next);
}

}  // namespace fennimo
