#include "pages/savanna/RunnerSavanaPage.h"

#include "engine/base/Random.h"

namespace fennimo {

bool RunnerSavanaPage::init() {
  if (!MascotRunnerPage::init()) return false;
  addRunningMascot(0.08f);
  paintEggs();
  trackScreen("Runner Savana");
  return true;
}

void RunnerSavanaPage::paintEggs() {
  for (const auto& thing : getFrontLayer()->getChildren()) {
    if (thing->getTag() != kCoinTag) continue;
    const int number = randomBelow(kEggPictures) + 1;
    static_cast<Sprite&>(*thing).setPicture("Game_run_uovo0" + std::to_string(number) + ".png");
  }
}

/// The egg stays behind, hidden, and a copy of it hops up, spins and fades away.
void RunnerSavanaPage::onCoinBeginContactEvent(Node* coin) {
  coin->setVisible(false);
  Node& track = *getFrontLayer();
  Sprite* copy = addSprite(track, static_cast<Sprite&>(*coin).getFileName(), coin->getPosition());
  copy->setScale(coin->getScale());
  const Vec2 landing = coin->getPosition() - Vec2{0, 0.5f * coin->getBoundingBox().size.height};
  copy->runAction(sequence(jumpTo(1, landing, 0.25f * track.getContentSize().height, 1), removeSelf()));
  copy->runAction(sequence(delay(0.8f), fadeTo(0.2f, 0)));
  copy->runAction(repeatForever(rotateBy(0.5f, -360)));
  playSound("coin.mp3");
}

/// The lion is knocked up and away to the right, and the whole scene jolts with its roar.
void RunnerSavanaPage::onObstacleBeginContactEvent(Node* obstacle) {
  hit(*obstacle);
  const Size size = obstacle->getBoundingBox().size;
  const Vec2 away = obstacle->getPosition() + Vec2{1.5f * size.width, -3 * size.height};
  obstacle->runAction(sequence(jumpTo(1, away, 2 * size.height, 1), hide()));
  playSound("Tiger_Roar.mp3");
}

}  // namespace fennimo
