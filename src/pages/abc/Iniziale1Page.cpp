/*
 * Runs a dot to dot on top of LineeRetteBasePage. Each nextStep selects the path that matches the
 * current word, lets the base set the round up, and then lays a lettered dot on the points of its
 * lines. Attaching a point plays the letter's sound. The end of a level fades the dots, shows the
 * prize picture and calls nextStep again after two seconds. dots_ keeps the round's dots until
 * addDots replaces them.
 */
#include "pages/abc/Iniziale1Page.h"

#include "core/dictionary/Spelling.h"
#include "pages/common/TracingEffects.h"

namespace fennimo {

bool Iniziale1Page::init() {
  if (!WithWordCard::init()) return false;
  playTheme("maintheme_3.mp3");
  setShowArrowAnyPoint(true);
  // The background comes before the mascot and the line image, whose scale or positions are
  // derived from it.
  loadSfondo();
  const float scale = getSfondo()->getScale();
  mascot_ = addLetterMascot(*this, getIdPimbo(), {.scale = 0.14f * scale, .mirrored = true, .z = 5});
  mascot_->setPosition(toScreen(onSfondo(0.275f, 0.26f)));
  addCelebration(abcCelebration(BalloonsModality::Crossing, 0.27f, 0.3f));
  setTrattImagePosition(toScreen(onSfondo(0.55f, 0.45f)));
  setLineScale(120);
  startFrame("Iniziale1 ABC");
  sayPhrases(*this, {2, 3}, 1.5f);
  return true;
}

int Iniziale1Page::percorsoOfWord(const std::vector<configLineePercorso>& paths, const std::string& key) {
  constexpr std::size_t kPrefix = 4, kSuffix = 4;  // "obj_" and ".png"
  const std::string wanted = inCapitals(std::string(key));
  for (const configLineePercorso& path : paths) {
    // A shorter name names no word.
    if (path.premio.size() < kPrefix + kSuffix) continue;
    // Prefix and suffix are cut off by length, not compared. "obj_Mela.png" has 12 characters, so
    // 4 are taken from index 4 and "MELA" is compared. The length check above keeps the unsigned
    // subtraction from wrapping round.
    if (inCapitals(path.premio.substr(kPrefix, path.premio.size() - kPrefix - kSuffix)) == wanted)
      return path.id;
  }
  return -1;
}

bool Iniziale1Page::nextStep() {
  // The word's picture, or else the path played before.
  if (const int id = percorsoOfWord(getPercorsiList(), getWord().getKey()); id != -1) setIdPercorso(id);
  // The path id is set before the base's step and the dots are added after it, so that they follow
  // the new round. When the base has no further round, the old dots are left alone.
  if (!LineeRetteBasePage::nextStep()) return false;
  addDots();
  revealGuides(*this, 1.4f);
  return true;
}

void Iniziale1Page::addDots() {
  // The exchange empties dots_ at once, so the front dot tested below belongs to this round, while
  // the temporary keeps the old dots alive during removal.
  for (const auto& dot : std::exchange(dots_, {})) dot->removeFromParent();
  const float scale = 0.7f * getSfondo()->getScale();
  for (const Chain& chain : getTratti()) {
    for (int i = 0; i < std::ssize(chain); ++i) {
      // A closed outline ends on its first dot, which it does not draw twice.
      const bool last = i == std::ssize(chain) - 1;
      if (last && !dots_.empty() && dots_.front()->getBoundingBox().contains(chain[i])) break;
      Sprite* dot = addSprite(*this, "Iniziale_2_pallino_pesce.png", chain[i], 1);
      dot->setCascadeOpacityEnabled(true);
      addLetterLabel(*dot, getLetter(), {0.5f, 0.45f}, 80);
      // Each dot shrinks to nothing first, then pops up in turn: the first of a chain after 1.66
      // s, the second after 1.82 s. The count restarts with each chain, so several chains appear
      // side by side.
      dot->runAction(sequence(scaleTo(0, 0), delay(1.5f + 0.16f * (i + 1)), call(playSoundMainButton),
                              elasticOut(scaleTo(1, scale), 0.5f)));
      dots_.emplace_back(dot);
    }
  }
}

void Iniziale1Page::eventPointAttached() { playSound(letterVoice(getLetter(), "_FON")); }

void Iniziale1Page::eventLevelEnded() {
  playSound("puff.mp3");
  // The dots only turn invisible here; the next addDots removes them from the page.
  for (const auto& dot : dots_) dot->runAction(fadeOut(0.5f));
  getSprPremio()->setOpacity(0);
  getSprPremio()->runAction(fadeIn(0.5f));
  getTrattImageList().front()->setOpacity(0);
  mascot_->handleInput(BruminoObject::happynessAnimation());
  runAfter(2, [this] { nextStep(); });
}

}  // namespace fennimo
