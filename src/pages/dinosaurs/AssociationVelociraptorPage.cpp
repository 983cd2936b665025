#include "pages/dinosaurs/AssociationVelociraptorPage.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/render/Image.h"

namespace fennimo {
namespace {

/// The platforms' level, in background heights; a stone counts as level when its bottom is less than this
/// much below it.
constexpr float kPlatformY = 0.5f;
constexpr float kLevelBand = 0.15f;
/// Where the columns go: 0.35 to 0.65 of the background's width.
constexpr float kFirstColumnX = 0.25f, kColumnSpacing = 0.1f;
/// Taps count between these shares of the background's width.
constexpr float kTapsFrom = 0.2f, kTapsTo = 0.7f;
constexpr float kJumpSeconds = 0.5f, kJumpHeight = 0.1f;

std::string stoneFile(int colour) { return fmt::format("Associa_velociraptor_sassi0{}.png", colour); }
std::string colourFile(int colour) { return fmt::format("Associa_velociraptor_colore0{}.png", colour); }

/// The colour of the middle of the picture; white when it cannot be read.
Color middleColour(const std::string& file, Size box) {
  const std::optional<Image> picture = Image::load(file);
  const int x = static_cast<int>(0.5f * box.width), y = static_cast<int>(0.5f * box.height);
  if (!picture || !picture->contains(x, y)) return kWhite;
  const Color colour = picture->at(x, y);
  return {colour.r, colour.g, colour.b};
}

}  // namespace

bool AssociationVelociraptorPage::init() {
  if (!WithMascot::init()) return false;
  enableSingleTouch();
  playTheme("maintheme_4.mp3");
  loadSfondo("Associa_velociraptor_bg.jpg");
  mascot_ = addMascot({.skeleton = "skin_CERCHIO_Dinosaurs",
                       .skin = "velociraptor",
                       .scale = 0.12f,
                       .at = {0.24f, 0.6f},
                       .mirrored = true,
                       .z = 1});
  mascot_->startFSM();

  // The speech balloon grows from the mascot's head, where its tail points.
  const Rect body = mascot_->getSkeleton()->getBoundingBox();
  balloon_ = addSprite(*mascot_, "Associa_velociraptor_balloon.png",
                       {0.5f * body.size.width, 0.4f * body.size.height}, 0, {0.5f, 0});
  balloon_->setScale(0);
  colour_ = static_cast<int>(random32() & 3) + 1;
  colourSprite_ = addSprite(*balloon_, colourFile(colour_), pointInContent(*balloon_, 0.5f, 0.6f));
  colourSprite_->setOpacity(0);

  addPlatforms();
  addColumns();
  trackScreen("AssociaVelociraptor Dinosaurs");
  // Every column holds the same picture of the stone to catch: when it is unusable, no column can be played.
  if (columns_.front()->getChildByTag(colour_)->getContentSize().isEmpty()) {
    inputEnabled_ = false;
    eventGameEnded();
    return true;
  }
  nextStep();
  return true;
}

void AssociationVelociraptorPage::addPlatforms() {
  // Both show the colour to stand on, so the pictures alone tell it.
  const Color colour = middleColour(colourFile(colour_), colourSprite_->getBoundingBox().size);
  for (auto [platform, x] : {std::pair{&start_, 0.24f}, std::pair{&end_, 0.76f}}) {
    *platform = addProp("Associa_velociraptor_inizio_fine.png", onSfondo(x, kPlatformY));
    (*platform)->setColor(colour);
    (*platform)->setOpacity(0);
  }
}

void AssociationVelociraptorPage::addColumns() {
  for (int i = 0; i < kColumns; ++i) {
    auto column = create<Node>();
    std::vector<int> pool{1, 2, 3, 4};
    std::vector<Sprite*> stones;
    while (!pool.empty()) {
      const auto drawn = pool.begin() + static_cast<std::ptrdiff_t>(random32() % pool.size());
      const int colour = *drawn;
      pool.erase(drawn);
      stones.push_back(addSprite(*column, stoneFile(colour), {}, 0, {0.5f, 0}));
      stones.back()->setTag(colour);
    }
    // A stone without its picture still takes a stone's place, so that the column keeps its four steps.
    const auto shown =
        std::ranges::find_if(stones, [](const Sprite* stone) { return !stone->getContentSize().isEmpty(); });
    const Size usual = shown == stones.end() ? Size{} : (*shown)->getBoundingBox().size;
    for (Sprite* stone : stones) {
      const Size size = column->getContentSize();
      stone->setPosition({0, size.height});
      const Size box = stone->getContentSize().isEmpty() ? usual : stone->getBoundingBox().size;
      column->setContentSize({box.width, size.height + box.height});
    }
    column->setPosition({(kFirstColumnX + kColumnSpacing * static_cast<float>(i + 1)) * sfondoSize().width,
                         sfondoSize().height});
    getSfondo()->addChild(column);
    columns_.push_back(column);
  }
}

Sprite* AssociationVelociraptorPage::getStoneToCatch() const {
  if (started_ < 1 || started_ > std::ssize(columns_) || !inputEnabled_) return nullptr;
  return static_cast<Sprite*>(columns_[started_ - 1]->getChildByTag(colour_));
}

Vec2 AssociationVelociraptorPage::bottomOnSfondo(const Sprite& stone) const {
  return convertPoint(stone.getPosition(), *stone.getParent(), *getSfondo());
}

void AssociationVelociraptorPage::nextStep() {
  if (++started_ == 1) {
    balloon_->runAction(sequence(delay(1), scaleTo(1, 8)));
    for (Sprite* platform : {start_.get(), end_.get()})
      platform->runAction(sequence(delay(2), fadeTo(0.2f, 255)));
    colourSprite_->runAction(sequence(delay(2), fadeTo(0.3f, 255)));
  }
  if (started_ > std::ssize(columns_)) return;

  // Down three stones onto the picture, then for ever five down and five up, a stone a step.
  Node& column = *columns_[started_ - 1];
  const float stone = 0.25f * column.getContentSize().height;
  const float seconds = moveSeconds(started_), pause = pauseSeconds(started_);
  const float top = sfondoSize().height - 0.2f * stone;
  const float x = column.getPositionX();
  const auto stepTo = [&](int stones) {
    return sequence(exponentialOut(moveTo(seconds, {x, top - static_cast<float>(stones) * stone})),
                    delay(pause));
  };
  std::vector<ActionPtr> entry, loop;
  for (int stones = 1; stones <= 3; ++stones) entry.push_back(stepTo(stones));
  for (int stones = 4; stones <= 8; ++stones) loop.push_back(stepTo(stones));
  for (int stones = 7; stones >= 3; --stones) loop.push_back(stepTo(stones));
  column.runAction(sequence(sequence(std::move(entry)), repeatForever(sequence(std::move(loop)))));
}

ActionPtr AssociationVelociraptorPage::jumpAlong(float x) const {
  return fennimo::jumpTo(kJumpSeconds, {x, mascot_->getPositionY()}, kJumpHeight * sfondoSize().height, 1);
}

bool AssociationVelociraptorPage::onTouchBegan(const Touch& touch) {
  if (!inputEnabled_) return false;
  const float x = touch.location.x;
  if (x < toScreen(onSfondo(kTapsFrom, 0)).x || x > toScreen(onSfondo(kTapsTo, 0)).x) return false;

  Sprite* stone = getStoneToCatch();
  if (!stone) return true;
  const Vec2 bottom = bottomOnSfondo(*stone);
  const float level = start_->getPositionY();
  if (bottom.y <= level - kLevelBand * sfondoSize().height || bottom.y >= level) {
    mascot_->handleInput(INPUT_NO);
    return true;
  }

  // The stone's middle stops level with the platforms' middle.
  Node& column = *stone->getParent();
  column.stopAllActions();
  column.runAction(moveTo(0.2f, {column.getPositionX(), level - stone->getPositionY() -
                                                            0.5f * stone->getBoundingBox().size.height}));
  playSound("coin.mp3");
  mascot_->runAction(sequence(delay(0.2f), jumpAlong(bottom.x)));
  if (started_ >= kColumns) {
    inputEnabled_ = false;
    eventGameEnded();
  } else {
    nextStep();
  }
  return true;
}

void AssociationVelociraptorPage::eventGameEnded() {
  WithMascot::eventGameEnded();
  for (Sprite* sprite : {balloon_.get(), colourSprite_.get()}) sprite->runAction(scaleTo(0.5f, 0));
  mascot_->runAction(sequence(delay(0.7f), jumpAlong(end_->getPositionX())));
  // The balloons come a second later, as the mascot is on its way to the far bank.
  runAfter(1, [this] {
    addCelebration({.pictures = balloonSet("uova", 6),
                    .modality = BalloonsModality::Crossing,
                    .balloonScale = 0.26f,
                    .timeSpeed = 0.4f});
  });
}

}  // namespace fennimo
