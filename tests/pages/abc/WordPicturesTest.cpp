// The word pictures: a landscape of word pictures with their first letters, and a letter to fly to.

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "core/dictionary/Spelling.h"
#include "engine/base/Log.h"

#include "pages/abc/Special1Group.h"
#include "pages/abc/Special1Page.h"
#include "players/ExplorePlayer.h"

namespace fennimo {
namespace {

using namespace testing;

constexpr int kKey = 27;
// The kinds of place, as written in the type attributes of objects and positions. SQUIRREL has no
// entry among the objects, and the tests expect it on the ground.
constexpr int kGround = 0, kWater = 1, kSky = 2;

/// Three letters, one word each. "Écureuil" is filed under E, and shows its accent.
constexpr std::string_view kThreeLetters = R"(<data><parole language="en">
  <parola key="ANT" val="Ant" cat="3" mp3="1"/><parola key="BEE" val="Bee" cat="3" mp3="1"/>
  <parola key="SQUIRREL" val="Écureuil" cat="3" mp3="1"/></parole>
  <nomi><nome key="1" val="Ada"/><nome key="2" val="Bob"/><nome key="5" val="Eva"/></nomi></data>)";

// A place in the coordinates of the data, before the landscape is scaled to the window.
struct Place {
  int x, y, type;
};

// Plays on a tiny dictionary and a landscape written by each test, so that the letters are known:
// A is number 0, B is 1 and E is 2.
class WordPictures : public Test {
 protected:
  /// The pack's landscape with these places, numbers from 0 to `lastNumber`, all of them drawn. ANT lives in
  /// the water and BEE in the sky.
  Special1Page& open(int lastNumber, int groups, int steps, const std::vector<Place>& places) {
    // Both files are replaced before the page opens, since it builds its groups from them. For
    // example, open(2, 7, 3, places) gives the numbers 0 to 2, three of them drawn, with seven
    // groups and three steps asked for.
    game.addFixture("dizionarioData.xml", std::string(kThreeLetters));
    std::string positions;
    for (const Place& place : places)
      positions += fmt::format(R"(<position posX="{}" posY="{}" type="{}"/>)", place.x, place.y, place.type);
    game.addFixture("EsploraData_ABC.xml",
                    fmt::format(R"(<data><brum_skel>skin_ESAGONO_ABC.skel</brum_skel>
      <brum_atlas>skin_ESAGONO_ABC.atlas</brum_atlas><brum_skin>volpe supereroe</brum_skin>
      <bg_sfondo1>Special_1_sfondo01.jpg</bg_sfondo1><bg_sfondo2>Special_1_sfondo02.jpg</bg_sfondo2>
      <bg_sfondo3>Special_1_sfondo03.jpg</bg_sfondo3><img_balloon>Special_1_balloon.png</img_balloon>
      <scale_bg>100</scale_bg><scale_brum>0.28</scale_brum><numeri_from>0</numeri_from>
      <numeri_to>{0}</numeri_to><numeri_gruppi>{1}</numeri_gruppi><tot_gruppi>{2}</tot_gruppi>
      <tot_step>{3}</tot_step></data>
      <objects><object id="ANT" type="{4}"/><object id="BEE" type="{5}"/></objects>
      <positions>{6}</positions>)",
                                lastNumber, lastNumber + 1, groups, steps, kWater, kSky, positions));
    return game.open<Special1Page>("ABC", kKey);
  }

  // Casting a reference throws if the group is of another class, so a wrong one fails the test
  // instead of being read as something else.
  static const Special1Group& group(const EsploraGroup& group) {
    return dynamic_cast<const Special1Group&>(group);
  }

  /// Flies to pictures of the balloon's number until the game ends; gives the numbers asked for.
  std::vector<int> playToTheEnd(Special1Page& page) {
    // A number is noted when a step is open and it differs from the last one noted, so the many
    // polls within one step add a single entry. The same number asked twice running would be noted
    // once.
    std::vector<int> asked;
    EXPECT_TRUE(game.waitUntil(
        [&] {
          if (page.isStepOpen() && (asked.empty() || asked.back() != page.getCurrentNumber()))
            asked.push_back(page.getCurrentNumber());
          catchWantedGroup(game, page);
          return page.hasGameEnded();
        },
        300));
    return asked;
  }

  Game game;
};

TEST_F(WordPictures, EachWordTakesAFreePlaceOfItsKindAndPlacesThatNoneFitStayEmpty) {
  const std::vector<Place> places{{300, 200, kGround}, {700, 200, kGround}, {1100, 200, kGround},
                                  {1500, 200, kWater}, {1900, 500, kSky},   {2300, 200, kWater}};
  // Seven groups are asked for, but the one word of the water has two places and the sky one: C fills the
  // grass, and the second water place stays empty rather than the groups going on for ever.
  auto& page = open(2, 7, 3, places);
  EXPECT_THAT(game.host.screens(), ElementsAre("Special1 ABC"));
  // One scale holds for the panels, the groups on them and the coordinates of the data.
  const float scale = page.getPanels().front()->getScale();
  std::multiset<std::string> words;
  std::set<std::pair<float, float>> taken;
  for (const auto& each : page.getEsploraGroups()) {
    const Special1Group& shown = group(*each);
    const std::string key = shown.getParola()->getKey();
    words.insert(key);
    EXPECT_EQ(shown.getTag(), key == "ANT" ? 0 : key == "BEE" ? 1 : 2) << "the tag is the letter's place";
    EXPECT_FLOAT_EQ(shown.getScale(), scale);
    // A group's position is relative to its parent, so it goes through world space into the
    // strip's own coordinates, where all places can be compared. At a scale of 0.5 the place
    // (1500, 200) is looked for at (750, 100), within half a unit each way.
    const Vec2 at =
        page.getStrip()->convertToNodeSpace(shown.getParent()->convertToWorldSpace(shown.getPosition()));
    const auto place = std::ranges::find_if(places, [&](const Place& place) {
      return std::abs(place.x * scale - at.x) < 0.5f && std::abs(place.y * scale - at.y) < 0.5f;
    });
    // Must stop the test here, as the lines below read through the iterator.
    ASSERT_NE(place, places.end()) << key << " is not on a place of the data";
    EXPECT_EQ(place->type, key == "ANT" ? kWater : key == "BEE" ? kSky : kGround);
    // The key is the place as the data gives it, free of rounding, so inserting it a second time
    // reliably fails.
    EXPECT_TRUE(taken.emplace(place->x, place->y).second) << "two groups share a place";
  }
  // Six groups for six places: ANT has both in the water, BEE the one in the sky and SQUIRREL the
  // three on the ground. The seventh group asked for finds no place left.
  EXPECT_EQ(words, (std::multiset<std::string>{"ANT", "ANT", "BEE", "SQUIRREL", "SQUIRREL", "SQUIRREL"}));
}

TEST_F(WordPictures, APictureShowsItsWordsFirstLetterAndTheBalloonTheLetterAskedFor) {
  auto& page = open(2, 3, 3, {{300, 200, kGround}, {1500, 200, kWater}, {1900, 500, kSky}});
  // Collected by key, because the order in which the groups were placed is not fixed.
  std::map<std::string, std::string> labels;
  for (const auto& each : page.getEsploraGroups()) {
    const Special1Group& shown = group(*each);
    labels[shown.getParola()->getKey()] = shown.getLabel()->getString();
    // The picture is named after the word's key, not its spelling: Écureuil shows
    // obj_squirrel.png.
    EXPECT_EQ(shown.getPicture()->getFileName(), "obj_" + asciiLower(shown.getParola()->getKey()) + ".png");
    EXPECT_FLOAT_EQ(shown.getPicture()->getScale(), 0.25f);
    const Size picture = shown.getPicture()->getContentSize() * 0.25f;  // it may be wiggling now
    EXPECT_FLOAT_EQ(shown.getLabel()->getPositionX(), 0.6f * picture.width);
    // The group is as wide as picture and letter together, although the letter starts at 60% of
    // the picture and so overlaps it.
    EXPECT_FLOAT_EQ(shown.getContentSize().width,
                    picture.width + shown.getLabel()->getBoundingBox().size.width);
  }
  // The label keeps the accent of the spelling, while the list of letters to ask for holds the
  // plain E.
  EXPECT_EQ(labels, (std::map<std::string, std::string>{{"ANT", "A"}, {"BEE", "B"}, {"SQUIRREL", "É"}}));

  ASSERT_TRUE(game.waitUntil([&] { return page.isStepOpen(); }, 2));
  EXPECT_THAT(page.getLetters(), ElementsAre("A", "B", "E"));
  const auto letters = page.getNumberBalloon()->childrenOfType<PLOVA_LabelTTF>();
  std::vector<std::string> shown;
  for (const auto* label : letters) {
    // The balloon may hold labels that are hidden; exactly one must be visible, and it must be the
    // letter at the current number.
    if (label->isVisible()) shown.push_back(label->getString());
  }
  EXPECT_THAT(shown, ElementsAre(page.getLetters()[page.getCurrentNumber()]));
}

TEST_F(WordPictures, AFoundPictureFliesOffWhileItsWordIsSpoken) {
  auto& page = open(2, 3, 3, {{300, 200, kGround}, {1500, 200, kWater}, {1900, 500, kSky}});
  ASSERT_TRUE(game.waitUntil([&] { return page.isStepOpen(); }, 2));
  // Held from before the catch, since the wanted group may change once this one is found.
  const Special1Group& wanted = group(*wantedGroup(page));
  const std::string voice = asciiUpper(wanted.getParola()->getKey()) + "_en.mp3";
  // The group being disabled marks the catch, and the times below count from there: silence at
  // first, the word within 0.55 s, and the picture gone at 1.65 s.
  ASSERT_TRUE(game.waitUntil(
      [&] {
        catchWantedGroup(game, page);
        return !wanted.getGroupEnabled();
      },
      60));
  EXPECT_EQ(game.sounds.count(voice), 0);
  game.wait(0.55f);
  EXPECT_EQ(game.sounds.count(voice), 1);
  game.wait(1.1f);
  const Sprite& picture = *wanted.getPicture();
  EXPECT_EQ(picture.getOpacity(), 0);
  EXPECT_EQ(wanted.getLabel()->getOpacity(), 0);
  // It grows to one and a half times its size while fading, from 0.25 to 0.375.
  EXPECT_FLOAT_EQ(picture.getScale(), 1.5f * 0.25f);
  // The unscaled width times 0.25 gives the size before the flight, which measures the distance on
  // both axes. A picture 100 wide must end between 30 and 100 away, to the right and upwards, with
  // half a unit of tolerance.
  const float width = picture.getContentSize().width * 0.25f;
  for (const float away : {picture.getPositionX(), picture.getPositionY()}) {
    EXPECT_GE(away, 0.3f * width - 0.5f);
    EXPECT_LE(away, width + 0.5f);
  }
}

TEST_F(WordPictures, TheCharacterLeansTheWayItFlies) {
  auto& page = open(2, 3, 3, {{300, 200, kGround}, {1500, 200, kWater}, {1900, 500, kSky}});
  BruminoObject& mascot = *page.getMascot();
  ASSERT_TRUE(game.waitUntil([&] { return page.isStepOpen(); }, 2));
  const Vec2 middle = page.getscreenMiddle();
  for (const float side : {-1.f, 1.f}) {
    // The middle's x is half the screen's width, so the finger lands a fifth of the width to
    // either side: at 300 and 700 on a screen 1000 wide. Only the side changes, the height stays
    // that of the middle.
    game.press(middle + Vec2(side * 0.4f * middle.x, 0));
    game.wait(0.2f);
    // A positive rotation is clockwise, so flying to the right tips the character to the right.
    EXPECT_FLOAT_EQ(mascot.getRotation(), side > 0 ? 25 : -25);
    game.release();
  }
}

TEST_F(WordPictures, NumbersBeyondTheLettersAreNeverAskedFor) {
  // Ten numbers are drawn for a dictionary of three letters.
  auto& page = open(9, 6, 10,
                    {{300, 200, kGround},
                     {700, 200, kGround},
                     {1100, 200, kGround},
                     {1500, 200, kWater},
                     {1900, 500, kSky},
                     {2300, 200, kGround}});
  // Tags are places in the list of letters, so with three letters only 0, 1 and 2 may occur.
  for (const auto& each : page.getEsploraGroups()) EXPECT_LT(each->getTag(), 3);
  EXPECT_THAT(page.getEsploraGroups(), SizeIs(6));
  const std::vector<int> asked = playToTheEnd(page);
  // Ten steps are asked for, yet each letter comes just once and the game ends after three.
  EXPECT_THAT(asked, UnorderedElementsAre(0, 1, 2)) << "the game ends when no letter is left";
  EXPECT_TRUE(game.waitUntil([&] { return !game.page<Special1Page>(); }, 60)) << "and leads on";
}

/// A window and a seed, which picks the words and so the places they take.
struct FirstSight {
  Size window;
  std::uint32_t seed;
};

// Uses the pack's own landscape instead of the fixture's, as it is the real places that must keep
// clear of the character.
class WordPicturesAtFirstSight : public TestWithParam<FirstSight> {};

// The character and its balloon hover in the middle of the window, above the groups, until the child first
// flies it: no picture and no letter of the pack's meadow may start behind them, whatever the window's shape.
TEST_P(WordPicturesAtFirstSight, NoPictureStartsBehindTheCharacter) {
  Game game({.size = GetParam().window, .seed = GetParam().seed});
  auto& page = game.open<Special1Page>("ABC", kKey);
  ASSERT_TRUE(game.waitUntil([&] { return page.isStepOpen(); }));
  const Node& fox = *page.getMascot()->getSkeleton();
  const Node& balloon = *page.getNumberBalloon();
  // All that it and its balloon cover while they bob up and down once.
  Rect covered = fox.getWorldBoundingBox();
  // Widens the rectangle to the smallest one that holds both: a span from 100 to 200 joined with
  // one from 150 to 260 becomes 100 to 260. It never shrinks, so in the end it covers every
  // position passed.
  const auto cover = [&covered](const Rect& more) {
    const Vec2 low{std::min(covered.minX(), more.minX()), std::min(covered.minY(), more.minY())};
    const Vec2 high{std::max(covered.maxX(), more.maxX()), std::max(covered.maxY(), more.maxY())};
    covered = {low, {high.x - low.x, high.y - low.y}};
  };
  for (int frame = 0; frame < 150; ++frame) {
    game.step();
    cover(fox.getWorldBoundingBox());
    cover(balloon.getWorldBoundingBox());
  }
  // Guards the checks below, which an empty or tiny rectangle would pass without proving anything.
  ASSERT_GT(covered.size.height, 0.2f * GetParam().window.height);
  for (const auto& shown : page.getEsploraGroups()) {
    const auto& one = dynamic_cast<const Special1Group&>(*shown);
    // A group without a picture, or no longer attached to the page, shows nothing that could be
    // hidden.
    if (!one.getPicture() || !one.getParent()) continue;
    EXPECT_FALSE(one.getPicture()->getWorldBoundingBox().intersects(covered)) << one.getParola()->getKey();
    EXPECT_FALSE(one.getLabel()->getWorldBoundingBox().intersects(covered)) << one.getParola()->getKey();
  }
}

// The seed is part of the test's name because two cases may share a window, and names within a
// suite must differ: the first two are 1024x768_1 and 1024x768_2.
INSTANTIATE_TEST_SUITE_P(, WordPicturesAtFirstSight,
                         Values(FirstSight{{1024, 768}, 1}, FirstSight{{1024, 768}, 2},
                                FirstSight{{1280, 720}, 3}, FirstSight{{1560, 720}, 4},
                                FirstSight{{2560, 1080}, 5}, FirstSight{{2560, 1080}, 6}),
                         [](const auto& info) {
                           return fmt::format("{}x{}_{}", info.param.window.width, info.param.window.height,
                                              info.param.seed);
                         });

// The empty file makes BEE's picture unusable, so number 1 must be left out and the game must
// still reach its end with A and E. The file is also expected among the bad assets, so the letter
// does not vanish without a trace.
TEST_F(WordPictures, ALetterWhosePicturesAreUnusableIsNeverAskedFor) {
  game.addFixture("obj_bee.png", "");
  auto& page = open(2, 3, 3, {{300, 200, kGround}, {700, 200, kWater}, {1100, 500, kSky}});
  EXPECT_THAT(playToTheEnd(page), UnorderedElementsAre(0, 2));
  EXPECT_TRUE(game.waitUntil([&] { return !game.page<Special1Page>(); }, 60)) << "the game leads on";
  EXPECT_THAT(takeBadAssets(), Contains("obj_bee.png"));
}

}  // namespace
}  // namespace fennimo
