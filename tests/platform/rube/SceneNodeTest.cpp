/*
 * Feeds small scene texts to a SceneNode and checks the Box2D world, the sprites and the
 * coordinate conversion that come out. The fixture stores the text as a stage asset, loads it into
 * a fresh TestNode and steps the world by hand. The later tests alter that same text, to show that
 * damaged scenes are refused whole and that accepted ones keep finite positions when simulated.
 */
#include <box2d/box2d.h>
#include <gmock/gmock.h>

#include <regex>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "rube/Scene.h"
#include "rube/SceneNode.h"
#include "support/Stage.h"

namespace rube {
namespace {

using namespace engine;
using namespace testing;

constexpr char kFile[] = "scene.json";

/// A ball above a tray that is turned by a quarter, and a picture that stands by itself.
const std::string kScene = R"({
  "gravity": {"x": 0, "y": -10},
  "body": [
    {"name": "tray", "type": 1, "position": {"x": 1, "y": 2}, "angle": 1.5707963, "linearVelocity": 0,
     "fixture": [{"polygon": {"vertices": {"x": [-1, 1, 1, -1], "y": [-3, -3, 3, 3]}},
                  "friction": 0.2, "filter-categoryBits": 2, "filter-maskBits": 1, "filter-groupIndex": -3}]},
    {"name": "ball", "type": 2, "position": {"x": 1, "y": 6}, "linearDamping": 0.1, "gravityScale": 1,
     "fixture": [{"circle": {"center": 0, "radius": 0.5}, "density": 1, "restitution": 0.1},
                 {"polygon": {"vertices": {"x": [0.1, 0.3, 0.1], "y": [0.1, 0.1, 0.3]}}, "density": 0.01}]}],
  "image": [
    {"name": "tray", "file": "btn_back.png", "body": 0, "center": {"x": 1, "y": 0}, "scale": 2, "renderOrder": 5},
    {"name": "sign", "file": "btn_back.png", "center": {"x": -4, "y": 1}, "scale": 1, "aspectScale": 3, "opacity": 0}]
})";

class TestNode : public SceneNode {
 public:
  b2Body *tray = nullptr, *ball = nullptr, *nobody = nullptr;

 protected:
  std::string getFilename() const override { return kFile; }
  void afterLoadProcessing(const Scene& scene) override {
    SceneNode::afterLoadProcessing(scene);
    tray = scene.getBodyByName("tray");
    ball = scene.getBodyByName("ball");
    nobody = scene.getBodyByName("nobody");
  }
};

MATCHER_P2(IsAt, x, y, "") { return std::hypot(arg.x - x, arg.y - y) < 0.01f; }

class PhysicsScene : public Test {
 protected:
  // Each call replaces the node, so pointers taken from an earlier one must not be kept. The
  // world's origin lands 640 pixels from the left, and one world unit is 50 pixels.
  bool load(const std::string& json) {
    stage.addFixture(kFile, json);
    node = create<TestNode>();
    return node->loadWorld({640, 0}, 50);
  }

  void simulate(int steps) {
    for (int i = 0; i < steps; ++i) node->getWorld()->Step(1 / 60.f, 8, 3);
  }

  Stage stage;
  RefPtr<TestNode> node;
};

TEST_F(PhysicsScene, BuildsNamedBodiesThatCollideByTheirFilters) {
  ASSERT_TRUE(load(kScene));
  ASSERT_TRUE(node->tray && node->ball);
  EXPECT_EQ(node->nobody, nullptr);
  EXPECT_THAT(node->tray->GetFixtureList()->GetFilterData(), FieldsAre(2, 1, -3));
  // The ball names no filter and gets Box2D's defaults. The two collide because each one's
  // category, 2 and 1, is in the other's mask.
  EXPECT_THAT(node->ball->GetFixtureList()->GetFilterData(), FieldsAre(1, 0xFFFF, 0));
  simulate(180);
  EXPECT_THAT(node->tray->GetPosition(), IsAt(1, 2));
  // The quarter turn makes the tray's x extent of 1 its half height, so its top is at 2 + 1 = 3;
  // the ball's radius adds 0.5.
  EXPECT_NEAR(node->ball->GetPosition().y, 3.5f, 0.02f) << "it lies on the tray";
}

TEST_F(PhysicsScene, ShowsImagesInWorldUnits) {
  ASSERT_TRUE(load(kScene));
  const Sprite *tray = node->getSpriteWithImageName("tray"), *sign = node->getSpriteWithImageName("sign");
  ASSERT_TRUE(tray && sign);
  EXPECT_EQ(node->getSpriteWithImageName("ball"), nullptr);
  EXPECT_THAT(node->getImageInfos(),
              ElementsAre(FieldsAre("tray", _, node->tray), FieldsAre("sign", _, nullptr)));
  // Children follow renderOrder, so the sign, which has none, comes before the tray's 5, while
  // getImageInfos keeps the order of the file.
  EXPECT_THAT(node->getChildren(), ElementsAre(sign, tray));

  // The image's center (1, 0) is relative to its body and turns with it: a quarter turn makes it
  // (0, 1), which is added to the body's (1, 2).
  EXPECT_THAT(tray->getPosition(), IsAt(1, 3));
  EXPECT_NEAR(tray->getRotation(), -90, 0.01f);
  EXPECT_FLOAT_EQ(tray->getContentSize().height * tray->getScaleY(), 2);
  // Without a body the center is a world position: 640 - 4 * 50 = 440 and 1 * 50 = 50.
  EXPECT_THAT(sign->getWorldBoundingBox().middle(), IsAt(440, 50));
  EXPECT_FLOAT_EQ(sign->getScaleX(), 3 * sign->getScaleY());
  EXPECT_EQ(sign->getOpacity(), 0);
}

TEST_F(PhysicsScene, CountsScreenPointsFromTheTop) {
  ASSERT_TRUE(load(kScene));
  EXPECT_THAT(node->worldToScreen({2, 1}), IsAt(740, 670));
  EXPECT_THAT(node->screenToWorld({740, 670}), IsAt(2, 1));
}

TEST_F(PhysicsScene, RefusesWhatThePhysicsCouldNotTake) {
  // Each pair is a piece of kScene and the text that replaces its first occurrence. The piece must
  // occur there, as replace throws when find gives npos. Among the bad shapes are collinear
  // points, a quadrilateral that crosses itself and nine corners, one more than Box2D's limit of
  // eight.
  const std::pair<std::string, std::string> kDamage[] = {
      {kScene, ""},
      {kScene, "[1]"},
      {kScene, std::string(5000, '[')},
      {R"("body": [)", R"("joint": [{}], "body": [)"},
      {R"("type": 2)", R"("type": 3)"},
      {R"("type": 2)", R"("type": "dynamic")"},
      {R"("y": 6)", R"("y": 1e39)"},
      {R"("linearDamping": 0.1)", R"("linearDamping": -1)"},
      {R"("density": 1)", R"("density": -1)"},
      {R"("radius": 0.5)", R"("radius": 0)"},
      {R"("center": 0)", R"("center": {"x": 9000})"},
      {R"("circle")", R"("chain")"},
      {"[-1, 1, 1, -1]", "[-1, 1, 1]"},
      {"[-1, 1, 1, -1]", "[1, 1, 1, 1]"},
      {"[-1, 1, 1, -1]", "[-1, 1, -1, 1]"},
      {R"([-1, 1, 1, -1], "y": [-3, -3, 3, 3])",
       R"([0, 1, 2, 3, 4, 5, 6, 7, 8], "y": [0, 1, 4, 9, 16, 25, 36, 49, 64])"},
      {R"("body": 0)", R"("body": 2)"},
  };
  for (const auto& [sound, damaged] : kDamage) {
    SCOPED_TRACE(damaged.substr(0, 40));
    EXPECT_FALSE(load(std::string(kScene).replace(kScene.find(sound), sound.size(), damaged)));
    EXPECT_EQ(node->getWorld(), nullptr);
    EXPECT_THAT(node->getChildren(), IsEmpty());
  }
  // The file is listed once, however many of its loads failed.
  EXPECT_THAT(takeBadAssets(), ElementsAre(kFile));
}

TEST_F(PhysicsScene, WhateverNumbersItAcceptsCanBeSimulated) {
  const char* const kExtremes[] = {"0", "-1", "2", "1e-40", "0.0002", "0.006", "9999", "-9999", "1e30"};
  const std::regex number(R"(-?[0-9.]+)");
  const std::vector<std::smatch> numbers(std::sregex_iterator(kScene.begin(), kScene.end(), number), {});
  int accepted = 0;
  for (int round = 0; round < 2000; ++round) {
    std::string json = kScene;
    // Going from the last number to the first keeps the earlier positions valid, as a replacement
    // may differ in length.
    for (auto found = numbers.rbegin(); found != numbers.rend(); ++found) {
      if (randomBelow(12) == 0) json.replace(found->position(), found->length(), randomOf(kExtremes));
    }
    if (!load(json)) continue;
    ++accepted;
    simulate(60);
    ASSERT_TRUE(node->ball->GetPosition().IsValid()) << json;
  }
  // A loader that refused nearly everything would leave the loop with nothing to simulate, and the
  // test would pass without proof.
  EXPECT_GT(accepted, 100);
}

}  // namespace
}  // namespace rube
