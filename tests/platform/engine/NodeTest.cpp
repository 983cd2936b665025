/*
 * Checks the scene tree without looking at pixels: child order, boxes, hits, tints, scene changes
 * and notifications. Nodes that write a line on entering, settling and leaving show the order in
 * which a scene change reaches old and new nodes, and Node::liveCount() shows whether the old ones
 * were freed.
 */
#include <gmock/gmock.h>

#include "engine/actions/Actions.h"
#include "engine/base/Notifications.h"
#include "engine/scene/Director.h"
#include "support/Stage.h"

namespace engine {
namespace {

using testing::ElementsAre;

std::vector<int> tagsOf(const Node& parent) {
  std::vector<int> tags;
  for (const auto& child : parent.getChildren()) tags.push_back(child->getTag());
  return tags;
}

/// Writes its comings and goings into a diary.
class Witness : public Node {
 public:
  Witness(std::string name, std::vector<std::string>& diary) : name_(std::move(name)), diary_(diary) {}

  std::function<void()> entering;

  void onEnter() override {
    diary_.push_back(name_ + " enters");
    Node::onEnter();
    // By now the node is running, so a child added here enters at once.
    if (entering) entering();
  }
  void onEnterTransitionDidFinish() override {
    // Written before the base call, which passes the event on to the children, so the parent's
    // line comes first.
    diary_.push_back(name_ + " settles");
    Node::onEnterTransitionDidFinish();
  }
  void onExit() override {
    diary_.push_back(name_ + " exits");
    Node::onExit();
  }

 private:
  std::string name_;
  std::vector<std::string>& diary_;
};

TEST(Node, OrdersChildrenByZThenArrival) {
  const auto parent = create<Node>();
  Node* first = parent->addChild(create<Node>(), 0, 1);
  parent->addChild(create<Node>(), 5, 2);
  parent->addChild(create<Node>(), 0, 3);
  parent->addChild(create<Node>(), -1, 4);
  EXPECT_THAT(tagsOf(*parent), ElementsAre(4, 1, 3, 2));
  // Setting the z it already has counts as a new arrival: the child moves behind its equal, tag 3.
  first->setLocalZOrder(0);
  EXPECT_THAT(tagsOf(*parent), ElementsAre(4, 3, 1, 2));
}

TEST(Node, BoundingBoxFollowsAnchorMirrorTurnAndSkew) {
  // Turned by 90 degrees clockwise about its lower left corner, the 40 by 20 box lies below that
  // corner: y from 60 to 100. A skew of 45 degrees adds 20 * tan 45° = 20 to the width.
  const struct {
    Vec2 scale;
    float rotation;
    Vec2 skew;
    Rect box;
  } cases[] = {
      {{2, 1}, 0, {}, {{100, 100}, {80, 20}}},
      {{-1, 1}, 0, {}, {{60, 100}, {40, 20}}},
      {{1, 1}, 90, {}, {{100, 60}, {20, 40}}},
      {{1, 1}, 0, {45, 0}, {{100, 100}, {60, 20}}},
  };
  for (const auto& expected : cases) {
    const auto node = create<Node>();
    node->setContentSize({40, 20});
    node->setPosition(100, 100);
    node->setScale(expected.scale.x, expected.scale.y);
    node->setRotation(expected.rotation);
    node->setSkew(expected.skew);
    const Rect box = node->getBoundingBox();
    EXPECT_LT(distance(box.origin, expected.box.origin), 1e-3);
    EXPECT_LT(distance(box.size.at(1, 1), expected.box.size.at(1, 1)), 1e-3);
  }
}

TEST(Node, HitTestsIncludeEdgesAndMissAtScaleZero) {
  const auto node = create<Node>();
  node->setContentSize({40, 20});
  node->setAnchorPoint({0.5f, 0.5f});
  EXPECT_TRUE(node->containsWorldPoint({20, -10}));
  EXPECT_FALSE(node->containsWorldPoint({20.1f, 0}));
  // At scale 0 a world point cannot be turned back into a local one, so the hit has to be ruled
  // out.
  node->setScale(0);
  EXPECT_FALSE(node->containsWorldPoint({0, 0}));
}

TEST(Node, LayerScalesAboutTheCentreAndIsPlacedByItsCorner) {
  Stage stage;
  const auto layer = create<Layer>();
  layer->setScale(2);
  layer->setPosition(10, 0);
  EXPECT_EQ(layer->convertToWorldSpace(winSize().middle()), winSize().middle() + Vec2(10, 0));
}

TEST(Node, OpacityCascadesOnlyWhenAsked) {
  const auto parent = create<Node>();
  const Node* child = parent->addChild(create<Node>());
  parent->setOpacity(51);
  parent->setColor(kBlack);
  EXPECT_EQ(child->displayedTint(), kWhite);
  // The colour stays behind even then: cascading opacity passes on 51, not black.
  parent->setCascadeOpacityEnabled(true);
  EXPECT_EQ(child->displayedTint(), Color(255, 255, 255, 51));
}

TEST(Director, ReplacesTheSceneAtTheFramesEndAndFreesTheOldOne) {
  std::vector<std::string> diary;
  Stage stage;
  stage.show(create<Witness>("old", diary));
  const int nodes = Node::liveCount();

  auto page = create<Witness>("new", diary);
  page->entering = [&, page = page.get()] {
    EXPECT_EQ(Director::instance().getRunningScene(), page->getParent());
    page->addChild(create<Witness>("child", diary));
  };
  Director::instance().replaceScene(create<Scene>(std::exchange(page, nullptr)));
  diary.clear();
  stage.step();
  EXPECT_THAT(diary, ElementsAre("old exits", "new enters", "child enters", "new settles", "child settles"));
  // The old scene and its page go, the new scene, page and child come: 3 - 2 = 1 more.
  EXPECT_EQ(Node::liveCount(), nodes + 1);
}

TEST(Director, EveryTransitionLeavesTheNewSceneAtRest) {
  std::vector<std::string> diary;
  Stage stage;
  for (const Transition& transition : {fadeTransition(0.5f, kWhite), slideInTransition(0.5f, Side::Top),
                                       flipAngularTransition(0.5f), rotoZoomTransition(0.5f)}) {
    stage.show(create<Witness>("old", diary));
    diary.clear();
    const auto scene = create<Scene>(create<Witness>("new", diary));
    Director::instance().replaceScene(scene, transition);
    // At 0.4 of 0.5 s the old scene is still on stage; by 0.6 s it has to leave before the new one
    // settles.
    stage.wait(0.4f);
    EXPECT_THAT(diary, ElementsAre("new enters"));
    stage.wait(0.2f);
    EXPECT_THAT(diary, ElementsAre("new enters", "old exits", "new settles"));
    EXPECT_TRUE(scene->isVisible());
    // No turn, scale or shift may be left over from the transition.
    EXPECT_EQ(scene->getBoundingBox(), (Rect{{}, winSize()}));
  }
}

TEST(Notifications, ObserversMayLeaveWhileBeingTold) {
  std::vector<int> heard;
  Subscription second;
  const Subscription first = subscribe("news", [&](const std::any& payload) {
    heard.push_back(std::any_cast<int>(payload));
    // Ends the second subscription while the message is on its way, before its turn, so -1 is not
    // noted.
    second = {};
  });
  second = subscribe("news", [&](const std::any&) { heard.push_back(-1); });
  postNotification("news", 7);
  postNotification("other", 8);
  EXPECT_THAT(heard, ElementsAre(7));
}

}  // namespace
}  // namespace engine
