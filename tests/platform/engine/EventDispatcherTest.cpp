/*
 * Drives the dispatcher with simulated touches and back keys and compares who heard what.
 * Listeners append lines such as "a down0" to a shared log: name, event, touch id. heard() empties
 * the log, so a check sees just what happened since the last call.
 */
#include "engine/input/EventDispatcher.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/Stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Claims every touch and writes down what it hears.
class Ear : public Node {
 public:
  Ear(char name, std::vector<std::string>& heard, TouchOptions options) : name_(name), heard_(heard) {
    listenForTouches(options);
  }

  std::function<void()> whenTouched;

  bool onTouchBegan(const Touch& touch) override {
    // Runs first and may remove this node; the next line still uses it, so the node has to outlive
    // its own handler.
    if (whenTouched) whenTouched();
    hear("down", touch);
    return true;
  }
  void onTouchMoved(const Touch& touch) override { hear("move", touch); }
  void onTouchEnded(const Touch& touch) override { hear("up", touch); }
  void onTouchCancelled(const Touch& touch) override { hear("cancel", touch); }
  void onKeyReleased(Key) override { heard_.push_back(fmt::format("{} key", name_)); }

 private:
  void hear(std::string_view what, const Touch& touch) {
    heard_.push_back(fmt::format("{} {}{}", name_, what, touch.id));
  }

  char name_;
  std::vector<std::string>& heard_;
};

class Dispatch : public testing::Test {
 protected:
  Ear* ear(Node* parent, char name, int z, TouchOptions options = {.swallow = false}) {
    return parent->addChild(create<Ear>(name, log, options), z);
  }
  std::vector<std::string> heard() { return std::exchange(log, {}); }

  // Declared before the stage so that it outlives the listeners there, which hold a reference to
  // it.
  std::vector<std::string> log;
  Stage stage;
  Node* root = stage.show(create<Node>());
  EventDispatcher& dispatcher = EventDispatcher::instance();
};

// p goes first for its priority, despite its z of -9. Then a, with z 0, comes before its parent b,
// and c, with z -1, after it; c swallows, so x hears nothing. Being hidden does not keep a from
// hearing.
TEST_F(Dispatch, AsksFixedPrioritiesThenFrontToBackUntilOneSwallows) {
  ear(root, 'p', -9, {.swallow = false, .priority = -1});
  ear(root, 'x', -1);
  Ear* parent = ear(root, 'b', 0);
  ear(parent, 'a', 0)->setVisible(false);
  ear(parent, 'c', -1, {.swallow = true});
  stage.press({1, 1});
  EXPECT_THAT(heard(), ElementsAre("p down0", "a down0", "b down0", "c down0"));
  stage.release();
  EXPECT_THAT(heard(), ElementsAre("p up0", "a up0", "b up0", "c up0"));
}

TEST_F(Dispatch, IdsAreTheSmallestFreeEvenWhileSwitchedOff) {
  ear(root, 'a', 0);
  dispatcher.setEnabled(false);
  stage.press({1, 1}, 5);
  stage.press({1, 1}, 6);
  // Pointer 5 gives back id 0 while 6 keeps id 1, so 7 gets 0 and 8 gets 2.
  stage.release(5);
  dispatcher.setEnabled(true);
  stage.press({1, 1}, 7);
  stage.press({1, 1}, 8);
  stage.release(6);
  EXPECT_THAT(heard(), ElementsAre("a down0", "a down2"));
}

TEST_F(Dispatch, ATouchThatEndsUnheardIsCancelledLater) {
  Ear* a = ear(root, 'a', 0);
  a->setKeyboardEnabled(true);
  const std::function<void(bool)> gates[] = {[&](bool shut) { dispatcher.setEnabled(!shut); },
                                             [&](bool shut) { root->setInputPaused(shut); }};
  for (const auto& shut : gates) {
    stage.press({1, 1});
    heard();
    shut(true);
    stage.move({2, 2});
    stage.release();
    stage.pressBack();
    EXPECT_THAT(heard(), IsEmpty());
    shut(false);
    // The cancellation comes with this frame, before the key. The second gate expects id 0 again,
    // so the unheard release must have freed it.
    stage.step();
    stage.pressBack();
    EXPECT_THAT(heard(), ElementsAre("a cancel0", "a key"));
  }
}

TEST_F(Dispatch, ListenersMayComeAndGoDuringDispatch) {
  ear(root, 'b', 0);
  Ear* a = ear(root, 'a', 1);
  a->whenTouched = [&] {
    // Neither b, removed before its turn, nor n, which came after the touch began, may hear this
    // touch; its end reaches nobody, as a is gone.
    root->removeAllChildren();
    ear(root, 'n', 0);
  };
  stage.tap({1, 1});
  EXPECT_THAT(heard(), ElementsAre("a down0"));
  stage.tap({1, 1});
  EXPECT_THAT(heard(), ElementsAre("n down0", "n up0"));
}

}  // namespace
}  // namespace engine
