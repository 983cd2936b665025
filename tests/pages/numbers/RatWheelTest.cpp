// The rat's wheel of numbered cabins.

#include <gmock/gmock.h>

#include "PLOVA/controls/PLOVA_LabelTTF.h"
#include "pages/numbers/AssociationRattoPage.h"
#include "players/AssociationPlayer.h"

namespace fennimo {
namespace {

using namespace testing;

/// Rounds of the 10 and its cabin; `steps` are their numbers of targets.
std::string wheelData(const std::vector<int>& steps) {
  // Passenger and cabin share category 10, which makes them a right pair, while the cabin's object
  // id, 7, differs on purpose from that number.
  std::string data = R"(<data><key id="13" img="associa_ratto_bg.jpg">
    <objects type="A"><object id="1" file="associa_ratto_passeggero_10.png" cat="10"/></objects>
    <objects type="B"><object id="7" file="associa_ratto_cabina_2.png" cat="10"/></objects>
    <positions type="A"><position posX="1660" posY="270"/></positions>
    <positions type="B"><position posX="844" posY="657"/></positions><steps>)";
  // Ids count up from 1 beside the slots: {0, 1} gives step 1 with no target and step 2 with one.
  for (int id = 1; int slots : steps) data += fmt::format(R"(<step id="{}" nslot="{}"/>)", id++, slots);
  return data + "</steps></key></data>";
}

// Writes the rounds before entering the page, then hands back the page that is showing. The
// pointer is dereferenced unchecked, so entering has to have succeeded.
class RatWheel : public Test {
 protected:
  AssociationRattoPage& open(const std::vector<int>& steps) {
    game.addFixture("associationData_Numbers.xml", wheelData(steps));
    game.enter("Numbers", 13);
    return *game.page<AssociationRattoPage>();
  }

  Game game;
};

// Calls makeCabin directly and opens no page, so it does without the fixture.
TEST(RatCabin, CarriesItsTargetsNumberInTheColourOfItsPicture) {
  Game game;
  struct Case {
    std::string file;
    std::vector<int> categories;
    std::optional<std::pair<std::string, Color>> label;
  };
  // The label is the first category, so {7, 3} gives "7". Its colour follows the picture, with
  // white for a picture that has none of its own, and a target without categories gets no label.
  for (const Case& cabin : {Case{"associa_ratto_cabina_2.png", {7, 3}, {{"7", {88, 53, 136}}}},
                            Case{"associa_ratto_cabina_3.png", {10}, {{"10", {150, 37, 2}}}},
                            Case{"happy_end_frutta05.png", {4}, {{"4", kWhite}}},
                            Case{"associa_ratto_cabina_1.png", {}, std::nullopt}}) {
    const auto target = create<AssociationObject>(configAssociationObject{
        .id = 4, .file = cabin.file, .categories = cabin.categories, .type = enObjType::B});
    const RefPtr<Sprite> made = AssociationRattoPage::makeCabin(*target);
    // The cabin's tag is the target's id and not its category.
    EXPECT_EQ(made->getTag(), 4);
    const std::vector<PLOVA_LabelTTF*> labels = findAll<PLOVA_LabelTTF>(*made);
    if (!cabin.label) {
      EXPECT_THAT(labels, IsEmpty()) << cabin.file;
      continue;
    }
    // Stops here on a wrong number of labels, since the lines below index the first one.
    ASSERT_THAT(labels, SizeIs(1)) << cabin.file;
    EXPECT_EQ(labels[0]->getString(), cabin.label->first);
    EXPECT_EQ(labels[0]->getColor(), cabin.label->second) << cabin.file;
  }
}

TEST_F(RatWheel, SeatsThePassengerOnceTheWheelStandsAndSaysTenForItsZero) {
  auto& page = open({1, 1});
  // An assertion because the first cabin is dereferenced further down.
  ASSERT_FALSE(page.getCabins().empty());
  game.wait(1.5f);
  EXPECT_TRUE(SoundLog::playing("MovimentoCabine.mp3"));
  // The wheel is still moving at 1.5 s. The pair must not be offered until it stands at rotation
  // 0.
  EXPECT_FALSE(findRightPair(page)) << "no passenger before the wheel has come";
  ASSERT_TRUE(waitForRightPair(game, page));
  EXPECT_EQ(page.getWheel().getRotation(), 0);

  dragOneToItsTarget(game, page);
  EXPECT_EQ(game.sounds.count("NUM_10_en"), 1);
  const Node& cabin = *page.getCabins().front();
  // Seating makes the passenger a child of the cabin, so it travels with the cabin when the wheel
  // turns.
  EXPECT_THAT(cabin.childrenOfType<Sprite>(),
              Contains(Property(&Sprite::getFileName, "associa_ratto_passeggero_10.png")));
  game.wait(1.5f);
  // The cabin turns against the wheel: at a wheel rotation of 30 it stands at 330, and the two add
  // up to a full turn.
  EXPECT_NEAR(cabin.getRotation(), 360 - page.getWheel().getRotation(), 0.01f) << "it hangs upright";
  EXPECT_TRUE(game.waitUntil([&] { return page.getNstep() == 2; }, 2));
}

TEST_F(RatWheel, TurnsOnAtOnceWithNobodyToSeat) {
  const auto& page = open({0, 1});
  EXPECT_THAT(page.getAssObjectListA(), IsEmpty());
  // With no passenger there is no drag to end round 1, so the page has to go on to round 2
  // unaided.
  EXPECT_TRUE(game.waitUntil([&] { return page.getNstep() == 2; }, 3.5f));
  // One cabin, that of round 2: the one of round 1 is no longer listed.
  EXPECT_THAT(page.getCabins(), SizeIs(1));
}

TEST_F(RatWheel, LeavingWhileTheWheelTurnsStopsItsSound) {
  open({1});
  game.wait(1.5f);
  // Makes sure the sound is on before leaving; without this the last check would also pass on a
  // wheel that was silent from the start.
  ASSERT_TRUE(SoundLog::playing("MovimentoCabine.mp3"));
  game.pressBack();
  // The sound is looked at once the page is gone, so it is the leaving that has to stop it.
  ASSERT_TRUE(game.waitUntil([&] { return !game.page<AssociationRattoPage>(); }, 2));
  EXPECT_FALSE(SoundLog::playing("MovimentoCabine.mp3"));
}

}  // namespace
}  // namespace fennimo
