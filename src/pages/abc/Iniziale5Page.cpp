#include "pages/abc/Iniziale5Page.h"

#include "core/data/DataFile.h"
#include "core/dictionary/Spelling.h"

namespace fennimo {
namespace {

constexpr const char* kPalette = "imageData_ABC.xml";
constexpr float kBobHeight = 0.05f;  ///< Of the background's unscaled height, in window pixels.

ColourByDotsPage::Game letterGame(Color colour) {
  return {
      .pictures = "Iniziale_5_lettere",
      .pictureCount = 26,
      .palette = kPalette,
      .tall = {.mascot = {0.24f, 0.14f}, .share = 0.83f, .picture = {0.55f, 0.5f}},
      .wide = {.mascot = {0.38f, 0.14f}, .share = 0.8f, .picture = {0.5f, 0.5f}},
      .toss = {.thrown = "Iniziale_5_pistola_colore.png", .burst = "Iniziale_5_splash.png", .grows = true},
      .voices = false,
      .showDots = true,
      .labels = false,
      .blinks = false,
      .tint = colour};
}

}  // namespace

bool Iniziale5Page::init() {
  if (!WithWordCard::init()) return false;
  playTheme("maintheme_3.mp3");
  enableSingleTouch();
  loadSfondo("Iniziale_5_bg.jpg");
  RefPtr<BruminoObject> character = DizionarioObj::createBrumino(getIdPimbo());
  character->setMirrored(true);
  addThrower(std::move(character), "Iniziale_5_pistola.png");
  mascot_->getSkeleton()->play(BruminoObject::kCapeTrack, "mantello_su");
  const Palette colour = choosePalette(readPalette(DataFile(kPalette)));
  // Without a colour the dots match nothing, and the game is over before it begins.
  setup(letterGame(colour.empty() ? kBlack : colour.front().color));
  getInHand()->setColor(kWhite);  // The gun keeps its own colours; only what it shoots has the word's.
  mascot_->runAction(bobbing(kBobHeight * sfondoSize().height));
  sayPhrases(*this, {53, 11});
  trackScreen("Iniziale5 ABC");
  return true;
}

std::optional<PaletteColor> Iniziale5Page::colourOfWord(const Palette& palette, const std::string& key) {
  if (palette.empty()) return std::nullopt;
  const auto named = std::ranges::find(palette, asciiUpper(key), &PaletteColor::tagText);
  return named == palette.end() ? palette.front() : *named;
}

Palette Iniziale5Page::choosePalette(Palette colours) const {
  const std::optional<PaletteColor> colour = colourOfWord(colours, getWord().getKey());
  return colour ? Palette{*colour} : Palette{};
}

Vec2 Iniziale5Page::throwOrigin() const {
  const Sprite& gun = *getInHand();
  const Size size = gun.getBoundingBox().size;
  return gun.getPosition() + Vec2(0.5f * size.width, 0.3f * size.height);
}

bool Iniziale5Page::onTouchBegan(const Touch& touch) {
  // The finished letter is only to be looked at.
  if (getPicture().isShowingFinal()) return false;
  return ColourByDotsPage::onTouchBegan(touch);
}

void Iniziale5Page::answerThrow(bool right) {
  if (right) {
    playSound(letterVoice(getLetter(), "_FON"));
  } else {
    mascot_->handleInput(INPUT_NO);
  }
}

void Iniziale5Page::eventGameEnded() {
  if (hasGameEnded()) return;
  getPicture().showFinal();
  playSound("puff.mp3");
  // No balloons are ready yet, so the bare frame only reports the end.
  ActivityPage::eventGameEnded();
  runAction(sequence(delay(0.5f), DizionarioObj::sharedInstance().getAudioSequenceFrase(49, &getWord()),
                     call([this] {
                       addCelebration(abcCelebration(BalloonsModality::Rising, 0.3f, 0.6f));
                       mascot_->setRandomIdleEnabled(false);
                       queueDance(*mascot_);
                     })));
}

}  // namespace fennimo
