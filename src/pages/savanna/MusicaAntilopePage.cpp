/*
 * Draws a melody, has the child play it note by note and then plays it back. init places the
 * instruments, draws melody_, strikes out what can't be played and copies the rest to drawn_.
 * nextStep puts a stone for the front of melody_ into the mascot's hand; a right tap sends a copy
 * of it to the score, takes the note off melody_ and calls nextStep a second later. Once melody_
 * is empty, nextStep turns to replay, which ends the game.
 */
#include "pages/savanna/MusicaAntilopePage.h"

#include <algorithm>

#include "core/effects/FollowBone.h"
#include "pages/common/Numerals.h"

namespace fennimo {
namespace {

constexpr int kStaffZ = 1;
constexpr int kPlacedStoneZ = 5;

/// The sounding things, by number.
struct Instrument {
  int number;
  const char* file;
  Vec2 anchor;
  Vec2 at;  ///< Fractions of the background.
};

// Those that hang ("appesi") from the branch at the top, then the drum ("tamburo") and the lake ("lago").
constexpr Instrument kInstruments[] = {
    {7, "Musica_antilope_piatto.png", {0.5f, 1}, {0.28f, 1.02f}},
    {6, "Musica_antilope_gong.png", {0.5f, 1}, {0.4f, 1.02f}},
    {5, "Musica_antilope_liana03.png", {0.5f, 1}, {0.52f, 1.02f}},
    {4, "Musica_antilope_liana02.png", {0.5f, 1}, {0.64f, 1.02f}},
    {3, "Musica_antilope_liana01.png", {0.5f, 1}, {0.76f, 1.02f}},
    {2, "Musica_antilope_tamburo.png", {0.5f, 0}, {0.74f, 0.22f}},
    {1, "Musica_antilope_lago.png", {0.5f, 0.5f}, {0.5f, 0.35f}},
};

constexpr int kLake = 1;
constexpr int kDrum = 2;

std::string noteSound(int n) { return "bar_" + std::to_string(n) + ".mp3"; }
std::string stoneFile(int n) { return "Musica_antilope_sasso0" + std::to_string(n) + ".png"; }

/// The number that a stone ("sasso") shows, from its picture's name.
int numberOf(const Sprite& stone) {
  // A name without a digit gives 0, for which getInstrument returns null, so no tap can match such
  // a stone.
  return digitBeforeExtension(stone.getFileName(), FinalZero::Zero).value_or(0);
}

}  // namespace

bool MusicaAntilopePage::init() {
  if (!WithMascot::init()) return false;
  playTheme("maintheme_2.mp3");
  enableSingleTouch();
  loadSfondo("Musica_antilope_bg.jpg");
  mascot_ = addMascot({.skeleton = "skin_CERCHIO_Savana",
                       .skin = "gazzella",
                       .scale = 0.12f,
                       .at = {0.27f, 0.38f},
                       .mirrored = true});
  mascot_->startFSM();
  keepIdleWhileDancing();
  // The staff ("pentagramma") and the score ("spartito") that the notes land on.
  addProp("Musica_antilope_pentagramma.png", onSfondo(0.345f, 0.32f), kStaffZ);
  score_ = addProp("Musica_antilope_spartito.png", onSfondo(0.5f, 0), 0, {0.5f, 0});
  // Has to come before the melody is filtered, as the filter dereferences what getInstrument
  // finds.
  addInstruments();
  melody_ = drawMelody(kNotes);
  // An instrument whose picture is unusable cannot be hit, and a stone whose picture is shows no number:
  // their notes are left out, and with none left the melody is over before it begins.
  std::erase_if(melody_, [this](int n) {
    return getInstrument(n)->getBoundingBox().size.isEmpty() || !create<Sprite>(stoneFile(n));
  });
  // Leaving notes out can bring equal ones together: 3, 5, 3 without the 5 becomes 3, 3 and then a
  // single 3. drawn_ is copied only afterwards, so that its size counts just the notes that will
  // be played.
  melody_.erase(std::unique(melody_.begin(), melody_.end()), melody_.end());
  drawn_ = melody_;
  addCelebration({.pictures = balloonSet("stelle", 5),
                  .modality = BalloonsModality::Crossing,
                  .balloonScale = 0.26f,
                  .explosionScale = 0.2f,
                  .timeSpeed = 0.6f});
  runAfter(1, [this] { nextStep(); });
  trackScreen("MusicaAntilope Savana");
  return true;
}

void MusicaAntilopePage::addInstruments() {
  for (const Instrument& instrument : kInstruments) {
    addProp(instrument.file, onSfondo(instrument.at.x, instrument.at.y), 0, instrument.anchor)
        ->setTag(instrument.number);
  }
}

std::vector<int> MusicaAntilopePage::drawMelody(int count) {
  std::vector<int> melody;
  while (std::ssize(melody) < count) {
    const int note = static_cast<int>(random32() % kHighestNote) + 1;
    // A repeat of the last note is thrown away and drawn again, so the loop can take more than
    // `count` turns.
    if (melody.empty() || note != melody.back()) melody.push_back(note);
  }
  return melody;
}

Vec2 MusicaAntilopePage::notePoint(int index, int n) const {
  const Size score = score_->getBoundingBox().size;
  // Ten notes fit the score: index 0 stands at 15% of its width and index 9 at 91.5%, each plus 1.
  // Number 1 lies at 27% of the height and number 7 at 69%.
  return {1 + 0.15f * score.width + index * 0.085f * score.width, score.height * (0.2f + 0.07f * n)};
}

Vec2 MusicaAntilopePage::landingFor(int index, int n) const {
  return convertToNodeSpace(score_->convertToWorldSpace(notePoint(index, n)));
}

Sprite* MusicaAntilopePage::getStoneInHand() const { return static_cast<Sprite*>(getChildByTag(kStoneTag)); }

Sprite* MusicaAntilopePage::getInstrument(int n) const {
  return n >= 1 && n <= kHighestNote ? static_cast<Sprite*>(getSfondo()->getChildByTag(n)) : nullptr;
}

bool MusicaAntilopePage::nextStep() {
  if (melody_.empty()) {
    replay();
    return false;
  }
  mascot_->handleInput(INPUT_ARM_DOWN);
  mascot_->nextInput(INPUT_ARM_UP);
  Sprite* stone = addSprite(*this, stoneFile(melody_.front()), {0, 0});
  stone->setTag(kStoneTag);
  stone->setScale(0);
  followBone(*stone, *mascot_, {"MANO DESTRA", {0, 0.6f}});
  stone->runAction(scaleTo(0.5f, getSfondo()->getScale()));
  return true;
}

bool MusicaAntilopePage::onTouchBegan(const Touch& touch) {
  const RefPtr<Sprite> stone = getStoneInHand();
  // The hand is empty from a right tap until nextStep a second later, so taps in between do
  // nothing and no note is played twice.
  if (!stone) return false;
  const int n = numberOf(*stone);
  Sprite* instrument = getInstrument(n);
  if (!instrument ||
      !instrument->getBoundingBox().contains(getSfondo()->convertToNodeSpace(touch.location))) {
    mascot_->handleInput(INPUT_NO);
    return true;
  }

  mascot_->handleInput(INPUT_ARM_THROW);
  const float scale = getSfondo()->getScale();
  Sprite* note = addSprite(*this, stone->getFileName(), stone->getPosition(), kPlacedStoneZ);
  note->setScale(scale);
  placedStones_.emplace_back(note);
  // Read before the note leaves the melody: the first stone goes to the first place.
  const int index = std::ssize(drawn_) - std::ssize(melody_);
  const Vec2 landing = landingFor(index, n);
  const float height = 0.15f * getScreenSize().height;
  note->runAction(sequence(easeInOut(moveTo(0.1f, convertToNodeSpace(touch.location)), 0.4f),
                           scaleTo(0.1f, 0), delay(0.5f),
                           spawn(jumpTo(1, landing, height, 1), elasticOut(scaleTo(1, scale), 0.5f))));

  melody_.erase(melody_.begin());
  stopFollowingBone(*stone);
  stone->removeFromParent();
  playNote(*instrument, n);
  runAfter(1, [this] { nextStep(); });
  return true;
}

void MusicaAntilopePage::playNote(Sprite& instrument, int n) {
  if (n == kLake) {
    // The pulse lasts 0.7 seconds with its delay, and the next stone comes after one second, so
    // the scale read here is the lake's resting one.
    const float scale = instrument.getScale();
    instrument.runAction(sequence(delay(0.1f), scaleTo(0.3f, 1.1f * scale), scaleTo(0.3f, scale)));
  } else {
    // The drum rocks one way, the hanging things the other.
    const float swing = n == kDrum ? 10 : -10;
    instrument.runAction(
        sequence(delay(0.1f), rotateTo(0.2f, swing), rotateTo(0.2f, -swing), rotateTo(0.2f, 0)));
  }
  playSound(noteSound(n));
}

void MusicaAntilopePage::replay() {
  const float scale = getSfondo()->getScale();
  // Stone k sounds at 0.5 + 0.5k seconds: the first at 0.5, the tenth at 5. Its pulse is over by
  // 5.5 and the game ends at 6; with no stones it ends after 1.
  for (int k = 0; const auto& stone : placedStones_) {
    stone->runAction(sequence(delay(0.5f + 0.5f * k++), soundEffect(noteSound(numberOf(*stone))),
                              scaleTo(0.25f, 1.2f * scale), scaleTo(0.25f, scale)));
  }
  runAfter(1 + 0.5f * std::ssize(placedStones_), [this] { eventGameEnded(); });
}

}  // namespace fennimo
