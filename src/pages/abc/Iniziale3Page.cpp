#include "pages/abc/Iniziale3Page.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace fennimo {
namespace {

/// The tags of a star's picture, and of the letter on that picture.
constexpr int kStarTag = 1;
constexpr int kLetterTag = 1;

Node* pictureOf(const Node& star) { return star.getChildByTag(kStarTag); }

Node* letterOf(const Node& star) {
  const Node* picture = pictureOf(star);
  return picture ? picture->getChildByTag(kLetterTag) : nullptr;
}

void fadeOutWithPicture(Node& star) {
  for (Node* node : {pictureOf(star), letterOf(star)}) {
    if (node) node->runAction(fadeOut(0.5f));
  }
}

/// How many whole pixels lie from `from` to `to`, ends included; at least one, for a sky that is missing.
std::uint32_t span(int from, int to) { return static_cast<std::uint32_t>(std::max(1, to - from + 1)); }

}  // namespace

bool Iniziale3Page::init() {
  if (!WithWordCard::init()) return false;
  playTheme("maintheme_3.mp3");
  addSky();
  addAeroplane();
  // The stars are laid out on the skies and cross the screen with them: without both pictures no round can
  // be shown, and the game ends.
  const bool skiesShown =
      std::ranges::all_of(skies_, [](const auto& sky) { return !sky->getContentSize().isEmpty(); });
  if (skiesShown) nextStep();
  sayPhrases(*this, {26, 7 + static_cast<int>(random32() & 1)});
  addCelebration(abcCelebration(BalloonsModality::Rising, 0.26f, 0.5f));
  scheduleUpdate();
  trackScreen("Iniziale3 ABC");
  if (!skiesShown) eventGameEnded();
  return true;
}

void Iniziale3Page::addSky() {
  const Size screen = getScreenSize();
  float x = 0;
  for (int i = 0; i < 2; ++i) {
    Sprite* sky = skies_[i] =
        addSprite(*this, fmt::format("Iniziale_3_bg{}.jpg", i + 1), {x, screen.height / 2}, 0, {0, 0.5f});
    const float height = sky->getContentSize().height;
    sky->setScale(height > 0 ? screen.height / height : 1);
    x += sky->getBoundingBox().size.width;
  }
  for (int i = 0; i < 2; ++i) {
    const auto layer = create<Node>();
    layer->setAnchorPoint(skies_[i]->getAnchorPoint());
    layer->setPosition(skies_[i]->getPosition());
    layer->setContentSize(skies_[i]->getBoundingBox().size);
    starLayers_[i] = addChild(layer);
  }

  // The two skies take turns: each crosses the screen from its right edge to beyond its left one in 16 s.
  // One action a sky, so that they keep in step to the frame.
  const float width = skies_[0]->getBoundingBox().size.width, y = screen.height / 2;
  const auto crossing = [width, y] {
    return repeat(sequence(moveTo(16, {-width, y}), place({width, y})), std::numeric_limits<int>::max());
  };
  skies_[0]->runAction(sequence(moveTo(8, {-width, y}), place({width, y}), crossing()));
  skies_[1]->runAction(crossing());
}

void Iniziale3Page::addAeroplane() {
  const Size screen = getScreenSize();
  aeroplane_ =
      addSprite(*this, "Iniziale_3_aereo_davanti.png", {0.15f * screen.width, 0.5f * screen.height}, 1);
  aeroplane_->setScale(skies_[0]->getScale());
  mascot_ = addLetterMascot(*aeroplane_, getIdPimbo(),
                            {.scale = 0.13f, .at = {0.55f, 0.8f}, .mirrored = true, .z = -1});
  mascot_->startFSM();
  // Its back ("dietro") is behind the character, its front before.
  addSprite(*aeroplane_, "Iniziale_3_aereo_dietro.png", pointInContent(*aeroplane_, 0.55f, 0.72f), -2);

  letterBall_ =
      addSprite(*aeroplane_, "Iniziale_3_pallino_aereo.png", pointInContent(*aeroplane_, 0.55f, 0.382f));
  letterBall_->setScale(0);
  addLetterLabel(*letterBall_, getLetter(), {0.5f, 0.45f}, 90);

  aeroplane_->runAction(bobbing(0.05f * skies_[0]->getContentSize().height));
  aeroplane_->runAction(
      repeatForever(sequence(easeInOut(rotateBy(1.6f, 6), 2), easeInOut(rotateBy(1.6f, -6), 2))));
}

void Iniziale3Page::update(float) {
  // The sky that comes second starts where the other ends, even on a frame on which only one has jumped.
  const bool firstLeads = skies_[0]->getPositionX() <= skies_[1]->getPositionX();
  Sprite &leading = *skies_[firstLeads ? 0 : 1], &following = *skies_[firstLeads ? 1 : 0];
  following.setPositionX(leading.getPositionX() + leading.getBoundingBox().size.width);
  for (int i = 0; i < 2; ++i) starLayers_[i]->setPosition(skies_[i]->getPosition());
}

bool Iniziale3Page::nextStep() {
  found_.clear();
  if (!nextPlayableStep([this](const AssociationObject& star) { return canBeFound(star); })) return false;

  for (const auto& node : std::exchange(stepNodes_, {})) node->removeFromParent();
  starPlaces_.clear();

  AssociationObject* wanted = randomOf(getAssObjectListA());
  setCurrentObjA(wanted);
  wanted->setScale(0);
  wanted->setOpacity(0);
  stepNodes_.emplace_back(skies_[0]->addChild(wanted, 1));
  letterBall_->stopAllActions();
  letterBall_->setScale(0);

  setRandomPositions();
  for (const auto& star : getAssObjectListB()) showStar(*star);

  letterBall_->runAction(
      sequence(delay(2), backOut(scaleTo(0.5f, 1)), call([this] { setTouchActive(true); })));
  return true;
}

void Iniziale3Page::setRandomPositions() {
  const Size layer = starLayers_[0]->getContentSize();
  const float cw = layer.width, ch = layer.height;
  const auto& stars = getAssObjectListB();
  const float r = 0.5f * std::sqrt(2 * cw * ch / static_cast<float>(stars.size()));
  const float least = 0.6f * r;
  // The left bound is a tenth of the height, not of the width.
  const int left = static_cast<int>(0.1f * ch), right = static_cast<int>(0.9f * cw);
  const int bottom = static_cast<int>(0.15f * ch), top = static_cast<int>(0.85f * ch);

  for (const auto& star : stars) {
    radius_ = r;
    star->setAnchorPoint({0.5f, 0.5f});
    for (int attempt = 0; attempt < kPlacementTries; ++attempt) {
      float x = static_cast<float>(left + random32() % span(left, right));
      const auto y = static_cast<float>(bottom + random32() % span(bottom, top));
      if (random32() % 2 == 0) x += cw;  // on the second sky
      star->setPosition(x, y);
      if (radius_ > least) radius_ *= 0.99f;
      if (IsValidPosition(*star)) break;
    }
    starPlaces_.push_back(star->getPosition());
  }
}

bool Iniziale3Page::IsValidPosition(const Node& star) const {
  return std::ranges::all_of(starPlaces_,
                             [&](Vec2 place) { return distance(place, star.getPosition()) >= 2 * radius_; });
}

void Iniziale3Page::showStar(AssociationObject& star) {
  star.setScale(skies_[0]->getScale());
  star.setOpacity(0);
  const float width = skies_[0]->getBoundingBox().size.width;
  Vec2 at = star.getPosition();
  Node* layer = starLayers_[0];
  if (at.x > width) {
    layer = starLayers_[1];
    at.x -= width;
  }
  star.setPosition(at);
  stepNodes_.emplace_back(layer->addChild(&star));

  Sprite* picture = addSprite(star, "Iniziale_3_pallino_stella.png", star.getContentSize().middle());
  picture->setTag(kStarTag);
  picture->setOpacity(0);
  const std::string letter = star.getIdObj() < kOtherStarId ? getLetter() : anotherLetter(getLetter());
  addLetterLabel(*picture, letter, {0.5f, 0.4f}, 80, kBlack)->setTag(kLetterTag);
  star.runAction(fadeIn(0.5f));
  picture->runAction(fadeIn(0.5f));
}

AssociationObject* Iniziale3Page::wantedFor(const AssociationObject& star) const {
  const auto& wanted = getAssObjectListA();
  const auto found = std::ranges::find_if(wanted, [&](const auto& a) {
    return a->getIdObj() == star.getIdObj() && std::ranges::find(found_, a) == found_.end();
  });
  return found == wanted.end() ? nullptr : found->get();
}

bool Iniziale3Page::canBeFound(const AssociationObject& star) const {
  return star.getIdObj() < kOtherStarId && wantedFor(star);
}

AssociationObject* Iniziale3Page::starAt(Vec2 world) const {
  for (const auto& star : getAssObjectListB()) {
    const Node* sky = star->getParent();
    if (sky && star->getBoundingBox().contains(sky->convertToNodeSpace(world))) return star;
  }
  return nullptr;
}

bool Iniziale3Page::onTouchBegan(const Touch& touch) {
  if (!getTouchActive()) return false;
  // The hooks may start the next round, which lets go of both.
  const RefPtr<AssociationObject> star = starAt(touch.location);
  if (!star) return false;
  if (star->getIdObj() >= kOtherStarId) {
    eventAssociationUncorrected(nullptr, nullptr);
  } else if (const RefPtr<AssociationObject> wanted = wantedFor(*star)) {
    setTouchActive(false);
    setCurrentObjA(wanted);
    eventAssociationOk(wanted, star);
  }
  return true;
}

void Iniziale3Page::eventAssociationOk(AssociationObject* wanted, AssociationObject* star) {
  found_.emplace_back(wanted);
  playSound("pong.mp3");
  playSound(letterVoice(getLetter(), "_FON"));
  star->runAction(fadeOut(0.5f));
  fadeOutWithPicture(*star);

  if (std::ranges::any_of(getAssObjectListA(), [this](const auto& a) {
        return a->getIdObj() < kOtherStarId && std::ranges::find(found_, a) == found_.end();
      }))
    return setTouchActive(true);

  playSound("GlitterShort.mp3");
  mascot_->nextInput(BruminoObject::happynessAnimation());
  for (const auto& other : getAssObjectListB()) {
    if (other->getNumberOfRunningActions() > 0) continue;
    other->runAction(scaleTo(1.5f, 1.2f));
    fadeOutWithPicture(*other);
  }
  runAfter(0.5f, [this] { nextStep(); });
}

void Iniziale3Page::eventAssociationUncorrected(AssociationObject*, AssociationObject*) {
  mascot_->handleInput(INPUT_NO);
}

void Iniziale3Page::eventGameEnded() {
  if (std::exchange(ending_, true)) return;
  // The card says its own praise and word, so it opens once the page has spoken.
  sayPhrases(*this, {DizionarioObj::getRandomIdEsclamazione(), 9}, 0, [this] {
    // The sky stops under the word card.
    for (const auto& sky : skies_) sky->stopAllActions();
    unscheduleUpdate();
    WithWordCard::eventGameEnded();
  });
}

}  // namespace fennimo
