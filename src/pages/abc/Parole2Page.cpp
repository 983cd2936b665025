/*
 * Spells the word on signs along the foot of the screen, sends them out to the right and brings
 * them back in a new order for the child to put right. The signs are built in the first round and
 * kept in row_ for the later ones. Each round shuffles row_ and then starts the flight and the
 * scattering, whose last action turns touch on. Once the row is solved, the mascot hops along the
 * signs, and a cheer leads on to the next round.
 */
#include "pages/abc/Parole2Page.h"

#include <array>

#include "core/dictionary/Spelling.h"

namespace fennimo {
namespace {

constexpr float kSignWidth = 0.125f;         ///< Of the screen's width.
constexpr float kTallestSign = 0.8f;         ///< Of the screen's height.
constexpr float kMascotOnScreen = 0.00007f;  ///< The character's scale, per pixel of the screen's width.
constexpr float kHopSeconds = 0.6f;
/// The signs leave one after the other, each a little slower.
constexpr float kFirstExitSeconds = 0.7f;
constexpr float kExitSecondsGrowth = 0.15f;
/// The first sign's, so that the character on it stands in front of the others.
constexpr int kCharacterSignZ = 1;
constexpr int kFlyingCharacterZ = 1;

float scaledWidth(const Node& node) { return node.getBoundingBox().size.width; }
float scaledHeight(const Node& node) { return node.getBoundingBox().size.height; }

}  // namespace

bool Parole2Page::init() {
  if (!WithWordCard::init()) return false;
  playTheme("maintheme_2.mp3");
  enableSingleTouch();
  loadSfondo();
  mascot_ = DizionarioObj::createBrumino(getIdPimbo());
  mascot_->setContentSize(kMascotBox);
  mascot_->startFSM();
  addCelebration(abcCelebration(BalloonsModality::Rising, 0.3f, 0.6f));
  // Twin letters look the same, so the word reads right with them either way round.
  row_.setAlike([](const Node& a, const Node& b) { return letterOn(a) == letterOn(b); });
  nextStep();
  static const std::array<std::vector<int>, 3> kOpenings{{{12, 13}, {14}, {15, 16}}};
  sayPhrases(*this, kOpenings[randomBelow(3)]);
  trackScreen("Parole2 ABC");
  return true;
}

void Parole2Page::buildRow() {
  const Size screen = getScreenSize();
  const auto characters = splitCharacters(inCapitals(getWord().getValue()));
  // A row that left a letter out would spell another word, or none.
  if (std::ssize(characters) > kMostSigns) return;
  Nodes signs;
  float rowWidth = 0;
  for (const auto& character : characters) {
    auto sign = create<Sprite>(fmt::format("Parole_2_cartello0{}.png", signs.size() + 1));
    // One missing picture gives up the whole row: the signs made so far leave the page and row_
    // stays empty, which nextStep takes as the end of the game.
    if (!sign) {
      for (const auto& made : signs) made->removeFromParent();
      return;
    }
    sign->setTag(std::ssize(signs));
    // Makes each sign an eighth of the screen wide, whatever its picture's size: 2048 / 256 *
    // 0.125 = 1 for a picture 256 wide on a screen 2048 wide. Eight signs fill the screen.
    sign->setScale(screen.width / sign->getContentSize().width * kSignWidth);
    sign->setAnchorPoint({0.5f, 0});
    const float width = scaledWidth(*sign);
    sign->setPosition(width * (signs.size() + 1) - 0.5f * width, 0);
    addChild(sign);
    const Size firstSize = signs.empty() ? sign->getContentSize() : signs.front()->getContentSize();
    const auto label = create<PLOVA_LabelTTF>(character, kLuckiestGuy, 120, false);
    // Half the first sign's height serves for every sign, so the letters don't climb with the
    // taller pictures.
    label->setPosition(sign->getContentSize().width / 2, firstSize.height / 2);
    sign->addChild(label);
    rowWidth += width;
    signs.push_back(sign);
  }
  if (signs.empty()) return;
  // Centres the row, which was laid out from the left edge: five signs of 256 on a screen 2048
  // wide move by (2048 - 1280) / 2 = 384.
  for (const auto& sign : signs) sign->setPositionX(sign->getPosition().x + (screen.width - rowWidth) / 2);
  // The last sign stands for the tallest. If it is too high, all signs are squeezed by one
  // vertical factor and keep their widths: for a last picture 1000 high on a screen 900 high, the
  // factor is 720 / 1000 = 0.72.
  if (scaledHeight(*signs.back()) > kTallestSign * screen.height) {
    const float lastHeight = signs.back()->getContentSize().height;
    for (const auto& sign : signs)
      sign->setScale(screen.width / sign->getContentSize().width * kSignWidth,
                     kTallestSign * screen.height / lastHeight);
  }
  for (const auto& sign : signs) row_.add(*sign);

  Node& first = *signs.front();
  // The mascot is the sign's child and takes on its scale. Dividing by that scale cancels it,
  // separately for x and y because a squeezed sign has two different ones. On a screen 2048 wide
  // the mascot ends up at about 0.143 both ways.
  mascot_->setScale(screen.width / first.getScaleX() * kMascotOnScreen,
                    screen.width / first.getScaleY() * kMascotOnScreen);
  mascot_->getSkeleton()->setScaleX(-1);
  first.addChild(mascot_);
}

bool Parole2Page::nextStep() {
  if (!CounterPage::nextStep()) return false;
  // Only the first round finds the row empty and builds it; later rounds go on with the same
  // signs.
  if (row_.getPieces().empty()) buildRow();
  // Every round plays the same row: without one there is nothing to play.
  if (row_.getPieces().empty()) {
    eventGameEnded();
    return false;
  }
  Node& first = *row_.getPieces().front();
  mascot_->setPosition(pointInContent(first, 0.5f, 1));  // It stands on the sign.
  first.setLocalZOrder(kCharacterSignZ);
  // The signs go round in the new order when they come back.
  row_.shuffle(ReorderRow::Placing::Later);
  flyAcross();
  scatterSigns();
  return true;
}

void Parole2Page::flyAcross() {
  const Size screen = getScreenSize();
  auto flying = DizionarioObj::createBrumino(getIdPimbo());
  flying->setScale(getSfondo()->getScale() * 0.11f);
  flying->getSkeleton()->setScaleX(-1);
  addChild(flying, kFlyingCharacterZ);
  const Vec2 left = screen.at(-0.2f, 0.65f);
  const Vec2 right = screen.at(1.2f, 0.65f);
  // The mascot crosses from 2.1 to 3.1 s and returns from 4.1 to 5.1 s. The turn at 3.3 s
  // therefore falls into its wait beyond the right edge, and each sound comes shortly before a
  // crossing. Changing one of these times means changing the others.
  flying->runAction(sequence(place(left), rotateTo(0, 45), delay(2.1f), moveTo(1, right), rotateTo(0, -45),
                             delay(1), moveTo(1, left), removeSelf()));
  // Back the other way, it faces where it flies.
  flying->getSkeleton()->runAction(sequence(delay(3.3f), scaleTo(0, 1, 1)));
  runAction(sequence(delay(2), soundEffect("volo.mp3"), delay(1.8f), soundEffect("volo.mp3")));
}

void Parole2Page::scatterSigns() {
  const float away = 1.5f * getScreenSize().width;
  float seconds = kFirstExitSeconds;
  for (int place = 0; const auto& sign : row_.getPieces()) {
    // The shuffle has already reordered the pieces but not moved them, so a sign leaves from its
    // old place and returns to the one that matches its new index.
    sign->runAction(sequence(delay(2.5f), easeIn(moveTo(seconds, {away, sign->getPosition().y}), 2), delay(1),
                             backOut(moveTo(1, row_.getPlaces()[place]))));
    seconds += kExitSecondsGrowth;
    ++place;
  }
  // Read before the scale is set to 0, since the mascot has to grow back to exactly these two
  // values.
  const Vec2 scale{mascot_->getScaleX(), mascot_->getScaleY()};
  mascot_->setScale(0);
  // `seconds` is now 0.15 more than the last sign's exit time. With four signs it is 1.3: the last
  // sign is home at 5.65 s, the mascot grows from 5.5 to 6 s, and only then can the child touch
  // the signs.
  mascot_->runAction(sequence(delay(seconds + 4.2f), backOut(scaleTo(0.5f, scale.x, scale.y)),
                              call([this] { setTouchEnabled(true); })));
}

void Parole2Page::eventRowSolved() { hopAlongTheWord(); }

void Parole2Page::hopAlongTheWord() {
  // Idle movements stay off during the hops; endSequenceJumpUp turns them on again.
  mascot_->setRandomIdleEnabled(false);
  const Nodes& signs = row_.getPieces();
  const Vec2 start = mascot_->getPosition();
  const float firstHeight = signs.front()->getContentSize().height;
  std::vector<ActionPtr> hops;
  hops.push_back(call([this] { mascot_->getSkeleton()->play(BruminoObject::kCapeTrack, "mantello_su"); }));
  for (int k = 1; k < std::ssize(signs); ++k) {
    // The mascot remains the first sign's child, so the goal is in that sign's units. It starts in
    // the middle, so start.x is half a width: for k = 2 the goal is 5 * start.x, the middle of the
    // third sign if the pictures are equally wide. The y adds how much taller that sign is than
    // the first.
    const Vec2 to{start.x + 2 * k * start.x, start.y + signs[k]->getContentSize().height - firstHeight};
    hops.push_back(soundEffect("saltello_boing.mp3"));
    hops.push_back(jumpTo(kHopSeconds, to, scaledHeight(*mascot_), 1));
  }
  hops.push_back(call([this] { mascot_->getSkeleton()->play(BruminoObject::kCapeTrack, "mantello_giu"); }));
  hops.push_back(call([this] { endSequenceJumpUp(); }));
  mascot_->runAction(sequence(std::move(hops)));
}

void Parole2Page::endSequenceJumpUp() {
  mascot_->handleInput(BruminoObject::happynessAnimation());
  mascot_->setRandomIdleEnabled(true);
  // The wait leaves time for the cheer. The next round then puts the mascot back on the front
  // sign.
  runAfter(1.5f, [this] { nextStep(); });
}

}  // namespace fennimo
