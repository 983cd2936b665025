/*
 * Plays rounds of matching pieces to percussion instruments. nextStep drops them in pairs from
 * above, the piece riding on the instrument before it leaps to its own place. dropInstrument
 * changes the instrument's final position to the spot on its top, where eventAssociationOk later
 * puts the matched piece. When list A is empty the stage is cleared and the next round follows,
 * but in the last step it stays as it is for the mascot's closing dance.
 */
#include "pages/savanna/MusicaBabbuinoPage.h"

#include <algorithm>

namespace fennimo {
namespace {

constexpr int kPieceZ = 1;
constexpr int kMascotZ = 1;
constexpr int kDanceHops = 55;

Vec2 atHeight(const Node& node, float y) { return {node.getPosition().x, y}; }

}  // namespace

std::string MusicaBabbuinoPage::percussionSound(int id) { return fmt::format("percussion_{}.mp3", id); }

bool MusicaBabbuinoPage::init() {
  if (!WithMascot::init()) return false;
  playTheme("maintheme_4.mp3");
  loadSfondo();
  mascot_ = addMascot({.skeleton = "skin_ROMBO_Savana",
                       .skin = "babbuino",
                       .scale = 0.13f,
                       .at = {0.28f, 0.24f},
                       .mirrored = true,
                       .z = kMascotZ});
  mascot_->startFSM();
  addCelebration({.pictures = balloonSet("stelle", 5),
                  .modality = BalloonsModality::Rising,
                  .balloonScale = 0.26f,
                  .explosionScale = 0.2f,
                  .timeSpeed = 0.6f,
                  .touchesThrough = true});
  runAfter(1, [this] { nextStep(); });
  trackScreen("MusicaBabbuino Savana");
  return true;
}

bool MusicaBabbuinoPage::nextStep() {
  if (!AssociationPage::nextStep()) return false;
  placed_.clear();
  // A copy for the touch sounds, so that changes to list B during the round can't silence an
  // instrument.
  instruments_ = assObjectListB_;
  // Piece i rides on instrument i; a piece without an instrument waits at its own place from the start.
  const auto pairs = std::min(assObjectListA_.size(), assObjectListB_.size());
  for (std::size_t i = 0; i < pairs; ++i) {
    dropInstrument(*assObjectListB_[i], *assObjectListA_[i], 0.4f + 0.4f * float(i));
  }
  for (std::size_t i = pairs; i < assObjectListA_.size(); ++i)
    getSfondo()->addChild(assObjectListA_[i].get(), kPieceZ);
  return true;
}

void MusicaBabbuinoPage::dropInstrument(AssociationObject& instrument, AssociationObject& piece, float wait) {
  const float height = 1.3f * sfondoSize().height;
  // Read before setFinalPos below replaces it with the top of the instrument; a second call for
  // the same instrument would take that top for the ground.
  const Vec2 landing = instrument.getFinalPos();
  const float tall = instrument.getBoundingBox().size.height;
  const Vec2 onTop = landing + Vec2{0, tall};
  const std::string sound = percussionSound(instrument.getIdObj());

  instrument.setPosition(atHeight(instrument, height));
  instrument.setFinalPos(onTop);
  getSfondo()->addChild(&instrument);
  // Saved before the piece is moved above the instrument, as its last jump leads back here.
  const Vec2 home = piece.getPosition();
  piece.setPosition(instrument.getPosition() + Vec2{0, tall});
  getSfondo()->addChild(&piece, kPieceZ);

  // Both fall with the same wait, time and easing and a constant gap of `tall`, so the piece seems
  // to stand on the instrument: with a landing at y 200 and a height of 150, the piece comes down
  // at 350.
  instrument.runAction(sequence(delay(wait), exponentialIn(moveTo(1, landing)), soundEffect(sound)));
  piece.runAction(sequence(delay(wait), exponentialIn(moveTo(1, onTop)), delay(1),
                           jumpTo(0.5f, home, 0.2f * sfondoSize().height, 1), soundEffect(sound)));
}

bool MusicaBabbuinoPage::onTouchBegan(const Touch& touch) {
  const Vec2 at = getSfondo()->convertToNodeSpace(touch.location);
  for (const AssociationObjects* objects : {&assObjectListA_, &instruments_}) {
    const auto touched = std::ranges::find_if(*objects, [&](const auto& object) {
      // Instruments beyond the number of pieces are not added to the background in nextStep; the
      // parent check keeps them silent.
      return object->getParent() && object->getBoundingBox().contains(at);
    });
    if (touched != objects->end()) playSound(percussionSound((*touched)->getIdObj()));
  }
  return AssociationPage::onTouchBegan(touch);
}

void MusicaBabbuinoPage::eventAssociationTouchBegan(AssociationObject* piece) { piece->setVisible(false); }

void MusicaBabbuinoPage::eventAssociationOk(AssociationObject* piece, AssociationObject* instrument) {
  placed_.emplace_back(addProp(piece->getFileName(), instrument->getFinalPos(), kPieceZ));
  piece->removeFromParent();
  playSound(percussionSound(instrument->getIdObj()));
  if (!assObjectListA_.empty()) return;

  mascot_->handleInput(BruminoObject::happynessAnimation());
  if (getNstep() < kLastStep) clearStage();
  // The stage takes 2 seconds to clear, one of waiting and one of falling, so it is empty before
  // the next round drops.
  runAfter(2.5f, [this] { nextStep(); });
}

void MusicaBabbuinoPage::clearStage() {
  const float gone = -0.3f * sfondoSize().height;
  const auto fallAway = [gone](Node& node) {
    node.runAction(sequence(delay(1), backIn(moveTo(1, atHeight(node, gone))), removeSelf()));
  };
  for (const auto& piece : placed_) fallAway(*piece);
  for (const auto& instrument : assObjectListB_) {
    if (instrument->getParent()) fallAway(*instrument);
  }
  runAction(sequence(delay(1.5f), soundEffect("flip.mp3")));
}

void MusicaBabbuinoPage::eventAssociationUncorrected(AssociationObject*, AssociationObject*) {
  mascot_->handleInput(INPUT_NO);
}

void MusicaBabbuinoPage::eventGameEnded() {
  WithMascot::eventGameEnded();
  danceAcrossTheStage();
}

void MusicaBabbuinoPage::danceAcrossTheStage() {
  const Size sfondo = sfondoSize();
  const float y = mascot_->getPosition().y;
  const float hop = toScreen({0, 0.1f * sfondo.height}).y;
  const auto at = [&](float share) { return Vec2{share * sfondo.width, y}; };
  // The hops and the sideways moves run at the same time: a move of 0.7 seconds spans two hops of
  // 0.35, the first move to the middle just one.
  mascot_->runAction(repeat(jumpBy(0.35f, {0, 0}, hop, 1), kDanceHops));
  mascot_->runAction(sequence(
      moveTo(0.35f, at(0.5f)),
      repeat(sequence(moveTo(0.7f, at(0.6f)), moveTo(0.7f, at(0.5f)), moveTo(0.7f, at(0.4f))), kDanceHops)));
}

}  // namespace fennimo
