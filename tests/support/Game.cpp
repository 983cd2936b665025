#include "support/Game.h"

#include <algorithm>
#include <cstdlib>
#include <pugixml.hpp>

#include "PLOVA/host/StoreKeys.h"
#include "PLOVA/promo/PLOVA_AdvManager.h"
#include "app/GameApplication.h"
#include "app/SceneTable.h"
#include "core/dictionary/DizionarioObj.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"

namespace fennimo {
namespace {

void switchAnalyticsOn() {
  pugi::xml_document configuration;
  configuration.load_string("<listConfigRoot><configTrackVolume>100</configTrackVolume></listConfigRoot>");
  PLOVA_AdvManager::sharedInstance().onHttpRequestConfigCompleted(&configuration);
}

/// Whether the sequence just drawn holds the current key, without moving on in it.
bool sequenceHoldsKey(GameManager& manager) {
  const int key = manager.getKey();
  bool holds = false;
  while (!holds && manager.getIdNextSequenceScene() != manager.getMainScene()) {
    manager.gotoIdNextSequenceScene();
    holds = manager.getKey() == key;
  }
  manager.setKey(key);
  return holds;
}

/// What the letters menu does for the current key, with that game as the last of its sequence. The letter is
/// `wanted`, or else one that has a word for the game, or whose writing games it is.
void chooseLetter(const std::string& wanted) {
  constexpr int kLastWritingGame = 5, kLastGameOfALetter = 15, kDraws = 8;
  auto& manager = GameManager::sharedInstance();
  auto& dictionary = DizionarioObj::sharedInstance();
  store().set(keys::kSequenceScenesTestEnabled, 1);
  dictionary.loadConfiguration();

  std::vector<const LetteraObj*> letters;
  for (const LetteraObj& letter : dictionary.getList_LettereObj()) {
    if (wanted.empty() || letter.getLettera() == wanted) letters.push_back(&letter);
  }
  engine::shuffle(letters);
  const auto draw = [&] {
    if (manager.getKey() > kLastGameOfALetter) return;
    // A round letter has one of two second writing games, drawn anew with each sequence.
    for (int round = 0; round < kDraws; ++round) {
      for (const LetteraObj* letter : letters) {
        manager.createSequenceScenes(letter);
        if (manager.getParolaGioco3() || (manager.getKey() <= kLastWritingGame && sequenceHoldsKey(manager)))
          return;
      }
    }
  };
  draw();
  manager.resetSequenceScene();
}

}  // namespace

Game::Game(const Options& options) : Stage(options), application_(std::make_unique<GameApplication>()) {
  GameManager::sharedInstance().setPages(sceneTable());
  switchAnalyticsOn();
}

// The pages go while their host is still there.
Game::~Game() { Director::instance().shutDown(); }

void Game::launch() {
  application_->onLaunch();
  step();
}

void Game::enter(const std::string& world, int key) {
  auto& manager = GameManager::sharedInstance();
  manager.setGameName(world);
  manager.setKey(key);
  if (world == "ABC" && key != 0) chooseLetter(letter);
  endsBeforeEntry_ = endsReported();
  Director::instance().replaceScene(
      manager.getScene(key ? manager.getSceneByKey(key) : manager.getMainScene(), true));
  step();
}

PLOVA_PageLayer* Game::currentPage() {
  const Scene* scene = Director::instance().getRunningScene();
  return scene && !scene->getChildren().empty()
             ? dynamic_cast<PLOVA_PageLayer*>(scene->getChildren()[0].get())
             : nullptr;
}

void Game::wrongPage() {
  logLine("the page on stage is not the one expected");
  std::abort();
}

bool Game::isShowing(int sceneType) const {
  const auto* row = GameManager::sharedInstance().findPage(sceneType);
  const PLOVA_PageLayer* shown = page();
  return row && shown && typeid(*shown) == *row->classInfo;
}

bool Game::waitForInput() {
  return waitUntil(
      [] { return EventDispatcher::instance().isEnabled() && !Director::instance().isInTransition(); });
}

int Game::endsReported() const {
  return std::ranges::count_if(host.events(),
                               [](const std::string& event) { return event.starts_with("PuzzleEnd "); });
}

void Game::goToBackground() { application_->onEnterBackground(); }

void Game::comeToForeground() { application_->onEnterForeground(); }

}  // namespace fennimo
