/*
 * Plays touches and typing to scroll views and edit boxes on a test stage and checks offsets, text
 * and pixels. Fingers go through stage_, which also lets time pass, so glides and bounces can run
 * their course. The fixtures put one widget under root_ and keep a plain pointer to it.
 */
#include "engine/scene/ColorLayer.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ScrollView.h"
#include "support/DrawingTest.h"

namespace engine {
namespace {

class CountingScrollView : public ScrollView {
 public:
  using ScrollView::ScrollView;
  void scrollViewDidScroll() override { ++scrolls; }
  int scrolls = 0;
};

class ScrollViewTest : public DrawingTest {
 protected:
  // The content is 900 wider than the view, so offsets at rest run from 0 to 100 - 1000 = -900.
  ScrollViewTest() { view_->setScrollSize({1000, 100}); }
  float offset() const { return view_->getContentOffset().x; }

  CountingScrollView* view_ =
      root_->addChild(at({50, 50}, create<CountingScrollView>(Size{100, 100}, ScrollDirection::Horizontal)));
};

TEST_F(ScrollViewTest, ClipsItsContent) {
  view_->getContainer()->addChild(at({-100, -100}, create<ColorLayer>(kRed)));
  const Image frame = screenshot();
  for (Vec2 inside : {Vec2(50, 50), Vec2(149, 149)}) EXPECT_EQ(colorAt(frame, inside), kRed);
  for (Vec2 outside : {Vec2(49, 100), Vec2(100, 49)}) EXPECT_EQ(colorAt(frame, outside), kBlack);
}

TEST_F(ScrollViewTest, FollowsOneFingerAlongItsAxisAndStaysWhereItRested) {
  stage_.press({140, 100});
  stage_.move({137, 100});
  EXPECT_EQ(view_->scrolls, 0) << "a wobble is no drag";
  // The offset counts from the first press, 60 - 140 = -80, so the wobble is not lost; the 30
  // upwards is ignored on a horizontal view.
  stage_.move({60, 130});
  EXPECT_EQ(view_->getContentOffset(), Vec2(-80, 0));
  // A second finger must not move the view while the first one holds it.
  stage_.press({100, 100}, 1);
  stage_.move({20, 100}, 1);
  stage_.release(1);
  // Resting before the release takes away the speed, so no glide follows. The single scroll
  // counted is the one drag.
  stage_.wait(0.3f);
  stage_.release();
  stage_.wait(1);
  EXPECT_EQ(offset(), -80);
  EXPECT_EQ(view_->scrolls, 1);
}

TEST_F(ScrollViewTest, GlidesOnAfterAFlickAndBouncesBackFromBothEnds) {
  stage_.drag({140, 100}, {60, 100}, 8);
  stage_.wait(3);
  // The finger covers 80 and the glide about 180 more.
  EXPECT_NEAR(offset(), -260, 20);

  stage_.drag({140, 100}, {0, 100}, 2);
  // The glide has to overshoot the end before it settles at exactly -900.
  EXPECT_TRUE(stage_.waitUntil([&] { return offset() < -900; }, 2));
  stage_.wait(1);
  EXPECT_EQ(offset(), -900);

  view_->setContentOffset({30, 0});
  stage_.wait(1);
  EXPECT_EQ(offset(), 30) << "an offset that is set is not clamped";
  stage_.press({60, 100});
  stage_.move({160, 100});
  // Beyond the end the content follows by 0.35 of the way: 30 + 100 * 0.35 = 65.
  EXPECT_NEAR(offset(), 65, 0.01) << "it resists beyond the end";
  stage_.cancel();
  stage_.wait(1);
  EXPECT_EQ(offset(), 0);
}

TEST_F(ScrollViewTest, ShortContentRestsAtTheTop) {
  auto* list = root_->addChild(create<ScrollView>(Size{40, 200}, ScrollDirection::Vertical));
  list->setScrollSize({40, 50});
  stage_.drag({20, 150}, {20, 50});
  stage_.wait(2);
  // Content 50 high in a view of 200 is at the top with an offset of 200 - 50 = 150.
  EXPECT_EQ(list->getContentOffset(), Vec2(0, 150));
}

TEST_F(ScrollViewTest, IgnoresTouchesOutsideHiddenOrDisabledAndRecovers) {
  stage_.drag({190, 100}, {60, 100});
  root_->setVisible(false);
  stage_.drag({140, 100}, {60, 100});
  root_->setVisible(true);
  stage_.press({140, 100});
  // Disabled in the middle of a touch, the view must drop it, so the slide and the release do
  // nothing.
  view_->setTouchEnabled(false);
  stage_.slide({60, 100});
  stage_.release();
  EXPECT_EQ(offset(), 0);
  view_->setTouchEnabled(true);
  stage_.drag({140, 100}, {60, 100});
  EXPECT_LT(offset(), -70);
}

class EditBoxTest : public DrawingTest {
 protected:
  EditBoxTest() {
    // The picture must exist before the box that loads it.
    addPicture("field.png", Image(9, 9, kWhite));
    box_ = root_->addChild(at({0, 0}, create<EditBox>(Size{100, 40}, "field.png")));
  }

  EditBox* box_;
};

TEST_F(EditBoxTest, TakesWholeCharactersUpToItsLimitFromATapUntilReturn) {
  std::string diary;
  box_->onEditingBegan = [&] { diary += "began "; };
  box_->onReturn = [&] { diary += box_->getText(); };
  box_->setMaxLength(3);
  stage_.tap(*box_);
  // A second tap on a box being edited must not announce a new beginning.
  stage_.tap(*box_);
  TextInput* keyboard = TextInput::focused();
  ASSERT_EQ(keyboard, box_);
  // Deleting from an empty text does nothing.
  keyboard->deleteBackward();
  // The limit counts characters, not bytes: a, è and 中 take six bytes but fill it. The line break
  // is dropped and the b finds no room.
  keyboard->insertText("aè\n中b");
  EXPECT_EQ(box_->getText(), "aè中");
  keyboard->deleteBackward();
  keyboard->pressReturn();
  EXPECT_EQ(diary, "began aè");
  EXPECT_FALSE(TextInput::focused());
}

TEST_F(EditBoxTest, GivesUpTheKeyboardWhenDisabledHiddenOrRemoved) {
  // Removal comes last, since every round begins by using the box within the tree.
  const std::function<void()> changes[] = {
      [&] { box_->setEnabled(false); }, [&] { root_->setVisible(false); }, [&] { box_->removeFromParent(); }};
  for (const auto& change : changes) {
    box_->setEnabled(true);
    root_->setVisible(true);
    box_->beginEditing();
    ASSERT_TRUE(TextInput::focused());
    change();
    // The tap lands where the box is, and must not win the keyboard back.
    stage_.tap(Vec2(50, 20));
    EXPECT_FALSE(TextInput::focused());
  }
}

TEST_F(EditBoxTest, ShowsTheEndOfALongTextInsideItself) {
  box_->setFontColor(kRed);
  // Blanks come first and blocks last, so red near the right edge means that the end of the text
  // is in view.
  box_->setText("                    ████████");
  const Image frame = screenshot();
  EXPECT_EQ(colorAt(frame, {82, 20}), kRed);
  EXPECT_EQ(colorAt(frame, {5, 20}), kWhite);
  EXPECT_EQ(colorAt(frame, {105, 20}), kBlack);
}

}  // namespace
}  // namespace engine
