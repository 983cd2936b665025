/*
 * Runs a tracing round on a lava field, from laying stones to flying the mascot over the traced
 * way. `nextStep` lets the template build the round, then lays the stones, slides them in and
 * keeps a copy of the route in `walk_`. `eventLevelEnded` flies the mascot along that copy, and
 * the landing leads through `endPercorso` back to `nextStep`. Beside this, a timer started in
 * `init` bobs stones from whatever `stones_` holds at that moment.
 */
#include "pages/dinosaurs/LineeDilofosauroPage.h"

#include <fmt/format.h>

#include "pages/common/TracingEffects.h"

namespace fennimo {
namespace {

constexpr int kStoneKinds = 18;

}  // namespace

bool LineeDilofosauroPage::init() {
  if (!openFrame("maintheme_4.mp3")) return false;
  marker_ = addSprite(*this, "Linee_lava_inizio_fine.png", {}, 1);
  marker_->setOpacity(0);
  mascot_ = addMascotOnPage(
      {.skeleton = "skin_ESAGONO_Dinosaurs", .skin = "difolosauro", .scale = 0.1f, .mirrored = true, .z = 1});
  setShowArrowAnyPoint(true);
  addCelebration({.pictures = balloonSet("fossile", 5),
                  .modality = BalloonsModality::Falling,
                  .balloonScale = 0.26f,
                  .timeSpeed = 0.4f});
  setLineScale(160);
  setClearPaintAtEnd(false);
  startFrame("LineeDilofosauro Dinosaurs");
  startRndAnimLava();
  return true;
}

bool LineeDilofosauroPage::nextStep() {
  // The template goes first, because the chains, pictures and prize read below belong to the round
  // it builds. When it returns false, the stones and the mascot are left as they were.
  if (!LineeRetteBasePage::nextStep()) return false;
  placeStones();
  bringStonesIn();

  // The goal shows from the start.
  const LineePage::Chain& first = getTratti().front();
  marker_->setScale(getTrattImageList().front()->getScale());
  marker_->setOpacity(255);
  marker_->setPosition(first.front());
  getSprPremio()->setOpacity(255);
  getSprPremio()->setPosition(first.back());

  startPoint_ = waitingPlace(first, 0.05f * getScreenSize().height);
  mascot_->setPosition(startPoint_);
  // The template uses the chains up as the child traces.
  walk_ = getRoute();
  return true;
}

void LineeDilofosauroPage::placeStones() {
  // The exchange empties `stones_` before the loop, while the old list keeps its stones alive
  // until they are off the page.
  for (const auto& stone : std::exchange(stones_, {})) stone->removeFromParent();
  lava_.loadConfiguration(getIdCurrentPercorso());
  const float middle = 0.5f * getScreenSize().height;
  for (const configLava& record : lava_.lave) {
    const std::string kind = fmt::format("{}.png", random32() % kStoneKinds + 1);
    // A name too short to cut gives no stone.
    const std::optional<std::string> picture = cutName(record.img, 4, kind);
    if (!picture) continue;
    Sprite* stone = addSprite(*this, *picture, toScreen(Vec2(record.posX, record.posY)));
    stone->setScale(getSfondo()->getScale());
    stone->setFlippedX(record.flip);
    stone->setFlippedY(stone->getPositionY() < middle);
    stones_.push_back(stone);
  }
}

void LineeDilofosauroPage::bringStonesIn() {
  const float height = getScreenSize().height;
  // Stone i travels with stone i + half: with 5 stones half is 2, so the pairs are 0 and 2, then 1
  // and 3 half a second later.
  const std::size_t half = stones_.size() / 2;
  // With an odd number the last stone stays where it is.
  for (std::size_t i = 0; i < half; ++i) {
    for (Sprite* stone : {stones_[i].get(), stones_[i + half].get()}) {
      stone->stopAllActions();
      const Vec2 place = stone->getPosition();
      const float h = stone->getBoundingBox().size.height;
      // The stone starts just outside the nearer edge, half its drawn height beyond it, and
      // `place` keeps the spot it slides back to.
      stone->setPositionY(place.y < 0.5f * height ? -h / 2 : height + h / 2);
      stone->runAction(sequence(delay(0.5f * static_cast<float>(i)), moveTo(6, place)));
    }
  }
}

void LineeDilofosauroPage::startRndAnimLava() {
  std::vector<Sprite*> still;
  for (const auto& stone : stones_) {
    // A stone that is sliding in, waiting to slide or already bobbing has an action, so it is
    // passed over and its movement is not disturbed.
    if (stone->getNumberOfRunningActions() == 0) still.push_back(stone);
  }
  if (!still.empty()) {
    const Vec2 up(0, 0.03f * sfondoSize().height);
    // The four moves add up to zero, so a stone ends each bob where it began.
    randomOf(still)->runAction(
        repeat(sequence(moveBy(0.25f, up), moveBy(0.25f, -up), moveBy(0.25f, -up), moveBy(0.25f, up)), 2));
  }
  const float wait = 2 + static_cast<float>(random32() % 10000) * 2 / 9999;
  // The timer is set again even when no stone was still, so the bobbing goes on through later
  // rounds.
  runAfter(wait, [this] { startRndAnimLava(); });
}

void LineeDilofosauroPage::eventLevelEnded() {
  playSound("puff.mp3");
  flyAlong(*mascot_, {.picture = "Linee_lava_move.png",
                      .scale = 7,
                      .route = walk_,
                      .seconds = routeSeconds(walk_, 0.5f * getScreenSize().height),
                      .landed = [this] { endPercorso(); }});
}

void LineeDilofosauroPage::endPercorso() {
  cheer(*mascot_);
  mascot_->setRandomIdleEnabled(true);
  runAfter(2, [this] { nextStep(); });
}

}  // namespace fennimo
