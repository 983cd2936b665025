#pragma once

#include <memory>
#include <string>

#include "PLOVA/layers/PLOVA_PageLayer.h"
#include "support/RecordingHost.h"
#include "support/SoundLog.h"
#include "support/Stage.h"

namespace fennimo {

class GameApplication;

/// The real game on a `Stage`, with its host calls and sounds recorded and analytics switched on.
class Game : public Stage {
 public:
  Game() : Game(Options{}) {}
  explicit Game(const Options& options);
  ~Game() override;

  RecordingHost host;
  SoundLog sounds;
  /// The letter with which `enter` opens a game of the letters world. Empty leaves it to the seed.
  std::string letter;

  /// Starts the application as the host would: the splash comes up.
  void launch();
  /// Puts the game `key` of `world` on stage as its menu would, without waiting for the curtain. Key 0 is
  /// the world's menu, and the world "Fennimo" the hub.
  void enter(const std::string& world, int key);
  /// Enters a screen and waits until it takes input. Aborts unless its page is a `Page`.
  template <class Page = PLOVA_PageLayer>
  Page& open(const std::string& world, int key = 0) {
    enter(world, key);
    waitForInput();
    return *expected(page<Page>());
  }

  /// The page on stage, if it is a `Page`.
  template <class Page = PLOVA_PageLayer>
  Page* page() const {
    return dynamic_cast<Page*>(currentPage());
  }
  /// Whether the page on stage is the one that the scene table makes for `sceneType`.
  bool isShowing(int sceneType) const;
  /// Steps until no curtain or transition holds input back; false if that does not happen.
  bool waitForInput();
  /// Whether a game has reported its end since the last `enter`.
  bool hasReportedEnd() const { return endsReported() > endsBeforeEntry_; }
  /// How many times a game has reported its end since the game was made.
  int endsReported() const;

  void goToBackground();
  void comeToForeground();

 private:
  static PLOVA_PageLayer* currentPage();
  [[noreturn]] static void wrongPage();
  template <class Page>
  static Page* expected(Page* page) {
    if (!page) wrongPage();
    return page;
  }

  std::unique_ptr<GameApplication> application_;
  int endsBeforeEntry_ = 0;
};

}  // namespace fennimo
