/*
 * Runs a menu on a wide scrolling map where mascots stroll about and food can be carried to them.
 * The scenery step creates the map and the food, which the mascots, the walks and the touch
 * handlers all rely on. Walking is a fixed number of endless chains: each picks a standing mascot,
 * moves it, lets it rest and then starts over. Touches are offered to the food first, and reach
 * the ordinary menu handling only when no food takes them.
 */
#include "menus/LandscapeMenu.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/Layout.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "menus/MapProp.h"
#include "menus/MenuLayout.h"
#include "menus/Scenery.h"

namespace fennimo {
namespace {

/// Map objects of this category and above are animated props; those below are food.
constexpr int kFirstPropCategory = 100;
/// How many mascots may be on the move at once.
constexpr int kWalkers = 6;
/// Map heights a second.
constexpr float kWalkingSpeed = 0.05f;

// The size is drawn first and the sign after it, so eitherWay(0.05, 0.15) never lands between
// -0.05 and 0.05 and a stroll always goes somewhere.
float eitherWay(float from, float to) { return randomBetween(from, to) * (randomBool() ? 1 : -1); }

}  // namespace

LandscapeMenu::LandscapeMenu(std::string pictures, MascotTable mascots, float facePause)
    : WorldMenu({.mascotsSleep = false,
                 .popsIn = false,
                 .facePause = facePause,
                 .otherGames = OtherGames::ByScreenHeight}),
      pictures_(std::move(pictures)),
      mascotTable_(mascots) {}

Node* LandscapeMenu::addScenery() {
  sfondo_ = addMap(*this, {pictures_ + "bg01.jpg", pictures_ + "bg02.jpg", pictures_ + "bg03.jpg"});
  // sfondo_ has to be set before the props and map objects are added, since both are placed on it.
  scrollMap(*sfondo_);
  addProps(sfondo_->getContentSize());
  addMapObjects();
  return sfondo_;
}

void LandscapeMenu::addProp(std::string_view name, Vec2 position, Vec2 anchor, int z) {
  addSprite(*sfondo_, fmt::format("{}{}.png", pictures_, name), position, z, anchor);
}

void LandscapeMenu::addMapObjects() {
  modelPackConfigMainObjects model;
  model.loadConfiguration();
  // Created before the loop, which hands each food place to it.
  food_.emplace(*this, *sfondo_, model.objects);
  for (const configMainObjectPosition& place : model.positions) {
    if (place.cat >= kFirstPropCategory) {
      createMainAnimation(model.objects, place);
    } else {
      food_->createMainObj(place);
    }
  }
}

void LandscapeMenu::createMainAnimation(const std::vector<configMainObject>& objects,
                                        const configMainObjectPosition& place) {
  // Takes the first object of the category; a place whose category has no object is skipped.
  const auto object = std::ranges::find(objects, place.cat, &configMainObject::cat);
  if (object == objects.end()) return;
  if (Node* prop = sfondo_->addChild(create<MapProp>(object->file), place.zorder, place.cat))
    prop->setPosition(place.posX, place.posY);
}

void LandscapeMenu::stesuraBottoni() {
  for (const auto& record : loadButtonPositions("1")) {
    const MascotRow* row = findMascot(mascotTable_, record.key);
    if (!row) continue;
    addMascotButton(makeMascot(*row, worldName()), record.key, *sfondo_, spotOnMap(record.position, 0.13f));
    // Keeps the recorded place as the centre of later strolls; on a repeated key emplace keeps the
    // first one.
    homes_.emplace(record.key, record.position);
  }
  // Starts six separate chains at random moments, so the mascots don't all set off together.
  for (int walker = 0; walker < kWalkers; ++walker)
    runAfter(randomBetween(0.5f, 5), [this] { runWalkAnimationBrum(); });
}

void LandscapeMenu::menuButtonRelease(int key) {
  // Food that is lifted from a mascot's feet to its mouth is no tap on the mascot.
  if (!food_->isCarried()) WorldMenu::menuButtonRelease(key);
}

/// Sends one mascot for a stroll; when that one has rested, another goes.
void LandscapeMenu::runWalkAnimationBrum() {
  const auto walkAgain = [this] { runWalkAnimationBrum(); };
  std::vector<BruminoObject*> standing;
  for (const auto& mascot : mascots_) {
    // A mascot that walks or rests still has its sequence running, so two chains don't pick the
    // same one.
    if (mascot->getNumberOfRunningActions() == 0) standing.push_back(mascot);
  }
  const float speed = kWalkingSpeed * sfondo_->getContentSize().height;
  // With nobody free the chain tries again in a second instead of ending. The speed test also
  // avoids a division by zero on a map without height.
  if (standing.empty() || speed <= 0) return runAfter(1, walkAgain);

  BruminoObject* mascot = randomOf(standing);
  // The target is taken around the home and not the present place, so repeated strolls don't carry
  // a mascot away.
  const Vec2 target = spotNear(homes_[mascot->getTag()]);
  mascot->startWalking();
  mascot->setMirrored(target.x > mascot->getPositionX());
  // Time is distance over speed: on a map 1000 high the speed is 50, so 150 units take 3 seconds.
  // The walk stops before the rest, and walkAgain comes last to keep the number of chains
  // constant.
  mascot->runAction(sequence(moveTo(distance(mascot->getPosition(), target) / speed, target),
                             call([mascot] { mascot->stopWalking(); }), delay(randomBetween(0.5f, 4)),
                             call(walkAgain)));
}

Vec2 LandscapeMenu::spotNear(Vec2 home) const {
  const Size map = sfondo_->getContentSize();
  const float x = home.x + map.height * eitherWay(0.05f, 0.15f);
  const float y = home.y + map.height * eitherWay(0.01f, 0.03f);
  // Only x is held inside the map. On a map 4000 wide and 1000 high, home x 100 with a step of
  // -120 gives -20, which becomes 160.
  return {std::clamp(x, 0.04f * map.width, 0.96f * map.width), y};
}

bool LandscapeMenu::onTouchBegan(const Touch& touch) {
  // The order matters: once food is picked up, the base class is not told of the touch at all.
  return food_->pickUp(touch) || WorldMenu::onTouchBegan(touch);
}

void LandscapeMenu::onTouchMoved(const Touch& touch) {
  if (food_->isCarried()) {
    food_->follow(touch);
  } else {
    WorldMenu::onTouchMoved(touch);
  }
}

void LandscapeMenu::onTouchEnded(const Touch& touch) {
  // Only the finger that carries the food can drop it. If another finger is lifted meanwhile, the
  // food stays held and the base class doesn't see that end.
  if (food_->isCarriedBy(touch)) food_->drop(mascots_);
  if (!food_->isCarried()) WorldMenu::onTouchEnded(touch);
}

}  // namespace fennimo
