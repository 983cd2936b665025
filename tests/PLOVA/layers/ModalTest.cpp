/*
 * Checks how a panel or message box over a page keeps input from it and gives it back. A test
 * opens a modal, lets time pass with wait, then taps or presses back; pageHearsTap and
 * pageHearsBack are false while something above the page holds the input. Callbacks made by note
 * put their word into heard, so its order shows what was reported. Modals slide in and out, so
 * each check depends on the waits before it.
 */
#include "PLOVA/FrameworkTest.h"
#include "PLOVA/controls/PLOVA_Button.h"
#include "PLOVA/host/PLOVA_AudioEngine.h"
#include "PLOVA/host/StoreKeys.h"
#include "PLOVA/layers/PLOVA_MessageBox.h"
#include "PLOVA/layers/PLOVA_PanelLayer.h"

namespace fennimo {
namespace {

/// A panel that is nothing but its close button.
struct ButtonPanel : PLOVA_PanelLayer {
  bool init() override {
    if (!PLOVA_PanelLayer::init()) return false;
    auto* close = addChild(create<PLOVA_Button>("btncancel.png"));
    close->setSelectorPressed(callback(this, &ButtonPanel::onBtnCloseClick));
    // The slide on entering moves panel_. With the button itself as the panel, a test can read the
    // slide from the button's position.
    panel_ = close;
    return true;
  }
};

class PanelLayer : public FrameworkTest {
 protected:
  ButtonPanel* open(bool turnDownVolume = false) {
    // The settings come before addChild, as the volumes must already be down when open returns.
    const auto panel = create<ButtonPanel>();
    panel->setTurnDownVolume(turnDownVolume);
    panel->setClosePanelSelector(note("closed"));
    return page().addChild(panel);
  }
};

TEST_F(PanelLayer, HoldsTouchesAndTheBackKeyUntilItHasLeft) {
  open();
  EXPECT_FALSE(pageHearsTap());
  wait(1.1f);
  EXPECT_LT(distance(find<PLOVA_Button>()->getPosition(), kMiddle), 0.01f);

  EXPECT_FALSE(pageHearsBack());  // This one closes it.
  // The panel is on its way out but still holds keys and taps. Its callback comes only once it has
  // left, so heard is still empty below.
  EXPECT_FALSE(pageHearsBack());
  tap(kMiddle);
  EXPECT_EQ(sounds.count("boing"), 2);
  EXPECT_EQ(sounds.count("tap2"), 0);
  EXPECT_THAT(heard, IsEmpty());

  wait(0.3f);
  EXPECT_THAT(heard, ElementsAre("closed"));
  EXPECT_TRUE(pageHearsBack());
  EXPECT_TRUE(pageHearsTap());
}

TEST_F(PanelLayer, TurnsDownWhatIsSwitchedOnAndRestoresItHoweverItLeaves) {
  PLOVA_AudioEngine::sharedInstance().playBackgroundMusic("maintheme_2.mp3", true);
  PLOVA_AudioEngine::sharedInstance().playEffect("pong.mp3", true);
  const auto volumes = [] {
    return std::vector{SoundLog::playing("maintheme_2.mp3")->volume, SoundLog::playing("pong.mp3")->volume};
  };
  Node* panel = open(true);
  EXPECT_THAT(volumes(), ElementsAre(0.1f, 0.1f));
  // Removed at once, without its slide, the panel must still put back 0.3 and 1 and report that it
  // closed.
  panel->removeFromParent();
  EXPECT_THAT(volumes(), ElementsAre(0.3f, 1.f));
  EXPECT_THAT(heard, ElementsAre("closed"));

  // Music that is switched off is left alone: it stays at 0.3 while the effect drops to 0.1.
  store().set(keys::kMusicDisabled, true);
  open(true);
  EXPECT_THAT(volumes(), ElementsAre(0.3f, 0.1f));
}

TEST_F(PanelLayer, TheBackKeyReturnsWithTheLastOfSeveralModals) {
  open();
  page().showMessageBox("Hello", 1);
  wait(1.5f);
  // The box must be gone here, so that the next back key tests the panel beneath it, which still
  // holds the key.
  ASSERT_FALSE(find<PLOVA_MessageBox>());
  EXPECT_FALSE(pageHearsBack());
  wait(0.4f);
  EXPECT_TRUE(pageHearsBack());
}

TEST_F(PanelLayer, CanLeaveTogetherWithItsLastMessage) {
  // The last argument makes the panel leave along with its box.
  open()->showMessageBox("Goodbye", 1, "", true);
  wait(1.1f);
  EXPECT_THAT(heard, ElementsAre("closed"));
  EXPECT_TRUE(pageHearsBack());
}

TEST_F(PanelLayer, CanDoWithoutItsVeilOrItsSlide) {
  for (const auto& [veiled, slides] : {std::pair{true, true}, {false, true}, {true, false}}) {
    const auto panel = create<ButtonPanel>();
    panel->setEnableBckGray(veiled);
    panel->setEnablePanelAnimationOnEnter(slides);
    page().addChild(panel);
    wait(1.1f);
    // The first child is the veil, which appears only together with the slide. In the third case
    // it stays at 0 although it is enabled, and the button remains at -720, off the page.
    EXPECT_EQ(panel->getChildren().front()->getOpacity(), veiled && slides ? 255 : 0);
    EXPECT_NEAR(find<PLOVA_Button>()->getPositionY(), slides ? 360 : -720, 0.01f);
    panel->removeFromParent();
  }
}

TEST_F(PanelLayer, ThePausePanelReportsOneChoiceAndCloses) {
  struct Pausing : PLOVA_Layer {
    void pauseBtnPlayClick() override { choices += "play "; }
    void pauseBtnBackClick() override { choices += "back "; }
    void pauseBtnReplayClick() override { choices += "replay "; }
    std::string choices;
  };
  auto* layer = page().addChild(create<Pausing>());
  for (int way = 0; way < 4; ++way) {
    layer->showPausePanel();
    wait(1.1f);
    // Ways 0 to 2 tap the buttons in their order, back, play, replay, and the back key after them
    // adds no second choice. Way 3 has the back key alone, which counts as play.
    if (way < 3) tap(*findAll<PLOVA_Button>(*layer).at(way));
    pressBack();
    wait(0.4f);
    EXPECT_THAT(layer->getChildren(), IsEmpty());
  }
  EXPECT_EQ(layer->choices, "back play replay play ");
}

class MessageBox : public FrameworkTest {
 protected:
  PLOVA_MessageBox* ask() {
    const auto box = create<PLOVA_MessageBox>("Sure?", "popupmessage.png", 40, "btnok.png", "btncancel.png");
    box->setYesButtonPressedSelector(note("yes"));
    box->setNoButtonPressedSelector(note("no"));
    box->setClosePanelSelector(note("closed"));
    return page().addChild(box, PLOVA_MessageBox::kZOrder);
  }
  std::string text() { return find<PLOVA_LabelTTF>()->getString(); }
};

TEST_F(MessageBox, TakesOneAnswerWithNoOnTheLeftAndYesOnTheRight) {
  for (const auto& [x, answer] : {std::pair{0.28f, "no"}, {0.72f, "yes"}}) {
    ask();
    wait(1.1f);
    const Rect panel = find<PLOVA_Button>()->getParent()->getWorldBoundingBox();
    EXPECT_NEAR(panel.size.width, 0.4f * 1280, 0.01f);
    // The panel is 0.4 * 1280 = 512 wide, so the two spots lie about 143 and 369 from its left
    // edge.
    const Vec2 spot{panel.origin.x + x * panel.size.width, visibleMiddle(*find<PLOVA_Button>()).y};
    tap(spot);
    // One answer has been given, so these taps must neither add another nor reach the page.
    for (auto* button : findAll<PLOVA_Button>(page())) tap(*button);
    EXPECT_THAT(takeHeard(), ElementsAre(answer, "closed"));
    wait(0.3f);
    EXPECT_FALSE(find<PLOVA_MessageBox>());
  }
  EXPECT_EQ(page().touches, 0);
}

TEST_F(MessageBox, TheBackKeyAnswersNoOnlyWhenAskedToAndAtRest) {
  auto* box = ask();
  box->setManageKeyBack(true);
  // Still sliding in, the box holds the key but gives no answer, although it has been told to
  // manage it.
  EXPECT_FALSE(pageHearsBack());
  wait(1.1f);
  box->setManageKeyBack(false);
  EXPECT_FALSE(pageHearsBack());
  EXPECT_THAT(heard, IsEmpty());

  box->setManageKeyBack(true);
  EXPECT_FALSE(pageHearsBack());
  EXPECT_THAT(heard, ElementsAre("no", "closed"));
  wait(0.4f);
  EXPECT_TRUE(pageHearsBack());
}

TEST_F(MessageBox, ANewBoxReplacesTheOldAndWithoutATimeWaitsForOk) {
  page().showMessageBox("First", 3);
  page().showMessageBox("Second", 0);
  wait(20);
  ASSERT_EQ(findAll<PLOVA_MessageBox>(page()).size(), 1u);
  EXPECT_EQ(text(), "Second");
  tap(*find<PLOVA_Button>());
  wait(0.4f);
  EXPECT_FALSE(find<PLOVA_MessageBox>());
}

TEST_F(MessageBox, ATimedBoxGoesOnToItsSecondTextThenLeavesOrOffersOk) {
  for (const bool ok : {false, true}) {
    page().showMessageBox("Saving", 3, "Saved", false, ok);
    wait(2.9f);
    EXPECT_EQ(text(), "Saving");
    EXPECT_FALSE(find<PLOVA_Button>());
    // At 6.9 seconds the second text is up, with a button if ok is set. By 7.5 the box without one
    // has left, so the next round starts on a free page.
    wait(4);
    EXPECT_EQ(text(), "Saved");
    EXPECT_EQ(find<PLOVA_Button>() != nullptr, ok);
    wait(0.6f);
    EXPECT_EQ(find<PLOVA_MessageBox>() != nullptr, ok);
  }
}

TEST_F(MessageBox, ClosesByItselfWhenItsPicturesAreMissing) {
  page().addChild(create<PLOVA_MessageBox>("Hello", "none.png", 40, "none.png"));
  wait(4.5f);
  EXPECT_TRUE(pageHearsTap());
}

}  // namespace
}  // namespace fennimo
