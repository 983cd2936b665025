/*
 * Builds a colouring game on ColourByDotsPage, which does the playing. crowGame() gathers the
 * pictures, the bucket places and a layout each for tall and wide windows, and init() hands them
 * to setup() only after the background, the thrower and the celebration have been added.
 */
#include "pages/numbers/GamesCorvoPage.h"

namespace fennimo {
namespace {

// Each bucket's point is paired with two button pictures, the second with the suffix "_on"; the
// same balloon picture serves the toss here and the thrower in init().
ColourByDotsPage::Game crowGame() {
  // The buckets of the row, from the top.
  constexpr Vec2 kBuckets[] = {{95, 725}, {99, 605}, {91, 488}, {106, 354}, {95, 234}, {100, 90}};
  return {
      .pictures = "games_corvo_img",
      .palette = "imageData.xml",
      .frame = "games_corvo_secchielli.png",
      .buttons =
          ColourByDotsPage::colourButtons("games_corvo_btn_{}.png", "games_corvo_btn_{}_on.png", kBuckets),
      .tall = {.mascot = {0.74f, 0.14f}, .frame = {0.84f, 0.5f}, .share = 0.9f, .picture = {0.4f, 0.5f}},
      .wide = {.mascot = {0.68f, 0.14f}, .frame = {0.77f, 0.5f}, .share = 0.83f, .picture = {0.45f, 0.5f}},
      .toss = {.thrown = "games_corvo_gavettone.png", .burst = "games_corvo_splash.png"},
  };
}

}  // namespace

bool GamesCorvoPage::init() {
  if (!ColourByDotsPage::init()) return false;
  playTheme("maintheme_4.mp3");
  enableSingleTouch();
  loadSfondo("games_corvo_bg.jpg");
  addThrower(makeMascot("skin_QUADRATO_Numbers.skel", "skin_QUADRATO_Numbers.atlas", "corvo"),
             "games_corvo_gavettone.png");
  addCelebration({.pictures = balloonSet("balloons_", 6),
                  .modality = BalloonsModality::Rising,
                  .balloonScale = 0.3f,
                  .explosionScale = 0.2f,
                  .timeSpeed = 0.6f});
  setup(crowGame());
  trackScreen("GamesCorvo Numbers");
  return true;
}

}  // namespace fennimo
