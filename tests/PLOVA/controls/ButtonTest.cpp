/*
 * Presses buttons and a check box on a bare page and checks their look, their sounds and the order
 * of their selectors. The looks run over time, so a test waits 0.2 seconds where it wants one
 * finished and taps again at once where it wants two to overlap.
 */
#include "PLOVA/FrameworkTest.h"
#include "PLOVA/controls/PLOVA_Button.h"
#include "PLOVA/controls/PLOVA_CheckBox.h"

namespace fennimo {
namespace {

using Button = FrameworkTest;

TEST_F(Button, ShrinksFromTheScaleItEnteredWithAndLessWhenBig) {
  // At scale 2 the pressed button is 1.9, at scale 4 it is 3.94: the factor applies to the scale
  // set beforehand, not to 1.
  for (const auto& [scale, factor] : {std::pair{2.f, 0.95f}, {4.f, 0.985f}}) {
    const auto button = create<PLOVA_Button>(tile(100, 50));
    button->setScale(scale);
    put(button);
    press(kMiddle);
    wait(0.2f);
    EXPECT_FLOAT_EQ(button->getScale(), scale * factor);
    release();
    wait(0.2f);
    EXPECT_FLOAT_EQ(button->getScale(), scale);
  }
}

TEST_F(Button, ATapDuringTheLookIsSilentButStillReported) {
  put(create<PLOVA_Button>(tile(100, 50)))->setSelectorPressed(note("pressed"));
  tap(kMiddle);
  tap(kMiddle);
  EXPECT_THAT(heard, ElementsAre("pressed", "pressed"));
  // The second press comes while the first tap's look still runs, so it loses its first half; both
  // releases sound.
  EXPECT_THAT(sounds.played(), ElementsAre("tap2_fase1.mp3", "tap2_fase2.mp3", "tap2_fase2.mp3"));
}

TEST_F(Button, ItsOwnSoundReplacesBothHalvesOfTheTap) {
  auto* button = put(create<PLOVA_Button>(tile(100, 50), "", "pong.mp3"));
  tap(kMiddle);
  // Lets the look end, since a press during it could be silent for that reason instead of
  // `setNoSound`.
  wait(0.2f);
  button->setNoSound(true);
  tap(kMiddle);
  EXPECT_THAT(sounds.played(), ElementsAre("pong.mp3"));
}

TEST_F(Button, DarkeningAlwaysReturnsToTheRestColour) {
  constexpr Color kRest{200, 150, 50};
  auto* button = put(create<PLOVA_Button>(tile(100, 50)));
  button->setEffect(enumPressEffect::Darken);
  button->setColor(kRest);

  // Without waits each press begins before the colour is back. Were that passing colour taken for
  // the rest colour, the button would end up darker.
  for (int i = 0; i < 5; ++i) tap(kMiddle);
  wait(0.2f);
  EXPECT_EQ(button->getColor(), kRest);

  press(kMiddle);
  wait(0.2f);
  // Each channel drops by 100 and stops at 0: 200, 150, 50 becomes 100, 50, 0.
  EXPECT_EQ(button->getColor(), Color(100, 50, 0));
  // The box opens under the held finger, and the button must still find its way back to the rest
  // colour.
  page().showMessageBox("Hello", 1);
  release();
  wait(0.2f);
  EXPECT_EQ(button->getColor(), kRest);
}

TEST_F(Button, AnOverlayShowsWhilePressedOrSwitchedOn) {
  // `tile` names a picture by its size, so a height of 51 gives the overlay a file of its own.
  auto* button = put(create<PLOVA_Button>(tile(100, 50), tile(100, 51)));
  // Also checks that exactly one of the two pictures shows: the button's own opacity is 0 while
  // the overlay is visible, else 255.
  const auto showsOverlay = [button] {
    EXPECT_EQ(button->getOpacity(), button->getChildren().at(0)->isVisible() ? 0 : 255);
    return button->getOpacity() == 0;
  };
  press(kMiddle);
  EXPECT_TRUE(showsOverlay());
  cancel();
  EXPECT_FALSE(showsOverlay());

  button->setSwitchModality(true);
  for (const bool on : {true, false, true}) {
    tap(kMiddle);
    EXPECT_EQ(button->getSwitchState(), on);
    EXPECT_EQ(showsOverlay(), on);
  }
  button->setSwitchState(false);
  EXPECT_FALSE(showsOverlay());
}

TEST_F(Button, CarriesOneLabelInCapitals) {
  auto* button = put(create<PLOVA_Button>(tile(200, 100)));
  button->setText("first", kLuckiestGuy, 30);
  button->setLabelColor({1, 2, 3});
  button->setText("second", kLuckiestGuy, 30);
  // The second text takes over from the first label, and the colour set in between carries over.
  ASSERT_EQ(button->getChildren().size(), 1u);
  const auto* label = find<PLOVA_LabelTTF>();
  EXPECT_EQ(label->getString(), "SECOND");
  EXPECT_EQ(label->getColor(), Color(1, 2, 3));
  EXPECT_EQ(label->getPosition(), Vec2(100, 47));
}

TEST_F(Button, ACheckBoxTurnsOverBetweenItsTwoSelectors) {
  auto* box = put(create<PLOVA_CheckBox>(tile(50, 50), tile(50, 51), true));
  const auto noteState = [&] { heard.push_back(box->getChecked() ? "on" : "off"); };
  box->setSelectorPressed(noteState);
  box->setSelectorRelease(noteState);
  EXPECT_TRUE(box->getImageCheck()->isVisible());
  tap(kMiddle);
  // The box starts checked and turns over after the press selector but before the release
  // selector, so one tap reads "on", then "off".
  EXPECT_THAT(heard, ElementsAre("on", "off"));
  EXPECT_FALSE(box->getImageCheck()->isVisible());
  EXPECT_THAT(sounds.played(), ElementsAre("tap2_fase1.mp3"));
}

TEST_F(Button, TakenOutOfDispatchUnderAFingerItLooksReleased) {
  auto* button = put(create<PLOVA_Button>(tile(100, 50)));
  button->setEffect(enumPressEffect::Darken);
  // The first pass takes the button out from outside. In the second its own press selector does
  // so, and the later removal finds it already gone.
  for (const bool byItsOwnSelector : {false, true}) {
    if (byItsOwnSelector) button->setSelectorPressed([button] { button->removeFromDispatcher(); });
    button->addToDispatcher();
    press(kMiddle);
    wait(0.2f);
    button->removeFromDispatcher();
    release();
    wait(0.2f);
    EXPECT_EQ(button->getColor(), kWhite) << byItsOwnSelector;
  }
  // One first half for each pass: the release no longer reaches the button, yet its colour has
  // recovered.
  EXPECT_THAT(sounds.played(), ElementsAre("tap2_fase1.mp3", "tap2_fase1.mp3"));
}

}  // namespace
}  // namespace fennimo
