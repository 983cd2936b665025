#pragma once

namespace fennimo {

/// What the mascot can be asked to do. An input also names the state that it leads to.
enum BruminoInput : int {
  INPUT_NONE = 0,
  INPUT_IDLE = 1,
  INPUT_ARM_UP = 2,
  INPUT_WINK = 3,
  INPUT_BYE = 4,
  INPUT_HAPPY1 = 5,
  INPUT_HAPPY2 = 6,
  INPUT_HAPPY3 = 7,
  INPUT_SMILE1 = 8,
  INPUT_SMILE2 = 9,
  INPUT_EYE_0 = 10,  ///< Looks ahead; the other five look around.
  INPUT_EYE_1 = 11,
  INPUT_EYE_2 = 12,
  INPUT_EYE_3 = 13,
  INPUT_EYE_4 = 14,
  INPUT_EYE_5 = 15,
  INPUT_ARM_DOWN = 16,
  INPUT_ARM_DOWN_CUOCO = 17,  ///< The cook's arm, onto the mixer.
  INPUT_ARM_UP_CUOCO = 18,
  INPUT_WALK = 19,
  INPUT_OPEN_MOUTH = 20,
  INPUT_CLOSE_MOUTH = 21,
  INPUT_CLOSE_MOUTH_CHEWING = 22,
  INPUT_CLOSE_MOUTH_DRINKING = 23,
  INPUT_MOUTH_BREATH = 24,  ///< Waits with its mouth open.
  INPUT_CHEW_OK = 25,
  INPUT_BRACCIA_SU = 26,   ///< Both arms up.
  INPUT_BRACCIA_GIU = 27,  ///< Both arms down.
  INPUT_ARM_THROW = 28,
  INPUT_PESCA = 29,  ///< Fishing.
  INPUT_RUN = 30,
  INPUT_JUMP = 31,
  INPUT_BITE = 32,
  INPUT_ARM_UP_LAVANDINO = 33,  ///< Out of the sink.
  INPUT_ARM_DOWN_LAVANDINO = 34,
  INPUT_EAT_OK = 35,  ///< Ends the chewing with one of the next three.
  INPUT_EAT_OK1 = 36,
  INPUT_EAT_OK2 = 37,
  INPUT_EAT_OK3 = 38,
  INPUT_CHEW_FAST = 39,
  INPUT_NO = 40,
  INPUT_AMAZED = 41,
  INPUT_DOUBTFUL = 42,
  INPUT_SCARED = 43,
  INPUT_RASPBERRY = 44,
  INPUT_DANCE1 = 45,
  INPUT_DANCE2 = 46,
  INPUT_DANCE3 = 47,
  INPUT_AFRAID_IDLE = 48,
  INPUT_AFRAID_SCARED = 49,
  INPUT_AFRAID_SCARED_2 = 50,
  INPUT_AFRAID_SCARED_3 = 51,
  INPUT_CLOSE_IDLE = 52,  ///< Curled up ("closed") and asleep.
  INPUT_CLOSE_IDLE_AWAKE = 53,
  INPUT_CLOSE_EYES_OPEN = 54,
  INPUT_CLOSE_OPEN = 55,
  INPUT_CLOSE_OPEN_BACK = 56,
  INPUT_CLOSE_WINK = 57,
  INPUT_CLOSE_RASPBERRY = 58,
  INPUT_CLOSE_BYE = 59,
  INPUT_CLOSE_NO = 60,
};

}  // namespace fennimo
