/*
 * Makes the labels, mascots, speech and motion that the letter pages share, along with a few
 * helpers for text. The functions keep no changing state: what they make goes to the node passed
 * in or back to the caller.
 */
#include "pages/abc/LetterFrame.h"

#include <bit>
#include <limits>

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

void dressForFlight(BruminoObject& mascot) {
  mascot.getSkeleton()->play(BruminoObject::kCapeTrack, "mantello_su");
  mascot.handleInput(INPUT_ARM_UP);
}

void sayPhrases(Node& page, const std::vector<int>& ids, float delaySeconds, std::function<void()> then) {
  // An empty `then` must not be called, so a wait of no length takes its place at the end of the
  // sequence.
  page.runAction(sequence(delay(delaySeconds), DizionarioObj::sharedInstance().getAudioSequenceFrase(ids),
                          then ? call(std::move(then)) : delay(0)));
}

void sayWordGameOpening(Node& page) {
  static const std::vector<std::vector<int>> kOpenings{{12, 13}, {14}, {15, 16}};
  sayPhrases(page, randomOf(kOpenings));
}

Celebration abcCelebration(BalloonsModality modality, float balloonScale, float timeSpeed) {
  return {.pictures = balloonSet("abc_", 8),
          .modality = modality,
          .balloonScale = balloonScale,
          .timeSpeed = timeSpeed};
}

std::string anotherLetter(const std::string& current) {
  // Starting out equal to `current` forces at least one draw. For "C" a draw of 2 gives "C" again
  // and is repeated, while 5 gives "F".
  std::string letter = current;
  while (letter == current) letter = static_cast<char>('A' + randomBelow(26));
  return letter;
}

std::string letterOn(const Node& node) {
  const auto labels = node.childrenOfType<PLOVA_LabelTTF>();
  return labels.empty() ? std::string() : labels.front()->getString();
}

PLOVA_LabelTTF* copyLetterLabel(const PLOVA_LabelTTF& label, Node& onto, float size) {
  const auto copy = create<PLOVA_LabelTTF>(label.getString(), kLuckiestGuy, size, false);
  copy->setColor(label.getColor());
  // The position is copied as it is, so it marks the same spot only if `onto` is as large as the
  // label's own parent.
  copy->setPosition(label.getPosition());
  return onto.addChild(copy);
}

std::vector<std::string> splitCharacters(std::string_view text) {
  std::vector<std::string> characters;
  for (std::size_t at = 0; at < text.size();) {
    // The leading one bits of a character's first byte give its length: 0xC3 has two and takes 2
    // bytes, 0xE2 has three and takes 3, "A" has none and takes 1. Other counts also take 1 byte,
    // so the loop always moves on.
    const int leadingOnes = std::countl_one(static_cast<unsigned char>(text[at]));
    const std::size_t bytes = leadingOnes >= 2 && leadingOnes <= 4 ? leadingOnes : 1;
    // At the end of the text substr returns what is left, so a character cut short comes out short
    // instead of reading past the end.
    characters.emplace_back(text.substr(at, bytes));
    at += bytes;
  }
  return characters;
}

ActionPtr bobbing(float height) {
  const auto way = [](float dy) { return easeInOut(moveBy(1.2f, {0, dy}), 2); };
  return repeat(sequence(way(height), way(-height)), std::numeric_limits<int>::max());
}

}  // namespace fennimo
