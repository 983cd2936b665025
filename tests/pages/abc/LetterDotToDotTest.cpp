// The initial-letter dot to dot: the word's picture drawn by joining dots that carry the letter.

#include <gmock/gmock.h>

#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "pages/abc/Iniziale1Page.h"
#include "players/Playthrough.h"
#include "players/TracingPlayer.h"

namespace fennimo {
namespace {

using namespace testing;

// Checks that the dot to dot finds the drawing that belongs to the letter's word, puts the letter
// on its dots and reveals the picture at the end. The lookup is tested alone on a short list of
// paths; the other tests open the page under key 6 and compare its picture with the word held by
// GameManager, which is set only after the page has been entered with a letter.
TEST(DotToDot, FindsTheWordsPictureWhateverItsCaseAndSkipsShortNames) {
  const std::vector<configLineePercorso> paths = {{.id = 1, .premio = "o.png"},
                                                  {.id = 2, .premio = "obj_gatto.png"},
                                                  {.id = 3, .premio = "OBJ_Mela.PNG"}};
  // MELA must find OBJ_Mela.PNG whatever the case on either side. O must not find o.png, whose
  // five characters are fewer than "obj_" and ".png" take together. An id of -1 means no path.
  const struct {
    std::string key;
    int id;
  } cases[] = {{"MELA", 3}, {"mela", 3}, {"GATTO", 2}, {"CANE", -1}, {"", -1}, {"O", -1}};
  for (const auto& [key, id] : cases) EXPECT_EQ(Iniziale1Page::percorsoOfWord(paths, key), id) << key;
}

std::string pictureOf(const std::string& key) {
  std::string picture = "obj_" + key + ".png";
  // The characters go in as unsigned char because tolower is undefined for negative values.
  std::ranges::transform(picture, picture.begin(), [](unsigned char c) { return std::tolower(c); });
  return picture;
}

TEST(DotToDot, DrawsTheAnimalOfEveryLetterThatHasOne) {
  Game game;
  int drawn = 0;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    game.letter = letter;
    game.enter("ABC", 6);
    const ParolaObj* word = GameManager::sharedInstance().getParolaGioco3();
    if (!word) continue;
    ASSERT_TRUE(game.waitForInput());
    const auto* page = game.page<Iniziale1Page>();
    ASSERT_NE(page, nullptr) << letter;
    EXPECT_EQ(page->getSprPremio()->getFileName(), pictureOf(word->getKey())) << letter;
    EXPECT_EQ(playThrough(game, {"ABC", 6, scenes::kIniziale1}), "") << letter;
    ++drawn;
  }
  // Letters without a word are skipped above, so this lower limit keeps the test from passing with
  // hardly a picture drawn.
  EXPECT_GE(drawn, 20);
  EXPECT_THAT(takeBadAssets(), IsEmpty());
}

TEST(DotToDot, DrawsTheWordsPictureWithTheLetterOnEachDot) {
  Game game;
  game.letter = "L";
  auto& page = game.open<Iniziale1Page>("ABC", 6);
  EXPECT_EQ(page.getSprPremio()->getFileName(),
            pictureOf(GameManager::sharedInstance().getParolaGioco3()->getKey()));

  // The outline closes near its first dot, which it does not draw again.
  ASSERT_EQ(page.getTratti().size(), 1u);
  EXPECT_EQ(page.getDots().size(), page.getRoute().size() - 1);
  for (const auto& dot : page.getDots()) {
    const auto* label = dynamic_cast<const Label*>(dot->getChildren().front().get());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "L");
  }

  game.wait(3);
  traceChain(game, page);
  // One sound per dot: a route of 12 points has 11 dots and so 11 sounds.
  EXPECT_EQ(game.sounds.count("LET_L_FON_en"), static_cast<int>(page.getRoute().size() - 1));
  game.wait(0.6f);
  EXPECT_EQ(page.getSprPremio()->getOpacity(), 255);
  for (const auto& dot : page.getDots()) EXPECT_EQ(dot->getOpacity(), 0);
}

}  // namespace
}  // namespace fennimo
