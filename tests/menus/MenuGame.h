#pragma once

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "menus/WorldMenu.h"
#include "menus/mainPageLayer.h"
#include "support/Game.h"

namespace fennimo {

/// The real hub and menus, with a blank page in place of every game.
class MenuGame : public Game {
 public:
  explicit MenuGame(Size size = {1280, 720});

  GameManager& manager = GameManager::sharedInstance();

  mainPageLayer& openHub() { return open<mainPageLayer>(GameManager::kHubName); }
  /// Opens a world's menu as on any visit but the first of a run, when the mascots would pop in.
  WorldMenu& openMenu(const std::string& world);
  WorldMenu& menu() const { return *page<WorldMenu>(); }

  /// Waits until another page has taken over and takes input; false if none does.
  bool waitForNextPage();
  /// Whether the page on stage is still there once a curtain would have closed.
  bool staysOnPage();
  /// The scene type of the blank page on stage, or -1.
  int launched() const;

  /// Drags from `from` by `dx` and holds still before letting go, so that nothing glides on.
  void pull(Vec2 from, float dx);
  /// The newest sprite on stage that was made from `picture`, if it is visible; else null.
  Node* shown(const std::string& picture) const;
};

/// What a finger can hit of a button, in window pixels.
Rect touchBox(const Node& button);

/// Drags the map from `from` by `dx` and holds still before letting go, so that nothing glides on.
void pull(Stage& stage, Vec2 from, float dx);
/// What takes a tap in a menu: all visible controls, and the skeletons that are mascots.
std::vector<Node*> controlsOf(WorldMenu& menu);
/// The first button of each key.
std::map<int, Node*> buttonsOf(WorldMenu& menu);
/// Whether nearly all of the button is on the screen.
bool isInView(const Node& button);
/// Whether a tap on the button's middle would hit no other key's.
bool isClear(WorldMenu& menu, const Node& button);
/// Drags the menu's map until the button is in view, as a child would.
void dragIntoView(Stage& stage, const Node& button);

/// A layout file of the given `<key>` elements.
std::string buttonFile(const std::string& keys);
std::string buttonAt(int key, int x, int y);

}  // namespace fennimo
