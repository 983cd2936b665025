#include "pages/common/SortingCartPage.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <numeric>

#include "players/AssociationPlayer.h"

namespace fennimo {
namespace {

using namespace testing;

struct SortingGame {
  std::string world;
  int key;
  std::string screen;
  std::string background;
  std::string thing;  ///< The picture of a thing to sort, from its category.
  SortingCartPage::Places places;
  float stopAt;           ///< Where the carrier stands, in background widths.
  int opacityAtTheEnd;    ///< Of the carrier that comes back for the dance.
  std::string loadSound;  ///< What a load of things makes heard.
  int loadSounds;         ///< How often in the whole game.
};

// The places are written out here again, so that a slip in the pages' tables shows.
const SortingGame kBull{"Farm",
                        11,
                        "MuccaLogica Farm",
                        "log_mucche_bg.jpg",
                        "log_mucche_oggetto{:02}.png",
                        {{{1, 5, {1560, 1020}}, {6, 10, {880, 850}}, {11, 15, {470, 250}}}},
                        0.58f,
                        255,
                        "enterOggettiCariola.mp3",
                        3},  // Only a refill drops things in, one sound each.
    kTiger{"Jungle",
           9,
           "LogicaCaccia Jungle",
           "log_cac_bg.jpg",
           "log_cac_preda{:02}.png",
           {{{1, 4, {650, 200}}, {5, 8, {660, 690}}, {9, 12, {1440, 630}}}},
           0.5f,
           0,
           "slide_whistle_up.mp3",
           4};  // One a load: three rounds and a refill.

/// Where data of the fixtures puts every target, far from the places.
constexpr Vec2 kDataPlace{300, 700};

class Sorting : public TestWithParam<SortingGame> {
 protected:
  SortingCartPage& open() { return game.open<SortingCartPage>(GetParam().world, GetParam().key); }

  /// Data in which round 1 has three things for the first place, and round 2 one of a category that has no
  /// place.
  void addFixture() {
    const auto thing = [&](int cat) { return fmt::format(fmt::runtime(GetParam().thing), cat); };
    const int first = GetParam().places[0].firstCategory;
    std::string items, targets;
    for (int id = 1; int cat : {first, first + 1, first + 2, 99}) {
      items +=
          fmt::format(R"(<object id="{}" file="{}" cat="{}"/>)", id, thing(cat == 99 ? first + 3 : cat), cat);
      targets += fmt::format(R"(<object id="{}" file="{}" cat="{}" group="{}"/>)", id, thing(first), cat,
                             cat == 99 ? 2 : 1);
      ++id;
    }
    game.addFixture(
        fmt::format("associationData_{}.xml", GetParam().world),
        fmt::format(R"(<data><key id="{}" img="{}">
                      <objects type="A">{}</objects><objects type="B">{}</objects>
                      <positions type="A"><position posX="90" posY="250"/><position posX="220" posY="250"/>
                                          <position posX="350" posY="250"/></positions>
                      <positions type="B"><position posX="{}" posY="{}"/></positions>
                      <steps><step id="1" nslot="3" group="1"/><step id="2" nslot="1" group="2"/></steps>
                      </key></data>)",
                    GetParam().key, GetParam().background, items, targets, kDataPlace.x, kDataPlace.y));
  }

  /// The things that a finger could take from the carrier now or soon.
  static std::vector<AssociationObject*> aboard(const SortingCartPage& page) {
    std::vector<AssociationObject*> things;
    for (const auto& thing : page.getAssObjectListA()) {
      if (thing->getParent() == page.getCarrier() && thing->isVisible()) things.push_back(thing);
    }
    return things;
  }

  static AssociationObject* hinted(const SortingCartPage& page) {
    for (const auto& thing : page.getAssObjectListA()) {
      if (thing->hasAction(ActivityPage::kHintTag)) return thing;
    }
    return nullptr;
  }

  static std::vector<Vec2> finalPlaces(const AssociationObjects& targets) {
    std::vector<Vec2> places;
    for (const auto& target : targets) places.push_back(target->getFinalPos());
    return places;
  }

  /// Takes a thing of the carrier to its target and lets go; the picture of it that is left on the
  /// background.
  Sprite* putAway(SortingCartPage& page) {
    const Pair pair = waitForRightPair(game, page);
    EXPECT_TRUE(pair && pickUp(game, page, *pair.object));
    if (!page.getcurrentObj()) return nullptr;
    const std::string picture = pair.object->getFileName();
    const std::vector<RefPtr<Node>> before = page.getSfondo()->getChildren();
    carryTo(game, page, *pair.target);
    game.release();
    for (const auto& child : page.getSfondo()->getChildren()) {
      auto* sprite = dynamic_cast<Sprite*>(child.get());
      if (sprite && sprite->getFileName() == picture && std::ranges::find(before, child) == before.end())
        return sprite;
    }
    return nullptr;
  }

  Vec2 place(int which) const { return GetParam().places[which].at; }

  Game game;
};

TEST_P(Sorting, RoundsOfThreeOrSixComeThreeAtATimeAndTheMascotDancesAtTheEnd) {
  auto& page = open();
  EXPECT_THAT(game.host.screens(), ElementsAre(GetParam().screen));
  const float middle = GetParam().stopAt * page.getSfondo()->getContentSize().width;

  std::vector<std::size_t> roundSizes;
  std::size_t mostAboard = 0;
  const double deadline = game.seconds() + 240;
  while (!page.hasGameEnded() && game.seconds() < deadline) {
    if (std::ssize(roundSizes) < page.getNstep()) {
      roundSizes.push_back(page.getAssObjectListA().size());
      EXPECT_TRUE(page.getMascot()->getWalking());
      EXPECT_TRUE(game.waitUntil([&] { return !page.getMascot()->getWalking(); }, 2.1f));
      EXPECT_NEAR(page.getCarrier()->getPositionX(), middle, 0.1f);
    }
    mostAboard = std::max(mostAboard, aboard(page).size());
    dragOneToItsTarget(game, page);
    game.step();
  }
  ASSERT_TRUE(page.hasGameEnded());
  EXPECT_THAT(roundSizes, Each(AnyOf(3u, 6u)));
  EXPECT_THAT(roundSizes, Contains(6u));
  EXPECT_EQ(mostAboard, 3u);
  EXPECT_EQ(game.sounds.count(GetParam().loadSound), GetParam().loadSounds);
  EXPECT_EQ(game.sounds.count("attach.mp3"), std::accumulate(roundSizes.begin(), roundSizes.end(), 0));

  EXPECT_THAT(findAll<AssociationObject>(page), IsEmpty());
  EXPECT_TRUE(page.getMascot()->getWalking());
  EXPECT_TRUE(game.waitUntil([&] { return page.getMascot()->getState() == INPUT_DANCE2; }, 12));
  EXPECT_NEAR(page.getCarrier()->getPositionX(), middle, 0.1f);
  EXPECT_EQ(page.getCarrier()->getOpacity(), GetParam().opacityAtTheEnd);
}

TEST_P(Sorting, EveryPlaceHasATargetAndWhatIsPutAwayStandsOnThePlace) {
  addFixture();
  auto& page = open();
  page.getMascot()->setRandomIdleEnabled(false);
  ASSERT_THAT(page.getAssObjectListB(), SizeIs(5));
  EXPECT_THAT(finalPlaces(page.getAssObjectListB()),
              ElementsAre(place(0), place(0), place(0), place(1), place(2)));
  for (const auto& target : page.getAssObjectListB())
    EXPECT_FALSE(target->isVisible() && target->getParent());

  // A place that this round has no use for is a wrong answer.
  const Pair pair = waitForRightPair(game, page);
  ASSERT_TRUE(pair && pickUp(game, page, *pair.object));
  carryTo(game, page, *page.getAssObjectListB().at(3));
  game.wait(0.6f);
  EXPECT_EQ(page.getMascot()->getState(), INPUT_NO);
  game.release();
  game.wait(1);
  EXPECT_THAT(aboard(page), SizeIs(3));

  for (int left = 3; left > 0; --left) {
    const Sprite* putAwayThing = putAway(page);
    ASSERT_TRUE(putAwayThing);
    EXPECT_EQ(putAwayThing->getPosition(), place(0));
    EXPECT_EQ(putAwayThing->getLocalZOrder(), 2);
  }

  // Its category has no place: the target stays where the data put it, and all three places are empty ones.
  ASSERT_TRUE(game.waitUntil([&] { return page.getNstep() == 2; }, 3));
  EXPECT_THAT(finalPlaces(page.getAssObjectListB()), ElementsAre(kDataPlace, place(0), place(1), place(2)));
  const Sprite* putAwayThing = putAway(page);
  ASSERT_TRUE(putAwayThing);
  EXPECT_EQ(putAwayThing->getPosition(), kDataPlace);
}

TEST_P(Sorting, TheHintPulsesAThingInTheCarrierUntilItIsTaken) {
  auto& page = open();
  ASSERT_TRUE(game.waitUntil([&] { return hinted(page); }, 14));
  AssociationObject* thing = hinted(page);
  EXPECT_EQ(thing->getParent(), page.getCarrier());
  float biggest = 0, smallest = 2;
  for (const double end = game.seconds() + 0.8; game.seconds() < end; game.step()) {
    biggest = std::max(biggest, thing->getScale());
    smallest = std::min(smallest, thing->getScale());
  }
  EXPECT_NEAR(biggest, 1.1f, 0.02f);
  EXPECT_NEAR(smallest, 0.9f, 0.02f);

  ASSERT_TRUE(pickUp(game, page, *thing));
  EXPECT_FALSE(hinted(page));
  EXPECT_EQ(thing->getScale(), 1);
}

TEST_P(Sorting, ThereIsNoHintAtAThingThatIsNotInTheCarrier) {
  auto& page = open();
  ASSERT_TRUE(playUntilStep(game, page, 3));
  ASSERT_THAT(page.getAssObjectListA(), SizeIs(6));
  game.wait(4);
  // Only three of the six have come; take those out of reach too.
  for (AssociationObject* thing : aboard(page)) thing->removeFromParent();
  EXPECT_FALSE(game.waitUntil([&] { return hinted(page); }, 14));
  EXPECT_THAT(page.getAssObjectListA(), SizeIs(6));
}

INSTANTIATE_TEST_SUITE_P(Pages, Sorting, Values(kBull, kTiger),
                         [](const auto& game) { return game.param.world + std::to_string(game.param.key); });

}  // namespace
}  // namespace fennimo
