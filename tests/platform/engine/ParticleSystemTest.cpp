/*
 * Runs particle systems on a test stage and judges them by particle count and by the colour of
 * single screenshot pixels. Settings come from a property list in one test and straight from
 * ParticleSettings in others. Time passes through stage_.step and stage_.wait, so the expected
 * places and counts follow from the seconds gone by.
 */
#include "engine/scene/ParticleSystem.h"

#include "engine/base/Log.h"
#include "engine/scene/ColorLayer.h"
#include "support/DrawingTest.h"

namespace engine {
namespace {

using ParticleSystemTest = DrawingTest;

TEST_F(ParticleSystemTest, AFileGivesFlightSizeColourAndBlending) {
  addPicture("spark.png", Image(8, 8, kWhite));
  std::string entries = "<key>textureFileName</key><string>spark.png</string>";
  // std::to_string writes six decimals, so even maxParticles reaches the reader as the real
  // 1.000000 and must still mean one particle.
  const std::pair<const char*, float> numbers[] = {{"maxParticles", 1},
                                                   {"particleLifespan", 2},
                                                   {"duration", -1},
                                                   {"angle", 90},
                                                   {"speed", 100},
                                                   {"gravityx", 200},
                                                   {"startParticleSize", 10},
                                                   {"finishParticleSize", 70},
                                                   {"startColorRed", 1},
                                                   {"finishColorGreen", 1},
                                                   {"startColorAlpha", 1},
                                                   {"finishColorAlpha", 1},
                                                   {"blendFuncDestination", 1}};
  for (const auto& [key, value] : numbers)
    entries += "<key>" + std::string(key) + "</key><real>" + std::to_string(value) + "</real>";
  addPlist("spark.plist", entries);
  root_->addChild(create<ColorLayer>(kBlue));
  ParticleSystem* sparks = root_->addChild(at({20, 20}, create<ParticleSystem>("spark.plist")));

  // Flight is timed from the particle's birth. One second later x is 20 + 200 / 2 = 120, y is 20 +
  // 100 = 120, and the size is halfway from 10 to 70.
  ASSERT_TRUE(stage_.waitUntil([&] { return sparks->particleCount() == 1; }));
  stage_.step(59);  // Half its life: 40 pixels wide, about (120, 120).
  const Image frame = screenshot();
  // Half red and half green are added to a blue that stays whole. The square spans 100 to 140, so
  // these points lie just within it.
  for (Vec2 inside : {Vec2(104, 103), Vec2(138, 137)})
    EXPECT_THAT(colorAt(frame, inside), IsAbout(Color(128, 128, 255)));
  for (Vec2 outside : {Vec2(98, 120), Vec2(120, 143)}) EXPECT_EQ(colorAt(frame, outside), kBlue);
}

TEST_F(ParticleSystemTest, EmitsAtItsRateUpToItsLimitThenRemovesItself) {
  const auto burst = create<ParticleSystem>(
      ParticleSettings{.maxParticles = 15, .duration = 1, .emissionRate = 20, .life = {2}});
  root_->addChild(burst);
  // 0.52 s at 20 a second makes 10.4 births, so 10 particles; the odd 0.02 s keeps the check clear
  // of a birth.
  stage_.wait(0.52f);
  EXPECT_EQ(burst->particleCount(), 10);
  // The limit is reached at 0.75 s and the first death comes after 2 s, so at 1.52 s all 15 are
  // alive although emission has ended.
  stage_.wait(1);
  EXPECT_EQ(burst->particleCount(), 15);
  EXPECT_FALSE(burst->isEmitting());

  burst->settings().removeOnFinish = true;
  burst->restart();
  // Counted from the restart, the last particle is born at 0.75 s and dies at 2.75 s, between the
  // checks at 2.6 s and 2.9 s.
  stage_.wait(2.6f);
  EXPECT_TRUE(burst->getParent());
  stage_.wait(0.3f);
  EXPECT_FALSE(burst->getParent());
}

TEST_F(ParticleSystemTest, OnlyGroupedParticlesFollowTheEmitter) {
  ParticleSystem* puff = root_->addChild(
      at({50, 50}, create<ParticleSystem>(ParticleSettings{.texture = create<Texture>(Image(8, 8, kRed)),
                                                           .maxParticles = 1,
                                                           .emissionRate = 100,
                                                           .life = {9},
                                                           .startSize = {10}})));
  stage_.step();
  puff->setPosition(150, 50);
  EXPECT_EQ(colorAt(screenshot(), {50, 50}), kRed);
  // The particle was born ungrouped, so this also shows that the flag acts on living particles.
  puff->settings().grouped = true;
  EXPECT_EQ(colorAt(screenshot(), {150, 50}), kRed);
}

TEST_F(ParticleSystemTest, ABadFileGivesNullAndIsReported) {
  stage_.addFixture("cut.plist", "<plist><dict><key>angle</key><re");
  EXPECT_FALSE(create<ParticleSystem>("absent.plist"));
  EXPECT_FALSE(create<ParticleSystem>("cut.plist"));
  EXPECT_THAT(takeBadAssets(), testing::ElementsAre("absent.plist", "cut.plist"));
}

}  // namespace
}  // namespace engine
