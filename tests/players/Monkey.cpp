#include "players/Monkey.h"

#include "PLOVA/controls/PLOVA_Button.h"
#include "PLOVA/layers/PLOVA_MessageBox.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "players/Player.h"
#include "players/Playthrough.h"

namespace fennimo {
namespace {

/// How long the monkey may stay on another screen before it is put back.
constexpr double kLongestOuting = 2;

/// Players press with finger 0.
constexpr int kFirstFinger = 1;

/// A page that is leaving builds the next one from the world and the key, which must not change meanwhile.
bool isLeaving(const Game& game) { return game.page() && game.page()->isLeaving(); }

}  // namespace

std::string Monkey::maul(const Screen& screen, double seconds) {
  const double end = game_.seconds() + seconds;
  double lastThere = game_.seconds();
  while (game_.seconds() < end) {
    act();
    if (game_.isShowing(screen.sceneType)) {
      lastThere = game_.seconds();
    } else if (game_.seconds() - lastThere > kLongestOuting && !isLeaving(game_)) {
      game_.enter(screen.world, screen.key);
      lastThere = game_.seconds();
    }
  }
  liftFingers();
  answerQuestions();
  return goBackToHub(game_);
}

/// Mostly a spot on something that is there to be touched.
Vec2 Monkey::somewhere() {
  const Rect window{{}, winSize()};
  const Vec2 fraction = Vec2(below(1001), below(1001)) / 1000.f;
  const auto nodes = findAll<Node>(*Director::instance().getRunningScene());
  const Rect box = nodes[below(nodes.size())]->getWorldBoundingBox();
  const Vec2 spot = below(2) ? box.middle() : box.origin + box.size.at(fraction);
  return below(4) && window.contains(spot) ? spot : window.size.at(fraction);
}

void Monkey::act() {
  const int roll = below(400);
  if (roll < 1) {
    game_.pressBack();
  } else if (roll < 4) {
    EventDispatcher::instance().cancelTouches();
    game_.goToBackground();
    game_.step(below(30));
    game_.comeToForeground();
  } else if (roll < 40) {
    playProperly();
  } else if (roll < 100) {
    game_.tap(somewhere());
  } else if (roll < 140) {
    game_.step(below(40));
  } else {
    fiddle(below(kFingers));
  }
}

void Monkey::fiddle(int finger) {
  const int id = kFirstFinger + finger;
  if (!down_[finger]) {
    const Vec2 spot = somewhere();
    game_.press(spot, id);
    if (below(2)) game_.move(spot + Vec2(1, 0), id);
    down_[finger] = true;
  } else if (below(2)) {
    game_.slide(somewhere(), 1 + below(10), id);
  } else {
    below(5) ? game_.release(id) : game_.cancel(id);
    down_[finger] = false;
  }
}

void Monkey::liftFingers() {
  for (int finger = 0; finger < kFingers; ++finger) {
    if (std::exchange(down_[finger], false)) game_.release(kFirstFinger + finger);
  }
}

void Monkey::playProperly() {
  const RefPtr<PLOVA_PageLayer> page = game_.page();
  const Player* player = page ? Player::of(*page) : nullptr;
  if (!player) return;
  if (below(2)) liftFingers();
  player->move(game_, *page);
}

/// A question that only its buttons answer is no trap, but the back key alone would not get past it.
void Monkey::answerQuestions() {
  game_.wait(1.5f);
  for (const RefPtr<Node> box : findAll<PLOVA_MessageBox>(*Director::instance().getRunningScene())) {
    if (const auto buttons = findAll<PLOVA_Button>(*box); !buttons.empty()) return game_.tap(*buttons.back());
  }
}

}  // namespace fennimo
