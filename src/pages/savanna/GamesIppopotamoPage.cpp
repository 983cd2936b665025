/*
 * Sets up a colour-by-dots game that the base class then plays. init() loads the theme,
 * background, thrower and celebration, and hands over the buttons, the layouts for tall and wide
 * screens and the options in one description built by mudGame(). The page keeps no state of its
 * own and overrides nothing but init().
 */
#include "pages/savanna/GamesIppopotamoPage.h"

namespace fennimo {
namespace {

/// A column at the background's right side, colour 1 on top, in the background's pixels.
constexpr Vec2 kJars[] = {{1560, 860}, {1560, 740}, {1560, 620}, {1560, 500},
                          {1560, 380}, {1560, 260}, {1560, 140}};

ColourByDotsPage::Game mudGame() {
  return {
      .pictures = "Game_Ippopotamo_img",
      .pictureCount = 7,
      .palette = "imageData_Savana.xml",
      .buttons = ColourByDotsPage::colourButtons("Game_Ippopotamo_btn_off{:02}.png",
                                                 "Game_Ippopotamo_btn_on{:02}.png", kJars),
      .tall = {.mascot = {0.88f, 0.14f}, .share = 0.9f, .picture = {0.4f, 0.5f}},
      .wide = {.mascot = {0.68f, 0.14f}, .share = 0.83f, .picture = {0.45f, 0.5f}},
      .toss = {.thrown = "Game_Ippopotamo_palla_fango.png", .burst = "Game_Ippopotamo_splash.png"},
      .voices = false,
      .showDots = true,
      .labels = false,
  };
}

}  // namespace

bool GamesIppopotamoPage::init() {
  if (!ColourByDotsPage::init()) return false;
  playTheme("maintheme_1.mp3");
  enableSingleTouch();
  loadSfondo("Game_Ippopotamo_bg.jpg");
  // The mud ball's picture is named here for the thrower and again as `thrown` in mudGame(), so a
  // new ball has to be named in both places.
  addThrower(makeMascot("skin_QUADRATO_Savana.skel", "skin_QUADRATO_Savana.atlas", "ippopotamo"),
             "Game_Ippopotamo_palla_fango.png");
  addCelebration({.pictures = balloonSet("stelle", 5),
                  .modality = BalloonsModality::Rising,
                  .balloonScale = 0.26f,
                  .explosionScale = 0.2f,
                  .timeSpeed = 0.6f});
  setup(mudGame());
  trackScreen("GamesIppopotamo Savana");
  return true;
}

}  // namespace fennimo
