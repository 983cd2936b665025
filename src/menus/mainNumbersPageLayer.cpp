/*
 * Sets up the numbers' menu on GroupedMenu, with its mascots in four groups, and makes its
 * background a draggable map where the screen cannot show it whole.
 */
#include "menus/mainNumbersPageLayer.h"

#include "PLOVA/controls/PLOVA_Button.h"
#include "core/Layout.h"

namespace fennimo {
namespace {

// Each key from 1 to 16 belongs to exactly one of the groups below; a new row needs a place in one
// of them too.
constexpr MascotRow kMascots[] = {
    {1, "ESAGONO", "coccodrillo"}, {2, "QUADRATO", "criceto"},     {3, "TRIANGOLO", "gatto tigrato"},
    {4, "ESAGONO", "puzzola"},     {5, "QUADRATO", "barbagianni"}, {6, "ROMBO", "foca"},
    {7, "ESAGONO", "gufo"},        {8, "QUADRATO", "orso polare"}, {9, "QUADRATO", "corvo"},
    {10, "ROMBO", "pipistrello"},  {11, "CERCHIO", "pinguino"},    {12, "CERCHIO", "lucertola"},
    {13, "TRIANGOLO", "ratto"},    {14, "CERCHIO", "piccione"},    {15, "ROMBO", "gabbiano"},
    {16, "CERCHIO", "civetta"},
};

}  // namespace

// The groups are games, counting ("conta"), writing ("scrivi") and matching ("associa").
mainNumbersPageLayer::mainNumbersPageLayer()
    : GroupedMenu(kMascots, {{kEveryVariant, "main_img_games.png", {333, 688}, {9, 10, 12, 16}},
                             {kEveryVariant, "main_img_conta.png", {780, 745}, {6, 7, 8, 15}},
                             {kEveryVariant, "main_img_scrivi.png", {1354, 736}, {1, 2, 3, 11}},
                             {kEveryVariant, "main_img_associa.png", {1750, 652}, {4, 5, 13, 14}}}) {}

Node* mainNumbersPageLayer::addScenery() {
  Node* background = GroupedMenu::addScenery();
  // The pictures let touches through, so a drag that begins on one can still move the map.
  for (auto* picture : background->childrenOfType<PLOVA_Button>()) picture->setNotPassThrough(false);
  if (isExtraWideScreen()) return background;

  // With its lower left corner at the origin and its height filling the layer, the map runs past
  // the right edge, and dragging brings that part in.
  background->setAnchorPoint({0, 0});
  background->setPosition(0, 0);
  scaleToHeightPercent(*background, *this, 100);
  scrollMap(*background);
  return background;
}

void mainNumbersPageLayer::placeMascot(const RefPtr<BruminoObject>& mascot, int key, Vec2 position) {
  // On a background 2000 wide, a mascot at 900 is mirrored and one at 1000 or 1100 is not.
  const bool onTheLeft = position.x < sfondo_->getContentSize().width / 2;
  addMascotButton(mascot, key, *sfondo_, {.position = position, .scale = 0.1f, .mirrored = onTheLeft});
}

}  // namespace fennimo
