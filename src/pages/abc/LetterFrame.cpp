#include "pages/abc/LetterFrame.h"

#include "engine/base/Random.h"

namespace fennimo {

PLOVA_LabelTTF* addLetterLabel(Node& parent, const std::string& text, Vec2 at, float size, Color colour) {
  const auto label = create<PLOVA_LabelTTF>(text, kLuckiestGuy, size, false);
  label->setColor(colour);
  label->setPosition(parent.getContentSize().at(at));
  return parent.addChild(label);
}

BruminoObject* addLetterMascot(Node& parent, int idPimbo, const MascotPlacement& placement) {
  return placeMascot(parent, DizionarioObj::createBrumino(idPimbo), placement);
}

void sayPhrases(Node& page, const std::vector<int>& ids, float delaySeconds) {
  page.runAction(sequence(delay(delaySeconds), DizionarioObj::sharedInstance().getAudioSequenceFrase(ids)));
}

Celebration abcCelebration(BalloonsModality modality, float balloonScale, float timeSpeed) {
  return {.pictures = balloonSet("abc_", 8),
          .modality = modality,
          .balloonScale = balloonScale,
          .timeSpeed = timeSpeed};
}

std::string anotherLetter(const std::string& current) {
  std::string letter = current;
  while (letter == current) letter = static_cast<char>('A' + randomBelow(26));
  return letter;
}

}  // namespace fennimo
