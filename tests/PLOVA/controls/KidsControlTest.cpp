/*
 * Opens the sum gate from its button, answers it by tapping number keys and checks when the
 * button's action runs. The fixture reads the sum from the panel's label and finds keys by their
 * order among the gate's buttons, with the closing button last. Timing matters: a gate must have
 * finished sliding in before its keys count as answers, hence the waits after opening and
 * answering.
 */
#include <pugixml.hpp>

#include "PLOVA/FrameworkTest.h"
#include "PLOVA/controls/PLOVA_KidsControlButton2.h"
#include "PLOVA/controls/PLOVA_KidsControlPopUp.h"
#include "PLOVA/host/AppSettings.h"
#include "PLOVA/promo/PLOVA_AdvManager.h"

namespace fennimo {
namespace {

class KidsControl : public FrameworkTest {
 protected:
  KidsControl() { button->setSelectorRelease(note("action")); }

  PLOVA_KidsControlPopUp* gate() { return find<PLOVA_KidsControlPopUp>(); }
  void openGate() {
    tap(*button);
    wait(1.1f);
  }
  /// Works out the sum on the panel, as a parent would.
  int sum() {
    const std::string question = find<PLOVA_LabelTTF>()->getString();
    // The label reads like "3 + 4 =", with the two digits at places 0 and 4, which gives 7. This
    // holds only for numbers of one digit.
    return (question.at(0) - '0') + (question.at(4) - '0');
  }
  Vec2 key(int number) { return visibleMiddle(*findAll<PLOVA_Button>(*gate()).at(number - 1)); }
  // The button that closes the gate is not a number key, so it is taken off the count.
  int keyCount() { return static_cast<int>(findAll<PLOVA_Button>(*gate()).size()) - 1; }
  void answer(int number) {
    tap(key(number));
    wait(1);
  }
  /// Answers 1, which no sum is, until the gate closes.
  int countAttempts() {
    int attempts = 0;
    // The limit of 20 makes a gate that never closes fail the test instead of hanging it.
    for (; gate() && attempts < 20; ++attempts) answer(1);
    return attempts;
  }
  // Hands the manager a finished answer with one setting in it, so no request has to be made.
  static void configure(int code, int value) {
    pugi::xml_document configuration;
    auto root = configuration.append_child("listConfigRoot");
    root.append_child("configCode").text() = code;
    root.append_child("configValue").text() = value;
    root.append_child("configTrackVolume").text() = 100;
    PLOVA_AdvManager::sharedInstance().onHttpRequestConfigCompleted(&configuration);
  }

  // Initialised after the base class has opened its page, which `put` needs, and before the
  // constructor body sets the selector.
  RefPtr<PLOVA_KidsControlButton2> button = put(create<PLOVA_KidsControlButton2>(tile(100, 100)));
};

TEST_F(KidsControl, OnlyTheRightSumRunsTheAction) {
  openGate();
  ASSERT_EQ(keyCount(), 9);
  answer(1);
  EXPECT_THAT(heard, IsEmpty());
  answer(sum());
  EXPECT_THAT(heard, ElementsAre("action"));
  EXPECT_FALSE(gate());
  EXPECT_TRUE(pageHearsBack());
}

TEST_F(KidsControl, EveryWayOfFailingClosesItAndReturnsTheBackKey) {
  // This applies to the exit after a pass only: the three failures below still give the back key
  // to the page.
  button->setEnabledManageKeyBackOnExit(false);
  const std::function<void()> ways[] = {
      [&] { EXPECT_EQ(countAttempts(), 3); },
      [&] { pressBack(); },
      [&] { tap(*findAll<PLOVA_Button>(*gate()).back()); },
  };
  for (const auto& fail : ways) {
    openGate();
    fail();
    wait(0.4f);
    EXPECT_FALSE(gate());
    EXPECT_TRUE(pageHearsBack());
  }
  EXPECT_THAT(heard, IsEmpty());

  openGate();
  answer(sum());
  EXPECT_FALSE(pageHearsBack()) << "after a pass the key is left to what the action opened";
}

TEST_F(KidsControl, MashingKeysDoesNotPass) {
  openGate();
  // Each finger has its key's number as its id, so `release(sum())` lifts the one on the right key
  // while the other eight are still down.
  for (int number = 1; number <= 9; ++number) press(key(number), number);
  release(sum());
  for (int number = 1; number <= 9; ++number) release(number);
  wait(1);
  EXPECT_THAT(heard, IsEmpty());

  pressBack();
  wait(0.4f);
  tap(*button);
  wait(0.8f);
  answer(sum());  // While it still slides in: ignored, but counted.
  // The early tap costs this answer too: though right, it does not pass, and only the next one
  // does.
  answer(sum());
  EXPECT_THAT(heard, IsEmpty());
  answer(sum());
  EXPECT_THAT(heard, ElementsAre("action"));
}

TEST_F(KidsControl, OpensNoGateForAFingerThatStraysOrAPlainAction) {
  press(kMiddle);
  move(kCorner);
  // Coming back onto the button does not revive the press once the finger has left it.
  move(kMiddle);
  release();
  EXPECT_FALSE(gate());

  button->setSelectorRelease(note("plain"), true);
  tap(kMiddle);
  EXPECT_FALSE(gate());
  EXPECT_THAT(heard, ElementsAre("plain"));
}

TEST_F(KidsControl, TheSimplifiedGateNeedsBothTheButtonsWishAndTheRemoteCode) {
  const int code = appSettings().simplifiedGateCode;
  const struct {
    // The remote value sets how many wrong answers are allowed: 8 allows 8, but 4 allows 5.
    // Without both conditions the gate has nine keys and allows 3, whatever the value.
    bool requested;
    int code, value, keys, attempts;
  } cases[] = {{true, 0, 8, 9, 3}, {false, code, 8, 9, 3}, {true, code, 4, 4, 5}, {true, code, 8, 4, 8}};
  for (const auto& expected : cases) {
    configure(expected.code, expected.value);
    button->setEnableSemplifiedKidsControl(expected.requested);
    openGate();
    EXPECT_EQ(keyCount(), expected.keys);
    EXPECT_EQ(countAttempts(), expected.attempts);
  }

  // The last case's settings still hold, so this is a simplified gate with room for the two wrong
  // answers below.
  openGate();
  const int first = sum();
  const Vec2 rest = key(1);
  tap(key(1));
  answer(1);  // A second shake on top of the first.
  EXPECT_LT(distance(key(1), rest), 0.01f);
  // Wrong answers leave the question as it was, so the sum read at the start is still the right
  // one.
  EXPECT_EQ(find<PLOVA_LabelTTF>()->getString(), fmt::format("{} + 0 =", first));
  answer(first);
  EXPECT_THAT(heard, ElementsAre("action"));
}

TEST_F(KidsControl, OutsideAnyLayerItReportsAnErrorAndDoesNotAct) {
  configure(0, 0);
  show(create<Node>())->addChild(button);
  tap(kMiddle);
  // With no layer to carry the gate, the action is refused and not run unguarded.
  EXPECT_THAT(host.events(), ElementsAre("Error|KidsControl|eventReleasedInternal|0"));
  EXPECT_THAT(heard, IsEmpty());
}

}  // namespace
}  // namespace fennimo
