#include "players/Playthrough.h"

#include "core/GameManager.h"
#include "engine/input/EventDispatcher.h"
#include "players/Player.h"

namespace fennimo {
namespace {

constexpr double kLongestGame = 600;
constexpr float kLongestCelebration = 60;
constexpr double kFreePlay = 10;
constexpr double kLongestWayHome = 60;

/// Lets `player` move until `done`, for at most `seconds`.
void playUntil(Game& game, const Player& player, PLOVA_PageLayer& page, double seconds,
               const std::function<bool()>& done) {
  const double deadline = game.seconds() + seconds;
  while (page.isRunning() && !done() && game.seconds() < deadline) {
    if (EventDispatcher::instance().isEnabled()) player.move(game, page);
    game.step();
  }
}

/// Presses the back key now and then until `arrived`: a page ignores it while it is busy.
bool backUntil(Game& game, const std::function<bool()>& arrived) {
  const double deadline = game.seconds() + kLongestWayHome;
  while (!arrived() && game.seconds() < deadline) {
    game.pressBack();
    if (game.waitUntil(arrived, 1.5f)) break;
  }
  return arrived();
}

/// Has the player of the page on stage play until `hasEnded`, and waits until the page has left: by itself
/// when its game leads on, else by the back key.
std::string finish(Game& game, const std::function<bool()>& hasEnded) {
  const RefPtr<PLOVA_PageLayer> page = game.page();
  const Player* player = page ? Player::of(*page) : nullptr;
  if (!player) return "no player can play this page";
  if (hasEnded()) return "the game ended before the first move";
  const auto hasLeft = [&] { return !page->isRunning(); };
  const Ending ending = player->ending(*page);

  playUntil(game, *player, *page, ending == Ending::None ? kFreePlay : kLongestGame, hasEnded);
  if (ending != Ending::None && !hasEnded()) return "the game did not end";
  if (ending == Ending::LeadsOn) {
    if (!game.waitUntil(hasLeft, kLongestCelebration)) return "the game did not lead on after its end";
  } else {
    if (game.waitUntil(hasLeft, kFreePlay)) return "the page left by itself";
    if (!backUntil(game, hasLeft)) return "the back key does not leave the page";
  }
  if (game.touchesOutsideWindow() > 0) return "the player had to touch outside the window";
  return "";
}

}  // namespace

std::string playThrough(Game& game, const Screen& screen) {
  if (!game.waitForInput()) return "the page never takes input";
  if (!screen.isGame()) return goBackToHub(game);
  if (!game.isShowing(screen.sceneType)) return "the page did not open";
  if (std::string fault = finish(game, [&] { return game.hasReportedEnd(); }); !fault.empty()) return fault;
  if (!game.isShowing(GameManager::sharedInstance().getMainScene())) return "the world's menu did not return";
  return game.waitForInput() ? "" : "the menu never takes input";
}

std::string playToTheNextPage(Game& game) {
  const int ends = game.endsReported();
  return finish(game, [&] { return game.endsReported() > ends; });
}

std::string goBackToHub(Game& game) {
  const bool home = backUntil(game, [&] { return game.isShowing(scenes::kHub); }) && game.waitForInput();
  return home ? "" : "the back key does not lead to the hub";
}

}  // namespace fennimo
