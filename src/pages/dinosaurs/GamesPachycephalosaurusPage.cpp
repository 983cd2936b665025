/*
 * Sets up a colouring page whose mascot throws paint. The game's description, with its pots,
 * pictures and two layouts, is built apart and handed to setup. The bones are created early but
 * fitted last, because their scale and place come from the picture.
 */
#include "pages/dinosaurs/GamesPachycephalosaurusPage.h"

namespace fennimo {
namespace {

constexpr int kBoneZ = 6;

ColourByDotsPage::Game paintPotsGame() {
  // The pots on their ledges, from the bottom.
  constexpr Vec2 kPots[] = {{100, 90}, {95, 234}, {106, 354}, {91, 488}, {99, 605}, {95, 725}};
  // The wide layout draws the pots' frame inwards, from 0.84 to 0.77, and moves the picture right,
  // from 0.4 to 0.45.
  return {
      .pictures = "Game_Pachycephalosaurus_img",
      .palette = "imageData_Dinosaurs.xml",
      .frame = "Game_Pachycephalosaurus_secchielli.png",
      .buttons = ColourByDotsPage::colourButtons("Game_Pachycephalosaurus_secchiello{}.png",
                                                 "Game_Pachycephalosaurus_secchiello{}on.png", kPots),
      .tall = {.mascot = {0.74f, 0.14f}, .frame = {0.84f, 0.5f}, .share = 0.9f, .picture = {0.4f, 0.5f}},
      .wide = {.mascot = {0.68f, 0.14f}, .frame = {0.77f, 0.5f}, .share = 0.83f, .picture = {0.45f, 0.5f}},
      .toss = {.thrown = "Game_Pachycephalosaurus_colore.png", .burst = "Game_Pachycephalosaurus_splash.png"},
      .voices = false,
      .showDots = true,
      .labels = false,
  };
}

}  // namespace

bool GamesPachycephalosaurusPage::init() {
  if (!ColourByDotsPage::init()) return false;
  playTheme("maintheme_2.mp3");
  enableSingleTouch();
  loadSfondo("Game_Pachycephalosaurus_bg.jpg");
  // Both bones start at the origin, unscaled; frameWithBones places them.
  rightBone_ = addSprite(*this, "Game_Pachycephalosaurus_bg_osso_dx.png", {}, kBoneZ);
  leftBone_ = addSprite(*this, "Game_Pachycephalosaurus_bg_osso_sx.png", {}, kBoneZ);
  addThrower(makeMascot("skin_CERCHIO_Dinosaurs.skel", "skin_CERCHIO_Dinosaurs.atlas", "pachycephalosauro"),
             "Game_Pachycephalosaurus_colore.png");
  addCelebration({.pictures = balloonSet("stelle", 5),
                  .modality = BalloonsModality::Crossing,
                  .balloonScale = 0.26f,
                  .explosionScale = 0.2f,
                  .timeSpeed = 0.5f});
  setup(paintPotsGame());
  frameWithBones();
  trackScreen("GamesPachycephalosaurus Dinosaurs");
  return true;
}

// Works once, from the picture as it stands: call it again if the picture moves or changes scale.
// Positions are copied unconverted, so picture and bones must share one coordinate space.
void GamesPachycephalosaurusPage::frameWithBones() {
  const Sprite& picture = getPicture().paper();
  // The bounding box already includes the scale. A box 600 wide at x 400 puts the bones at 100 and
  // 700.
  const float half = picture.getBoundingBox().size.width / 2;
  for (Sprite* bone : {leftBone_, rightBone_}) bone->setScale(picture.getScale());
  rightBone_->setPosition(picture.getPosition() + Vec2(half, 0));
  leftBone_->setPosition(picture.getPosition() - Vec2(half, 0));
}

}  // namespace fennimo
