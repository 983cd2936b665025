#include "core/GameManager.h"

#include <algorithm>
#include <numeric>

#include "PLOVA/host/StoreKeys.h"
#include "PLOVA/layers/PLOVA_PageLayer.h"
#include "PLOVA/promo/PLOVA_AdvManager.h"
#include "core/World.h"
#include "core/data/Steps.h"
#include "engine/base/Immortal.h"
#include "engine/base/Random.h"

namespace fennimo {
namespace {

/// Sequences draw from the keys 1 to this in every world.
constexpr int kSequenceKeys = 32;

}  // namespace

GameManager& GameManager::sharedInstance() { return immortal<GameManager>(); }

void GameManager::addToListFounded(int key) {
  if (!contains(listFounded_, key)) listFounded_.push_back(key);
}

const GameManager::Page* GameManager::findPage(int sceneType) const {
  const auto page = std::ranges::find(pages_, sceneType, &Page::type);
  return page == pages_.end() ? nullptr : &*page;
}

RefPtr<Scene> GameManager::getScene(int sceneType, bool animateOnEnter) {
  if (sceneType < scenes::kHub || sceneType > scenes::kTasseloSecondBucket) return nullptr;
  for (int type : {sceneType, getMainScene(), kHubScene}) {
    const Page* row = findPage(type);
    if (const auto page = row ? row->create() : nullptr) {
      page->setEnablePageLayerAnimationOnEnter(animateOnEnter);
      return create<Scene>(page);
    }
  }
  return create<Scene>();
}

int GameManager::getMainScene() const {
  const World* world = findWorld(gameName_);
  return world ? world->menu : scenes::kHub;
}

int GameManager::getSceneByKey(int key) const {
  const World* world = findWorld(gameName_);
  return world ? world->sceneOf(key) : scenes::kHub;
}

bool GameManager::isSequencePlayOn() { return store().get(keys::kSequenceScenesTestEnabled) == 1; }

void GameManager::createSequenceScenes(int excludedKey) {
  resetSequenceScene();
  sequence_.resize(kSequenceKeys);
  std::iota(sequence_.begin(), sequence_.end(), 1);
  std::erase(sequence_, excludedKey);
  engine::shuffle(sequence_);
  const int wanted = PLOVA_AdvManager::sharedInstance().getConfigSequenceCount();
  sequence_.resize(std::clamp<int>(wanted, 0, sequence_.size()));
}

int GameManager::gotoIdNextSequenceScene() {
  const int next = getIdNextSequenceScene();
  if (sequenceIndex_ < sequence_.size()) key_ = sequence_[sequenceIndex_++];
  return next;
}

int GameManager::getIdNextSequenceScene() const {
  return sequenceIndex_ < sequence_.size() ? getSceneByKey(sequence_[sequenceIndex_]) : getMainScene();
}

void GameManager::resetSequenceScene() {
  sequence_.clear();
  sequenceIndex_ = 0;
}

}  // namespace fennimo
