/*
 * Plays a counting game on a balance. nextStep draws a number, which the forklift carries onto one
 * half of the lift, and penguins are dragged from the queue into the basket on the other half.
 * Each change of basket_ leads to moveLift, which offsets the halves by target_ minus count();
 * when the two are equal, a delayed check calls endStep, which clears the scene and schedules the
 * next round. Basket front, forklift and penguins are not attached to the moving halves, so
 * followLift has to carry them along.
 */
#include "pages/numbers/ContaFocaPage.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "PLOVA/controls/PLOVA_TouchObject.h"
#include "PLOVA/host/PLOVA_AudioEngine.h"
#include "core/Motion.h"

namespace fennimo {
namespace {

/// A penguin's tag.
enum Home { kInQueue = 1, kInBasket = 2 };

// In the background's pixels.
constexpr Vec2 kBasketHome{836, 733};
constexpr Vec2 kCounterweightHome{1214, 733};
// Place i belongs to waiting_[i]. The last place is the head of the queue, the one a drag takes
// from.
constexpr Vec2 kQueuePlaces[] = {{400, 500}, {500, 500}, {600, 500}};
constexpr int kQueueLength = std::size(kQueuePlaces);

/// In the pixels of the basket's front, in filling order.
constexpr Vec2 kBasketPlaces[] = {{152, 120}, {228, 120}, {76, 120},  {304, 120}, {192, 220},
                                  {96, 220},  {288, 220}, {139, 320}, {244, 320}, {192, 420}};
// Also the highest number nextStep can draw, so the wanted penguins fit into the basket.
constexpr int kBasketRoom = std::size(kBasketPlaces);

/// The point of a half of the lift at `y` above its lower edge, in window pixels.
Vec2 pointOnAxis(const Node& side, float y) {
  return side.convertToWorldSpace({side.getContentSize().width / 2, y});
}

}  // namespace

bool ContaFocaPage::init() {
  if (!NumbersPage::init()) return false;
  playTheme("maintheme_1.mp3");
  enableSingleTouch();
  loadSfondo();
  addLift();
  if (!addMuletto()) return false;
  addCelebration({.pictures = balloonSet("ball_", 6),
                  .modality = BalloonsModality::Rising,
                  .balloonScale = 0.23f,
                  .timeSpeed = 0.6f});
  for (int i = 0; i < kQueueLength; ++i) createNewPinguino();
  runAfter(2, [this] { nextStep(); });
  trackScreen("ContaFoca Numbers");
  return true;
}

void ContaFocaPage::addLift() {
  addScenery("cont_foca_carrucola.png", getScreenSize().at(0.5f, 1), 1, {0.5f, 1});
  basketSide_ = addScenery("cont_foca_lift_1.png", toScreen(kBasketHome));
  counterweightSide_ = addScenery("cont_foca_lift_2.png", toScreen(kCounterweightHome));
  // The height of 31 is repeated in followLift and must be the same there, or the front jumps when
  // the lift first moves.
  basketFront_ = addScenery("cont_foca_lift_1_front.png", pointOnAxis(*basketSide_, 31), 20, {0.5f, 1});
}

bool ContaFocaPage::addMuletto() {
  muletto_ = addChild(create<PLOVA_TouchObject>("cont_foca_muletto.png"), 21);
  if (!muletto_) return false;
  muletto_->setAnchorPoint({0.5f, 0});
  // The forklift is a child of the page and not of the background, so it has to take over the
  // background's scale by hand.
  muletto_->setScale(getSfondo()->getScale());
  muletto_->setPosition(mulettoStart());
  muletto_->setSelectorPressed([this] { playSound(numberVoice(target_)); });
  mascot_ = addMascot(*muletto_, {.skeleton = "skin_ROMBO_Numbers",
                                  .skin = "foca",
                                  .scale = 0.1f,
                                  .at = {0.25f, 0.6f},
                                  .mirrored = true,
                                  .z = -1});
  mascot_->startFSM();
  return true;
}

bool ContaFocaPage::nextStep() {
  if (!NumbersPage::nextStep()) return false;
  // Only forgets the penguins: endStep has given each a jump that ends in its removal. It must
  // come before moveLift, which needs count() to be 0 to show the full tilt.
  basket_.clear();
  target_ = drawTarget(1, kBasketRoom);
  if (numberLabel_) numberLabel_->removeFromParent();
  numberLabel_ = addNumberLabel(*muletto_, target_, {328, 136}, 80);
  driveMulettoIn(soundEffect(numberVoice(target_)));
  // Waits out the forklift's 2 s drive, so the lift tilts only once the weight has arrived.
  moveLift(2);
  hopIntoQueue();
  acceptsTouches_ = true;
  // onTouchBegan refuses a new drag while one is held, so a round has to begin with none.
  dragged_.drop();
  return true;
}

// The forklift.

Vec2 ContaFocaPage::mulettoStart() const { return {-0.4f * getScreenSize().width, toScreen({0, 435}).y}; }

Vec2 ContaFocaPage::mulettoPlace() const { return pointOnAxis(*counterweightSide_, 40); }

void ContaFocaPage::driveMulettoIn(ActionPtr then) {
  muletto_->setPosition(mulettoStart());
  // The goal is fixed before the lift tilts; after the arrival followLift keeps the forklift on
  // its half.
  driveMuletto(easeOut(moveTo(2, mulettoPlace()), 2), std::move(then));
}

void ContaFocaPage::driveMuletto(ActionPtr drive, ActionPtr then) {
  // The engine sound stops before `then` starts, so the spoken number is not mixed with it.
  muletto_->runAction(sequence(std::move(drive), call([this] { stopEffectMuletto(); }), std::move(then)));
  mulettoSoundId_ = PLOVA_AudioEngine::sharedInstance().playEffect("Muletto.mp3");
}

void ContaFocaPage::stopEffectMuletto() const {
  PLOVA_AudioEngine::sharedInstance().stopEffect(mulettoSoundId_);
}

// The lift.

void ContaFocaPage::moveLift(float delaySeconds) {
  // Positive while penguins are missing, which raises the basket and lowers the other half. With 5
  // wanted, 3 present and a window 1000 high, each half moves 0.02 * 1000 * 2 = 40 from its home.
  const Vec2 tilt{0, 0.02f * getScreenSize().height * (target_ - count())};
  // `update` comes too late for the last frame of the move.
  const auto moveSide = [&](Node& side, Vec2 place) {
    runInstead(side, sequence(delay(delaySeconds), moveTo(0.5f, place), call([this] { followLift(); })));
  };
  moveSide(*basketSide_, toScreen(kBasketHome) + tilt);
  moveSide(*counterweightSide_, toScreen(kCounterweightHome) - tilt);
}

void ContaFocaPage::update(float) {
  // Asking one half is enough, as moveLift gives both the same delay and duration.
  if (!isStill(*basketSide_)) followLift();
}

void ContaFocaPage::followLift() {
  // The front goes first, because basketPlace below is worked out from its position.
  basketFront_->setPosition(pointOnAxis(*basketSide_, 31));
  if (isStill(*muletto_)) muletto_->setPosition(mulettoPlace());
  for (int i = 0; i < count(); ++i) {
    // A penguin that is held or still moving is left alone; placing it here would tear it from the
    // finger or cut its move short.
    if (basket_[i] != dragged_.get() && isStill(*basket_[i])) basket_[i]->setPosition(basketPlace(i));
  }
}

Vec2 ContaFocaPage::basketPlace(int index) const {
  return basketFront_->convertToWorldSpace(kBasketPlaces[index]);
}

Vec2 ContaFocaPage::attachPoint() const {
  return basketFront_->getPosition() + Vec2{0, 1.2f * basketFront_->getBoundingBox().size.height};
}

// The queue.

Vec2 ContaFocaPage::queuePlace(int index) const { return toScreen(kQueuePlaces[index]); }

Vec2 ContaFocaPage::queueEntrance() const { return {toScreen(onSfondo(-0.1f, 0)).x, queuePlace(0).y}; }

float ContaFocaPage::hopHeight() const { return toScreen(onSfondo(0, 0.1f)).y; }

void ContaFocaPage::createNewPinguino() {
  Sprite* penguin = addScenery("cont_foca_pinguino.png", queueEntrance());
  penguin->setTag(kInQueue);
  // The falling picture has to stay the first child, since letFall shows it through
  // getChildren().front().
  addSprite(*penguin, "cont_foca_pinguino_cade.png", {0, 0}, 0, {0, 0})->setOpacity(0);
  waiting_.insert(waiting_.begin(), penguin);
}

void ContaFocaPage::hopIntoQueue() {
  constexpr int kHops = 4;
  for (int i = kQueueLength - 1; i >= 0; --i) {
    const Vec2 start = waiting_[i]->getPosition();
    // The head leaves first: places 2, 1 and 0 start after 1.1, 1.2 and 1.3 s. Each then covers
    // its way in four equal hops of a quarter second.
    auto hops = actionList(delay(1 + (kQueueLength - i) / 10.f));
    for (int hop = 1; hop <= kHops; ++hop) {
      const float x = start.x + (queuePlace(i).x - start.x) * hop / kHops;
      hops.push_back(jumpTo(0.25f, {x, start.y}, hopHeight(), 1));
      hops.push_back(soundEffect("Pinguino_Boing.mp3"));
    }
    waiting_[i]->runAction(sequence(std::move(hops)));
  }
}

// Keeps the queue at its fixed length: the head goes, a new penguin enters at index 0, and the
// others thereby move up one index and one place. The caller must already have dealt with the
// head.
void ContaFocaPage::replaceHeadOfQueue() {
  waiting_.pop_back();
  createNewPinguino();
  for (int i = 0; i < kQueueLength; ++i) runInstead(*waiting_[i], moveTo(0.5f, queuePlace(i)));
}

// The drag.

bool ContaFocaPage::isWithinReach(Vec2 point, Vec2 place) const {
  return glm::distance(point, place) < 0.18f * getScreenSize().height;
}

bool ContaFocaPage::onTouchBegan(const Touch& touch) {
  if (!acceptsTouches_ || dragged_) return false;
  const auto isTouched = [&](const auto& penguin) {
    return penguin->containsWorldPoint(touch.location) && isStill(*penguin);
  };
  for (const Nodes* penguins : {&waiting_, &basket_}) {
    if (std::ranges::none_of(*penguins, isTouched)) continue;
    // Whichever was touched: the queue and the pile both keep their order.
    dragged_.take(*penguins->back(), touch);
    dragged_->setLocalZOrder(dragged_->getLocalZOrder() + 22);
    playSound("detach.mp3");
    break;
  }
  return true;
}

void ContaFocaPage::onTouchMoved(const Touch& touch) {
  if (!acceptsTouches_ || !dragged_.isHeldBy(touch)) return;
  dragged_->setPosition(touch.location);
  // The check for room keeps the index given to basketPlace below 10. A penguin taken from the
  // basket stays on the finger, even near this point.
  if (dragged_->getTag() == kInQueue && count() < kBasketRoom && isWithinReach(touch.location, attachPoint()))
    putInBasket(*dragged_.drop());
}

void ContaFocaPage::onTouchEnded(const Touch& touch) {
  if (!acceptsTouches_ || !dragged_.isHeldBy(touch)) return;
  const RefPtr<Node> penguin = dragged_.drop();
  const bool fromQueue = penguin->getTag() == kInQueue;
  // A drag takes the last of its list, so the place to return to is the head of the queue or the
  // top of the pile.
  const Vec2 place = fromQueue ? queuePlace(kQueueLength - 1) : basketPlace(count() - 1);
  if (isWithinReach(penguin->getPosition(), place)) {
    penguin->setLocalZOrder(penguin->getLocalZOrder() - 20);
    penguin->runAction(moveTo(0.2f, place));
  } else if (fromQueue) {
    letFall(*penguin);
    replaceHeadOfQueue();
  } else {
    letFall(*penguin);
    // The penguin must be off the list before moveLift counts the basket.
    basket_.pop_back();
    moveLift();
  }
  // Also needed when a penguin was just put back: a check that came due during the drag did not
  // pass.
  checkSoonIfBalanced();
}

void ContaFocaPage::putInBasket(Node& penguin) {
  playSound("attach.mp3");
  // Started before the push, while count() is still the index of the free place.
  runInstead(penguin, sequence(moveTo(0.2f, basketPlace(count())), call([this] { pinguinoInCestino(); })));
  basket_.push_back(&penguin);
  penguin.setTag(kInBasket);
  // Counts the new penguin already, so the first lies one below the basket's front and the tenth
  // ten below.
  penguin.setLocalZOrder(basketFront_->getLocalZOrder() - count());
  replaceHeadOfQueue();
}

void ContaFocaPage::pinguinoInCestino() {
  moveLift();
  checkSoonIfBalanced();
}

void ContaFocaPage::letFall(Node& penguin) {
  playSound(oneOfSounds("Pinguino_Cade_", 3));
  penguin.setLocalZOrder(penguin.getLocalZOrder() + 20);
  penguin.setOpacity(0);
  penguin.getChildren().front()->setOpacity(255);
  penguin.runAction(
      sequence(moveTo(1, {penguin.getPositionX(), toScreen(onSfondo(0, -0.5f)).y}), removeSelf()));
}

// The balance.

void ContaFocaPage::checkSoonIfBalanced() {
  // One pending check is enough, because checkCounter counts afresh when it runs.
  if (count() != target_ || hasAction(kCheckTag)) return;
  mascot_->setRandomIdleEnabled(false);
  runAfter(
      1.5f, [this] { checkCounter(); }, kCheckTag);
}

void ContaFocaPage::checkCounter() {
  // A penguin that lands just after a passed check asks for another, which would skip a round.
  if (acceptsTouches_ && !dragged_ && count() == target_) endStep();
  // Undoes the pause set by checkSoonIfBalanced, whether the check passed or not.
  mascot_->setRandomIdleEnabled(true);
}

void ContaFocaPage::endStep() {
  const Size screen = getScreenSize();
  acceptsTouches_ = false;
  mascot_->handleInput(BruminoObject::happynessAnimation());
  playSound(numberVoice(count(), NumberVoice::Cheering));
  driveMuletto(easeIn(moveTo(2, {1.4f * screen.width, muletto_->getPositionY()}), 2));

  for (const auto& penguin : basket_) {
    const float x = penguin->getPositionX() + randomBetween(-0.25f, 0.25f) * screen.width;
    // count() is the whole basket here, so the penguins leap together: five of them after 1 + 0.4
    // = 1.4 s.
    penguin->runAction(sequence(delay(1 + (count() - 1) / 10.f), soundEffect("Pinguino_Boing.mp3"),
                                callWithNode([](Node& jumper) { jumper.setLocalZOrder(22); }),
                                jumpTo(1, {x, -0.1f * screen.height}, 0.45f * screen.height, 1),
                                removeSelf()));
  }
  // The queue is back at its entrance after 1.5 + 1 = 2.5 s, just when the next round makes it hop
  // in again.
  for (const auto& penguin : waiting_)
    penguin->runAction(sequence(delay(1.5f), easeIn(moveTo(1, queueEntrance()), 1)));
  runAfter(2.5f, [this] { nextStep(); });
}

void ContaFocaPage::eventGameEnded() {
  NumbersPage::eventGameEnded();
  acceptsTouches_ = false;
  driveMulettoIn();
  for (int i = 0; i < kQueueLength; ++i) {
    // The order is mirrored: waiting_[0] goes to the place nearest the lift. The goal is a fixed
    // point, so after the first hop the other 24 are on the spot.
    const Vec2 place{queuePlace(kQueueLength - 1 - i).x, waiting_[i]->getPositionY()};
    waiting_[i]->runAction(sequence(
        delay(2.5f), repeat(sequence(delay((i + 1) / 10.f), jumpTo(0.25f, place, hopHeight(), 1)), 25)));
  }
}

}  // namespace fennimo
