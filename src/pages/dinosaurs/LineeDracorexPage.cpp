/*
 * Runs a dot-to-dot round whose finished picture gets a burst of stars and then leaves to the
 * right. `nextStep` builds the round through the template and shows the guides; `eventLevelEnded`
 * starts the burst, the prize's exit and the timer for the next `nextStep`. The burst is
 * decoration: if it cannot be made, the round still goes on.
 */
#include "pages/dinosaurs/LineeDracorexPage.h"

#include "engine/render/TextureCache.h"
#include "pages/common/TracingEffects.h"

namespace fennimo {
namespace {

constexpr int kStarsZ = 2;

}  // namespace

bool LineeDracorexPage::init() {
  if (!openFrame("maintheme_4.mp3")) return false;
  mascot_ = addMascot({.skeleton = "skin_TRIANGOLO_Dinosaurs",
                       .skin = "dracorex",
                       .scale = 0.2f,
                       .at = {0.28f, 0.26f},
                       .mirrored = true,
                       .z = 1});
  addCelebration({.pictures = balloonSet("stelle", 5),
                  .modality = BalloonsModality::Falling,
                  .balloonScale = 0.26f,
                  .timeSpeed = 0.5f});
  setTrattImagePosition(toScreen(onSfondo(0.58f, 0.53f)));
  setLineScale(80);
  setShowArrowAnyPoint(true);
  keepIdleWhileDancing();
  startFrame("LineeDracorex Dinosaurs");
  return true;
}

bool LineeDracorexPage::nextStep() {
  if (!LineeRetteBasePage::nextStep()) return false;
  // Lets go of the last round's burst, so that `getStarBurst` gives null until this figure is
  // finished.
  starBurst_ = nullptr;
  revealGuides(*this, 0.9f);
  return true;
}

void LineeDracorexPage::eventLevelEnded() {
  playSound("puff.mp3");
  Sprite& prize = *getSprPremio();
  burstStars(prize);
  // The next round takes the prize away at 3 s, as it is flying out.
  prize.runAction(sequence(fadeTo(0.5f, 255), delay(1.5f),
                           backIn(moveTo(1, {1.5f * getScreenSize().width, prize.getPositionY()}))));
  // The prize starts to leave after 0.5 + 1.5 = 2 s, so the sound falls 0.6 s into its flight.
  runAction(sequence(delay(2.6f), soundEffect("flip.mp3")));
  getTrattImageList().front()->setOpacity(0);
  cheer(*mascot_);
  runAfter(3, [this] { nextStep(); });
}

void LineeDracorexPage::burstStars(const Sprite& prize) {
  std::optional<ParticleSettings> settings = ParticleSettings::load("shineBright.plist");
  if (!settings) return;
  // Without the picture the settings keep the texture they were loaded with.
  if (RefPtr<Texture> stars = TextureCache::instance().get("stars.png")) settings->texture = stars;
  const Rect box = prize.getBoundingBox();
  // Sizes follow the prize: a box 400 wide gives stars of 20 that grow to 33, both with a variance
  // of 5.
  const float size = 0.05f * box.size.width;
  const float variance = 0.0125f * box.size.width;
  // The file cannot say that the stars move with the burst, so it is said here.
  settings->grouped = true;
  settings->duration = 1.5f;
  settings->life = {1.5f, 0.5f};
  settings->startSize = {size, variance};
  settings->endSize = {1.65f * size, variance};
  settings->positionVariance = box.size.middle();
  // The page does not remove the burst itself, so the burst has to leave once its last star is
  // gone.
  settings->removeOnFinish = true;
  starBurst_ = create<ParticleSystem>(*settings);
  if (!starBurst_) return;
  starBurst_->setPosition(box.middle());
  addChild(starBurst_, kStarsZ);
}

}  // namespace fennimo
