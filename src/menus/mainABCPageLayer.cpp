/*
 * Builds the letters' map and turns taps on its heroes, board and chicks into games. addScenery
 * makes the map and loads the dictionary first, because stesuraBottoni then stands the buttons on
 * sfondo_ and asks the dictionary for their characters. Taps on heroes and the board reach
 * menuButtonRelease with the button's tag as key, while chicks and balloons call
 * menuSpecialButtonRelease directly.
 */
#include "menus/mainABCPageLayer.h"

#include <fmt/format.h>

#include <algorithm>

#include "PLOVA/controls/PLOVA_TouchObject.h"
#include "PLOVA/host/StoreKeys.h"
#include "core/GameManager.h"
#include "core/Layout.h"
#include "core/dictionary/DizionarioObj.h"
#include "menus/MenuLayout.h"
#include "menus/Scenery.h"

namespace fennimo {
namespace {

/// The letters are the keys from 1 to this. A key is also the id of its character in the dictionary.
constexpr int kBoardKey = 31;

/// A chick ("pulcino") and its balloon ("palloncino") are named after what the balloon shows: binoculars,
/// tiles, a key, a puzzle.
struct Chick {
  int key;
  std::string_view name;
};

constexpr Chick kChicks[] = {{27, "binocolo"}, {28, "tasselli"}, {29, "chiave"}, {30, "puzzle"}};

/// Adds a picture that reports its taps and lets the map hear them too. Null when it is missing.
Node* addTappable(Node& parent, const std::string& picture, int key, Vec2 position, Vec2 anchor,
                  PLOVA_TouchObject::Handler onTap) {
  const auto object = create<PLOVA_TouchObject>(picture);
  if (!object) return nullptr;
  object->setAnchorPoint(anchor);
  object->setPosition(position);
  object->setNotPassThrough(false);
  object->setSelectorRelease(std::move(onTap));
  // The key doubles as the tag, which launchHandler passes on to menuButtonRelease.
  return parent.addChild(object, 0, key);
}

// A record without a "Type" counts as an ordinary hero.
bool isSpecial(const PLOVA_MenuButtonPosObj& record) {
  const auto type = record.parameters.find("Type");
  return type != record.parameters.end() && type->second == "special";
}

}  // namespace

// Faces come 5 to 10 seconds apart. The base starts no sequences, as menuButtonRelease here builds
// its own.
mainABCPageLayer::mainABCPageLayer()
    : WorldMenu({.popsIn = false,
                 .startsSequences = false,
                 .faces = Faces::Few,
                 .facePause = 5,
                 .otherGames = OtherGames::ByScreenHeight}) {}

Node* mainABCPageLayer::addScenery() {
  // The hub's init sets the same key back to 0, so the value 1 lasts until the child returns
  // there.
  store().set(keys::kSequenceScenesTestEnabled, 1);
  store().flush();
  GameManager::sharedInstance().resetSequenceScene();
  DizionarioObj::sharedInstance().loadConfiguration();

  Node* map = addMap(*this, {"Mainpage_ABC_bg01.jpg", "Mainpage_ABC_bg02.jpg", "Mainpage_ABC_bg03.jpg"});
  addSprite(*map, "Mainpage_cancello.png", {map->getContentSize().width, 442}, 2, {1, 0.5f});  // The gate.
  scrollMap(*map, {.pan = MapScroller::Pan::RightEndToLeft, .ignoresOtherFingers = true});
  return map;
}

void mainABCPageLayer::stesuraBottoni() {
  for (const auto& record : loadButtonPositions("1")) addHero(record);
  for (const auto& record : loadButtonPositions("Special")) addChick(record);
}

void mainABCPageLayer::addHero(const PLOVA_MenuButtonPosObj& record) {
  if (record.key == kBoardKey) {
    // There is no return after the board: key 31 goes on to get its mascot as well, so the two
    // share a key and either one opens the game.
    addTappable(*sfondo_, "Mainpage_alfabeto.png", record.key, record.position, {0, 0}, launchHandler());
  } else if (record.key < 1 || record.key > DizionarioObj::kLastLetterCharacter) {
    return;
  }

  const auto mascot = DizionarioObj::createBrumino(record.key, "_Main");
  // The bone is given in the skeleton's own units, hence the scale: with the record at (100, 200),
  // the root at (10, -50) and a scale of 0.5, the feet are at (105, 175).
  const Vec2 feet = record.position + mascot->getSkeleton()->bonePosition("root") * record.scalatura;
  addMascotButton(mascot, record.key, *sfondo_, spotOnMap(record.position, record.scalatura));
  if (!isSpecial(record)) return;

  addSprite(*sfondo_, "Mainpage_pimbo_ombra.png", feet);
  Node* hitArea =
      addTappable(*sfondo_, "empty.png", record.key, record.position, {1, 0.35f}, launchHandler());
  if (!hitArea) return;
  // Its size counts in the map's units: left to grow with a tall window, it would cover the neighbours.
  const float height = std::min(getScreenSize().height, sfondo_->getContentSize().height);
  // On a map 1000 high in a window 1200 high, the smaller value counts and the area becomes 180
  // units high.
  hitArea->setScale(0.18f * height / hitArea->getContentSize().height);
}

void mainABCPageLayer::addChick(const PLOVA_MenuButtonPosObj& record) {
  const auto row = std::ranges::find(kChicks, record.key, &Chick::key);
  if (row == std::end(kChicks)) return;
  // The key is captured by value because the record belongs to the loop in stesuraBottoni and is
  // gone when the tap comes.
  const auto onTap = [this, key = record.key] { menuSpecialButtonRelease(key); };
  Node* chick = addTappable(*sfondo_, fmt::format("Mainpage_pulcino_{}.png", row->name), record.key,
                            record.position, {0.5f, 0.5f}, onTap);
  if (!chick) return;
  // The balloon is a child of the chick, so its place is a share of the chick's size: a tenth of
  // the width, three tenths of the height.
  addTappable(*chick, fmt::format("Mainpage_palloncino_{}.png", row->name), record.key,
              pointInContent(*chick, 0.1f, 0.3f), {0.5f, 0}, onTap);
  addSprite(*chick, "Mainpage_pulcino_ombra.png", pointInContent(*chick, 0.5f, 0), -1);
}

void mainABCPageLayer::menuButtonRelease(int key) {
  if (key == kBoardKey) return WorldMenu::menuButtonRelease(key);
  const LetteraObj* letter = DizionarioObj::sharedInstance().getLetteraPimbo(key);
  if (!letter || !mayLaunch()) return;

  noteVisit(key);
  auto& game = GameManager::sharedInstance();
  // The sequence must exist before its next scene is asked for, and that scene is where the menu
  // leaves to.
  game.createSequenceScenes(letter);
  leaveFor(game.gotoIdNextSequenceScene());
}

void mainABCPageLayer::menuSpecialButtonRelease(int key) {
  // A chick is no mascot that could wake, so no visit is noted.
  if (mayLaunch()) launchGame(key);
}

}  // namespace fennimo
