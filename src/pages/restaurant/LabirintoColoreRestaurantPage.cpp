/*
 * Runs a maze in which characters wear the targets as bibs and open their mouths while food is
 * dragged. nextStep attaches the bibs, and update keeps them on the characters' bones and allows a
 * match only while the target's wearer has its mouth open. The touch and match events start and
 * stop the begging, leaving out characters that have finished.
 */
#include "pages/restaurant/LabirintoColoreRestaurantPage.h"

#include "pages/restaurant/MouthGate.h"

namespace fennimo {
namespace {

// The bib must already hang on a character: the cast is unchecked and the parent is not tested for
// null.
BruminoObject& wearerOf(const Node& bib) { return static_cast<BruminoObject&>(*bib.getParent()); }

void stopBegging(BruminoObject& character) {
  closeMouth(character);
  character.handleInput(INPUT_BRACCIA_GIU);
}

}  // namespace

bool LabirintoColoreRestaurantPage::init() {
  if (!LabirintoPage::init()) return false;
  playTheme("maintheme_2.mp3");
  setRadiusDistance(10);
  loadSfondo();
  addCelebration(
      {.pictures = balloonSet("fruit_", 6), .modality = BalloonsModality::Falling, .timeSpeed = 0.2f});
  nextStep();
  trackScreen("Labirinto Colore Restaurant");
  return true;
}

bool LabirintoColoreRestaurantPage::nextStep() {
  if (!LabirintoPage::nextStep()) return false;
  popUpBlocks();
  const LabirintoObjects& bibs = getObjectsListB();
  for (std::size_t i = 0; BruminoObject * character : getPersonaggiList()) {
    // With fewer bibs than characters, the rest go without.
    if (i < bibs.size()) character->addChild(bibs[i])->setScale(5);
    // Tags count from 1.
    character->setTag(static_cast<int>(++i));
    addChild(character);
  }
  placeBibs();
  return true;
}

void LabirintoColoreRestaurantPage::update(float seconds) {
  LabirintoPage::update(seconds);
  placeBibs();
  // Without a dragged object or a target for it, the last permission stays as it was.
  if (const Node* bib = getcurrentObj() ? targetOf(*getcurrentObj()) : nullptr) {
    const BruminoObject& eater = wearerOf(*bib);
    // A mouth that is still opening counts as well as one held open.
    setAllowAssociation(isMouthOpen(eater) || eater.getState() == INPUT_OPEN_MOUTH);
  }
}

void LabirintoColoreRestaurantPage::placeBibs() {
  for (const auto& bib : getObjectsListB()) {
    if (!bib->getParent()) continue;
    const BruminoObject& wearer = wearerOf(*bib);
    // The bib is the wearer's child, so the bone's position is taken in the wearer's space.
    bib->setPosition(wearer.getSkeleton()->bonePositionIn(wearer, "BAVAGLIO"));
    bib->setFlippedX(!wearer.isMirrored());
  }
}

std::vector<BruminoObject*> LabirintoColoreRestaurantPage::hungryCharacters() const {
  std::vector<BruminoObject*> characters = getPersonaggiList();
  // Enabled eyes mark a character still in play; eventPercorsoEnded switches them off.
  std::erase_if(characters, [](const BruminoObject* character) { return !character->getEyesEnabled(); });
  return characters;
}

void LabirintoColoreRestaurantPage::eventAssociationTouchBegan(LabirintoObject*) {
  getcurrentObj()->setScale(0.75f * getcurrentObj()->getScale());
  for (BruminoObject* character : hungryCharacters()) {
    openMouth(*character);
    character->handleInput(INPUT_BRACCIA_SU);
  }
  playSound("detach.mp3");
}

void LabirintoColoreRestaurantPage::eventAssociationTouchEnded(LabirintoObject*) {
  // An object is still being dragged, so the landing of an earlier one must not close the mouths.
  if (getcurrentObj()) return;
  for (BruminoObject* character : hungryCharacters()) stopBegging(*character);
}

void LabirintoColoreRestaurantPage::eventAssociationOk(LabirintoObject*, LabirintoObject* bib) {
  BruminoObject& eater = wearerOf(*bib);
  eat(*this, eater, INPUT_CHEW_FAST);
  eater.handleInput(INPUT_BRACCIA_GIU);
  for (BruminoObject* character : hungryCharacters()) {
    // Closing the eater's mouth here would clear the chewing that eat has just queued.
    if (character != &eater) stopBegging(*character);
  }
  playSound(oneOfSounds("crunch", 2));
}

void LabirintoColoreRestaurantPage::eventAssociationUncorrected(LabirintoObject*, LabirintoObject* bib) {
  wearerOf(*bib).handleInput(INPUT_NO);
}

void LabirintoColoreRestaurantPage::eventPercorsoEnded(BruminoObject* character) {
  if (!character->isIdle()) stopBegging(*character);
  cheer(*character);
  // From here on hungryCharacters leaves this one out.
  character->setEyesEnabled(false);
}

}  // namespace fennimo
