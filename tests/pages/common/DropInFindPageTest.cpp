// The find games whose things drop in: what each states of its own, the sound as the things come and the
// pulse of the thing found. The jungle's test covers their common mechanics.

#include "pages/common/DropInFindPage.h"

#include <gmock/gmock.h>

#include "support/Game.h"

namespace fennimo {
namespace {

using namespace testing;

struct DropInGame {
  std::string world;
  int key;
  std::string screen;
  float pulse;
  /// Whether "Bongo.mp3" greets each round.
  bool drumRoll;
};

std::string nameOf(const TestParamInfo<DropInGame>& info) { return info.param.world; }

class DropInFind : public TestWithParam<DropInGame> {
 protected:
  Game game;
};

/// The plain sprite on the background that shows what `wanted` shows, or null.
Sprite* copyOf(const AssociationObject& wanted, Node& background) {
  for (Sprite* sprite : findAll<Sprite>(background)) {
    if (sprite->getTexture() == wanted.getTexture() && !dynamic_cast<AssociationObject*>(sprite))
      return sprite;
  }
  return nullptr;
}

TEST_P(DropInFind, GreetsEachRoundAndPulsesTheThingFound) {
  const DropInGame& played = GetParam();
  const int drumRolls = played.drumRoll ? 1 : 0;
  game.enter(played.world, played.key);
  auto* page = game.page<TrovaBasePage>();
  ASSERT_NE(page, nullptr);
  EXPECT_THAT(game.host.screens(), ElementsAre(played.screen));
  EXPECT_EQ(game.sounds.count("Bongo.mp3"), drumRolls);

  ASSERT_TRUE(game.waitUntil([&] { return page->getTouchActive(); }));
  const RefPtr<AssociationObject> wanted = page->getCurrentObjA();
  const RefPtr<AssociationObject> found = objectWithId(page->getAssObjectListB(), wanted->getIdObj());
  ASSERT_NE(found, nullptr);
  game.tap(*found);
  const RefPtr<Sprite> copy = copyOf(*wanted, *page->getSfondo());
  ASSERT_NE(copy, nullptr);
  game.wait(0.5f);
  EXPECT_NEAR(copy->getScale(), played.pulse, 0.02f);
  game.wait(1);
  EXPECT_NEAR(copy->getScale(), played.pulse, 0.02f) << "three times over";

  game.wait(2.4f);
  EXPECT_EQ(page->getNstep(), 1);
  game.wait(0.2f);
  EXPECT_EQ(page->getNstep(), 2);
  EXPECT_EQ(game.sounds.count("Bongo.mp3"), 2 * drumRolls);
}

INSTANTIATE_TEST_SUITE_P(, DropInFind,
                         Values(DropInGame{"Jungle", 11, "LogicaEsplora Jungle", 1.1f, false},
                                DropInGame{"Dinosaurs", 1, "TrovaTrex Dinosaurs", 1.5f, true},
                                DropInGame{"Savana", 7, "LogicaFacocero Savana", 1.1f, false}),
                         nameOf);

}  // namespace
}  // namespace fennimo
