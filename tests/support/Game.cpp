#include "support/Game.h"

#include <algorithm>
#include <cstdlib>
#include <pugixml.hpp>

#include "PLOVA/promo/PLOVA_AdvManager.h"
#include "app/GameApplication.h"
#include "app/SceneTable.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"

namespace fennimo {
namespace {

void switchAnalyticsOn() {
  pugi::xml_document configuration;
  configuration.load_string("<listConfigRoot><configTrackVolume>100</configTrackVolume></listConfigRoot>");
  PLOVA_AdvManager::sharedInstance().onHttpRequestConfigCompleted(&configuration);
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
