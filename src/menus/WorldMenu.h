#pragma once

#include <optional>
#include <vector>

#include "core/mascot/BruminoObject.h"
#include "menus/MapScroller.h"
#include "menus/MenuPage.h"

namespace fennimo {

/// The menu of a world: scenery, and on it a button for each game, whose tag is the game's key. Most buttons
/// are mascots, which sleep until their game has been opened.
class WorldMenu : public MenuPage {
 public:
  bool init() override;
  void onBtnBackClick() override { onBtnBackSubscriptionClick(); }

  // Only a menu with a scrolling map gets these.
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override { scroller_->onTouchMoved(touch); }
  void onTouchEnded(const Touch& touch) override { scroller_->onTouchEnded(touch); }
  void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }
  void update(float seconds) override { scroller_->update(seconds); }

  /// The background ("sfondo") or the map.
  Node& getSfondo() const { return *sfondo_; }
  /// The mascot buttons, in the order of the layout file.
  const std::vector<RefPtr<BruminoObject>>& getMascots() const { return mascots_; }

 protected:
  /// The faces that an awake mascot pulls by itself.
  enum class Faces { None, Few, All };
  /// The size and look of the hidden other-games button.
  enum class OtherGames { LikeScenery, ByScreenHeight, Wide };

  /// Where the menus differ.
  struct Traits {
    bool keepsMusic = false;      ///< Whatever plays goes on, unless this is the first menu since launch.
    bool mascotsSleep = true;     ///< Off: all are awake, and visits are not noted.
    bool popsIn = true;           ///< The mascots pop up one by one if this is the first menu since launch.
    bool startsSequences = true;  ///< A launched game may be followed by others.
    Faces faces = Faces::All;
    float facePause = 3;  ///< Seconds between two faces: from this to twice as long.
    OtherGames otherGames = OtherGames::LikeScenery;
  };

  explicit WorldMenu(const Traits& traits) : traits_(traits) {}

  /// Adds the background or the map, with all that stands on it but the buttons, and returns it.
  virtual Node* addScenery() = 0;
  /// Lays out the buttons ("stesura bottoni") as the menu enters.
  virtual void stesuraBottoni() = 0;
  void animationIn() override;
  /// A tap on the button of `key`.
  virtual void menuButtonRelease(int key);

  // For `addScenery`.

  /// The layout variant that the remote configuration has chosen, from 1.
  static int layoutVariant();
  /// The open world's background picture in that variant.
  static std::string backgroundName(int variant);
  /// Lets the child drag `map` sideways.
  void scrollMap(Node& map, const MapScroller::Options& options = {});

  // For `stesuraBottoni`.

  struct Spot {
    Vec2 position;
    float scale = 1;
    bool mirrored = false;
    int z = 1;
  };
  /// On a map seen in depth: the mascot faces the middle, and the lower it stands the further in front it is.
  Spot spotOnMap(Vec2 position, float scale) const;
  /// Makes `mascot` the button of `key`, awake or asleep, on `parent`.
  void addMascotButton(const RefPtr<BruminoObject>& mascot, int key, Node& parent, const Spot& spot);
  /// What a button calls when it is tapped: `menuButtonRelease` with its tag.
  std::function<void(Node*)> launchHandler();

  // The steps of `menuButtonRelease`, for a menu that has its own.

  /// False when the touch was a drag of the map, or the menu is already leaving.
  bool mayLaunch() const;
  /// Wakes the mascot of `key`, if this is the first visit to its game.
  void noteVisit(int key);
  /// Leaves for the game of `key`.
  void launchGame(int key);
  /// Leaves for a page, from which the child will return to the same stretch of the map.
  void leaveFor(int sceneType);

  static const std::string& worldName();
  bool isAwake(int key) const;
  /// The first mascot button of `key`, or null.
  BruminoObject* mascotOf(int key) const;
  /// Seconds from entering until mascot `index` pops up.
  static float popInDelay(std::size_t index) { return 0.8f + 0.15f * index; }

  RefPtr<Node> sfondo_;
  std::vector<RefPtr<BruminoObject>> mascots_;

 private:
  void addOtherGamesButton();
  void popIn();
  void randomAnimationForRandomBrum();
  BruminoInput drawFace(bool awake) const;

  Traits traits_;
  std::optional<MapScroller> scroller_;
  BruminoInput lastFace_ = INPUT_NONE;
};

}  // namespace fennimo
