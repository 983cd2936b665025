/*
 * Turns the template's search for numbers into a search for letters. A number is an index into the
 * dictionary's menu letters, whose texts are copied to `letters_` while the groups are placed. It
 * goes out as a group's tag and comes back through `getCurrentNumber`, when `nextStep` puts that
 * letter on the balloon. The groups have to stand before the first step, which `init` delays by 1
 * s.
 */
#include "pages/abc/Special1Page.h"

#include <algorithm>

#include "pages/abc/LetterFrame.h"
#include "pages/abc/Special1Group.h"
#include "pages/common/HappyReaction.h"

namespace fennimo {
namespace {

constexpr float kFlightDegrees = 25;
constexpr int kWordsForALetter = 30;
constexpr int kLetterTag = 1;
constexpr int kPhraseFindTheLetter = 17;
/// The colour of the template's numbers, which the letters take over.
constexpr Color kBalloonColour{67, 4, 131};

}  // namespace

bool Special1Page::init() {
  if (!EsploraPage::init()) return false;
  playTheme("maintheme_1.mp3");
  dressForFlight(*getMascot());
  getMascot()->setRotation(kFlightDegrees);
  setEnable_BG_Loop(false);
  addWordGroups();
  addGroupsToParent();
  for (const auto& group : esploraGroups_) group->startAnimations();
  addCelebration(abcCelebration(BalloonsModality::Crossing, 0.26f, 0.6f));
  runAfter(1, [this] { nextStep(); });
  sayPhrases(*this, {kPhraseFindTheLetter});
  trackScreen("Special1 ABC");
  return true;
}

void Special1Page::addWordGroups() {
  const auto letters = DizionarioObj::sharedInstance().getMenuLetters();
  for (const LetteraObj* letter : letters) letters_.push_back(letter->getLettera());
  // Numbers beyond the letters stand for nothing, and the template never asks for a number without a group.
  std::vector<int> numbers;
  for (int number : getNumberPool()) {
    if (number >= 0 && number < std::ssize(letters)) numbers.push_back(number);
  }
  std::vector<configEsploraPosition> free = getEsploraPositions();
  // The numbers take turns; a place that none of them can fill ends the groups.
  std::size_t next = 0;
  for (int slot = 0; slot < config_.tot_gruppi; ++slot) {
    bool placed = false;
    for (std::size_t tried = 0; tried < numbers.size() && !placed; ++tried) {
      // `next` runs on from slot to slot: three numbers and five slots give 0, 1, 2, 0, 1 when
      // each finds a place. One that fails is passed over and the next is tried for the same slot.
      // With no numbers the loop body is not entered, so the remainder is never taken by zero.
      const int number = numbers[next++ % numbers.size()];
      placed = addWordGroup(number, *letters[number], free);
    }
    if (!placed) break;
  }
}

bool Special1Page::addWordGroup(int number, const LetteraObj& letter,
                                std::vector<configEsploraPosition>& free) {
  // The words are drawn at random, so a null word or one whose kind has no place left costs one
  // attempt, and the next draw may still fit.
  for (int attempt = 0; attempt < kWordsForALetter; ++attempt) {
    const ParolaObj* word = letter.getRandomParola();
    if (!word) continue;
    const auto entry = std::ranges::find(config_.objects, word->getKey(), &configEsploraObj::id);
    // A word that the configuration does not list counts as type 0 and competes for the places of
    // that type.
    const int type = entry == config_.objects.end() ? 0 : entry->type;
    const auto place = std::ranges::find(free, type, &configEsploraPosition::type);
    if (place == free.end()) continue;
    const auto group = create<Special1Group>(*word);
    if (!group) return false;
    addGroup(group)->setTag(number);
    const float scale = getPanelScale();
    group->setPosition(place->posX * scale, place->posY * scale);
    // Erased only after its coordinates have been read, since erasing invalidates the iterator.
    // Taking it off the list keeps two groups from sharing a place.
    free.erase(place);
    return true;
  }
  return false;
}

bool Special1Page::nextStep() {
  if (!EsploraPage::nextStep()) return false;
  Sprite& balloon = *getNumberBalloon();
  getNumberLabel()->setVisible(false);
  // The balloon outlives the step, so the last letter is found by its tag and removed before the
  // new one goes on.
  if (Node* before = balloon.getChildByTag<Node>(kLetterTag)) before->removeFromParent();
  const int number = getCurrentNumber();
  if (number >= 0 && number < std::ssize(letters_))
    addLetterLabel(balloon, letters_[number], {0.5f, 0.5f}, 120, kBalloonColour)->setTag(kLetterTag);
  return true;
}

void Special1Page::update(float seconds) {
  EsploraPage::update(seconds);
  // Set on every frame after the template's own update, so that the tilt follows the side the
  // character faces.
  getMascot()->setRotation(getMascot()->isMirrored() ? kFlightDegrees : -kFlightDegrees);
}

void Special1Page::eventGroupCatched(EsploraGroup* group) {
  group->startEscapeAnimations();
  if (const ParolaObj* word = static_cast<Special1Group*>(group)->getParola())
    runAction(sequence(delay(0.5f), soundEffect(wordVoice(word->getKey()))));
  startHappynessAnimation();
}

void Special1Page::startHappynessAnimation() { playHappyReaction(*getMascot()->getSkeleton()); }

}  // namespace fennimo
