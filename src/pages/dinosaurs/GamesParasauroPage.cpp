#include "pages/dinosaurs/GamesParasauroPage.h"

#include <algorithm>

#include "core/data/Steps.h"
#include "core/effects/Earthquake.h"
#include "core/effects/FollowBone.h"
#include "engine/scene/Director.h"

namespace fennimo {
namespace {

/// How long a round waits before its things come: longer in the first, after the opening.
constexpr float kRoundDelay = 0.6f;
constexpr float kFirstRoundDelay = 4.0f;
/// How far the mascot walks along the beam each time, in background widths.
constexpr float kWalk = 0.42f * 0.25f;
/// Draws of a target, or of a piece, before the first one that fits is taken.
constexpr int kDraws = 20;
/// The ends of the pole, in its widths.
constexpr float kRightEnd = 0.9f, kLeftEnd = 0.1f;
/// How far the hanging thing sinks as the pole tips, in pole heights.
constexpr float kSink = 1.5f;

/// Sends a thing in a high arc down off the screen, and away.
ActionPtr jumpOff(const Node& thing) {
  const float height = winSize().height;
  return sequence(jumpTo(0.8f, {thing.getPositionX() + thing.getContentSize().width, -height}, height / 3, 1),
                  removeSelf());
}

}  // namespace

bool GamesParasauroPage::init() {
  if (!MascotAssociationPage::init()) return false;
  playTheme("maintheme_1.mp3");
  setRadiusDistance(12);
  loadSfondo();
  mascot_ = addMascot({.skeleton = "skin_TRIANGOLO_Dinosaurs",
                       .skin = "parasauro",
                       .scale = 0.15f,
                       .at = {0.28f, 0.52f},
                       .mirrored = true,
                       .z = 1});

  pole_ = create<Node>();
  poleSprite_ = addSprite(*pole_, "Game_equilibrista_bilanciere.png", {});
  pole_->setContentSize(poleSprite_->getBoundingBox().size);
  poleSprite_->setPosition(pole_->getContentSize().middle());
  pole_->setAnchorPoint({0.5f, 0.5f});
  pole_->setScale(getSfondo()->getScale());
  addChild(pole_, 1);
  // The pole rests two of its heights above the raised hand.
  followBone(*pole_, *mascot_, {"MANO DESTRA", {0, 2}});

  addProp("Game_equilibrista_barra.png", onSfondo(0.62f, 0.05f), 0, {0.5f, 0});
  addCelebration({.pictures = balloonSet("ossa", 6),
                  .modality = BalloonsModality::Falling,
                  .balloonScale = 0.26f,
                  .timeSpeed = 0.4f});
  mascot_->startFSM();
  mascot_->handleInput(INPUT_ARM_UP);
  nextStep();
  trackScreen("GamesParasauro Dinosaurs");
  return true;
}

void GamesParasauroPage::startWalkAnimation() {
  mascot_->setRandomIdleEnabled(false);
  mascot_->startWalking();
}

void GamesParasauroPage::endWalkAnimation() {
  mascot_->stopWalking();
  mascot_->setRandomIdleEnabled(true);
}

ActionPtr GamesParasauroPage::walkOn(std::function<void()> then) {
  return sequence(call([this] { startWalkAnimation(); }), moveBy(1, {kWalk * sfondoSize().width, 0}),
                  call([this] { endWalkAnimation(); }), call(std::move(then)));
}

void GamesParasauroPage::playOpening() {
  openingPlayed_ = true;
  const Size pole = pole_->getContentSize();
  const float top = winSize().height;
  struct Drop {
    const char* file;
    float x, waits, falls;
  };
  for (const Drop& drop : {Drop{"Game_equilibrista_obj_inizio01.png", kRightEnd, 1.0f, 0.4f},
                           Drop{"Game_equilibrista_obj_inizio02.png", kLeftEnd, 1.2f, 0.5f}}) {
    Sprite* thing = addSprite(*pole_, drop.file, {drop.x * pole.width, top});
    const Vec2 onPole{thing->getPositionX(), pole.height + 0.5f * thing->getContentSize().height};
    thing->runAction(sequence(delay(drop.waits), moveTo(drop.falls, onPole), soundEffect("neve_down.mp3"),
                              delay(2), callWithNode([](Node& node) { node.runAction(jumpOff(node)); })));
  }
  mascot_->runAction(sequence(delay(2), walkOn([this] { runEarthquake(*this); })));
  mascot_->runAfter(3.1f, [this] { mascot_->nextInput(INPUT_SCARED); });
}

void GamesParasauroPage::clearStep() {
  runEarthquake(*this);
  mascot_->runAfter(0.1f, [this] { mascot_->nextInput(INPUT_SCARED); });
  for (int i = 0; const auto& node : std::exchange(stepNodes_, {})) {
    node->runAction(sequence(delay(1 + 0.03f * static_cast<float>(i++)),
                             callWithNode([](Node& node) { node.runAction(jumpOff(node)); })));
  }
}

AssociationObject* GamesParasauroPage::drawTarget() const {
  const AssociationObjects& targets = assObjectListB_;
  if (targets.empty()) return nullptr;
  const auto isNew = [this](const auto& b) { return b->getIdObj() != targetId_; };
  for (int draw = 0; draw < kDraws; ++draw) {
    if (AssociationObject* b = randomOf(targets); isNew(b)) return b;
  }
  // Chance keeps missing: the first new one, else the same target again.
  const auto next = std::ranges::find_if(targets, isNew);
  return next == targets.end() ? targets.front().get() : next->get();
}

RefPtr<AssociationObject> GamesParasauroPage::drawPiece(const AssociationObject& b) const {
  const std::vector<int>& categories = b.getCategoryList();
  if (categories.empty()) return nullptr;
  const auto offered = [&](const AssociationObject& a) { return a.getIdObj() != targetId_; };
  const auto shown = [&](const AssociationObject& a) { return contains(shownPieceIds_, a.getIdObj()); };
  for (int draw = 0; draw < kDraws; ++draw) {
    const int category = randomOf(categories);
    const auto first = std::ranges::find_if(
        assObjectListA_, [&](const auto& a) { return a->firstCategory() == category && offered(*a); });
    if (first != assObjectListA_.end() && !shown(**first)) return *first;
  }
  // A category's first piece is the same every draw, so one shown last round would be drawn for ever:
  // the first piece of the target's categories that was not shown follows, and failing that any.
  RefPtr<AssociationObject> any;
  for (const auto& a : assObjectListA_) {
    if (!offered(*a) || !contains(categories, a->firstCategory())) continue;
    if (!shown(*a)) return a;
    if (!any) any = a;
  }
  return any;
}

bool GamesParasauroPage::nextStep() {
  AssociationObjects pieces;
  // A round whose target offers no piece cannot be played, and is left out.
  while (pieces.empty()) {
    if (!MascotAssociationPage::nextStep()) return false;
    target_ = drawTarget();
    if (!target_) continue;
    targetId_ = target_->getIdObj();
    for (const auto& b : assObjectListB_) {
      RefPtr<AssociationObject> piece = drawPiece(*b);
      if (!piece) {
        if (b == target_) {
          pieces.clear();
          break;
        }
        continue;
      }
      std::erase(assObjectListA_, piece);
      pieces.push_back(std::move(piece));
    }
  }

  const float wait = openingPlayed_ ? kRoundDelay : kFirstRoundDelay;
  if (!openingPlayed_) playOpening();
  if (!stepNodes_.empty()) clearStep();
  placeTargets(wait);
  bringInPieces(std::move(pieces), wait);
  runAction(sequence(delay(wait + 1.5f), soundEffect("slide_whistle_up.mp3")));
  // It tips towards the thing that hangs on its right end.
  poleSprite_->runAction(sequence(delay(wait + 2.2f), rotateTo(0.1f, 10)));
  return true;
}

void GamesParasauroPage::placeTargets(float wait) {
  const Size pole = pole_->getContentSize();
  for (const auto& b : assObjectListB_) {
    b->setOpacity(0);
    if (b != target_) {
      b->placeAt({2 * sfondoSize().width, 2 * sfondoSize().height});
      getSfondo()->addChild(b);
    } else {
      // The data places the target in the pole's space.
      b->placeAt(b->getPosition() + Vec2{0, 0.5f * b->getBoundingBox().size.height});
      pole_->addChild(b);
      Sprite* hanging = hanging_ =
          addSprite(*pole_, b->getFileName(), {kRightEnd * pole.width, winSize().height});
      hanging->setTag(kHangingTag);
      stepNodes_.push_back(hanging);
      hanging->runAction(
          sequence(delay(wait + 1.8f),
                   moveTo(0.5f, {hanging->getPositionX(), b->getPositionY() - kSink * pole.height}),
                   soundEffect("neve_down.mp3")));
    }
    stepNodes_.push_back(b);
  }
}

void GamesParasauroPage::bringInPieces(AssociationObjects pieces, float wait) {
  // Short of places, the distractors give way; the target's own piece always comes.
  const auto places = std::max<std::ptrdiff_t>(std::ssize(positionsA_), 1);
  while (std::ssize(pieces) > places) {
    const auto surplus =
        std::ranges::find_if(pieces, [this](const auto& a) { return !a->belongsWith(*target_); });
    pieces.erase(surplus == pieces.end() ? pieces.end() - 1 : surplus);
  }

  assObjectListA_.clear();
  shownPieceIds_.clear();
  for (int i = 0; const auto& piece : pieces) {
    piece->placeAt(i < std::ssize(positionsA_) ? positionsA_[i] : onSfondo(0.5f, 0.2f));
    assObjectListA_.push_back(piece);
    shownPieceIds_.push_back(piece->getIdObj());
    ++i;
    piece->setPosition({piece->getPositionX(), -0.5f * sfondoSize().height});
    getSfondo()->addChild(piece);
    stepNodes_.push_back(piece);
    piece->runAction(sequence(delay(wait + 1 + 0.1f * static_cast<float>(i)),
                              easeOut(moveTo(1, piece->getFinalPos()), 2)));
  }
}

void GamesParasauroPage::eventAssociationOk(AssociationObject* piece, AssociationObject* target) {
  mascot_->setRandomIdleEnabled(true);
  stepNodes_.push_back(addSprite(*target->getParent(), piece->getFileName(), target->getFinalPos()));
  playSound("attach.mp3");
  // What is left stays on the picture until the next round clears it, but can no longer be taken.
  assObjectListA_.clear();
  poleSprite_->runAction(rotateTo(0.5f, 0));
  if (hanging_) hanging_->runAction(moveBy(0.5f, {0, kSink * pole_->getContentSize().height}));
  mascot_->nextInput(BruminoObject::happynessAnimation());
  mascot_->runAction(sequence(delay(1.7f), walkOn([this] { nextStep(); })));
}

void GamesParasauroPage::eventGameEnded() {
  MascotAssociationPage::eventGameEnded();
  stopFollowingBone(*pole_);
  poleSprite_->runAction(fadeTo(0.5f, 0));
  for (const auto& node : std::exchange(stepNodes_, {}))
    node->runAction(sequence(fadeTo(0.5f, 0), removeSelf()));
}

}  // namespace fennimo
