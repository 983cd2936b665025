/*
 * Runs a music console where two kinds of touch take separate paths. Instruments and ball are
 * buttons with callbacks, while the page itself follows each finger over the bars through
 * fingers_. instrumentTable() ties an instrument's tag to its picture, place, track and movement,
 * and playLoopSound() keeps at most one of those tracks going. loopTag_ says which instrument is
 * switched on and loopId_ which sound it has, if any. The hints call themselves again until a
 * first tap on their kind of thing.
 */
#include "pages/numbers/GamesLucertolaPage.h"

#include <algorithm>

#include "PLOVA/controls/PLOVA_Button.h"
#include "PLOVA/host/PLOVA_AudioEngine.h"
#include "engine/actions/Animate.h"
#include "engine/base/Random.h"
#include "pages/common/Numerals.h"
#include "pages/numbers/SoundObject.h"

namespace fennimo {
namespace {

constexpr const char* kAnimations = "games_lucer_disco_anim_SheetAnimations.plist";
constexpr const char* kDeck = "games_lucer_disco.png";
constexpr int kBars = 9;
/// The music's volume while a backing track plays: low enough to be lost under it.
constexpr float kQuietMusic = 0.0001f;
/// The pieces of a speaker that show and throb while its track plays.
constexpr int kThrobTag = 3;

// Throbbing swells the tagged pieces on top of the button; Turning plays a frame animation on the
// button itself.
enum class Look { Throbbing, Turning };

struct Piece {
  std::string file;
  Vec2 at;
  // Such a piece stays hidden until its instrument is switched on; the others always show.
  bool throbs;
};

struct InstrumentRow {
  GamesLucertolaPage::Instrument tag;
  std::string file;
  Vec2 at;  ///< On the console's front.
  std::string track;
  Look look;
  std::vector<Piece> pieces;
};

/// A speaker ("cassa") of one side, "sx" or "dx", with its woofer and tweeter, and the two lit up over them.
InstrumentRow speaker(GamesLucertolaPage::Instrument tag, std::string_view side, Vec2 at, int track,
                      Vec2 woofer, Vec2 tweeter) {
  InstrumentRow row{tag,
                    fmt::format("games_lucer_cassa_{}.png", side),
                    at,
                    fmt::format("games_lucer_loop_{}.mp3", track),
                    Look::Throbbing,
                    {}};
  // The cones are listed twice because four pictures share two points: pieces 1 and 2 are the
  // cones at rest, 3 and 4 lie over them and throb. For "sx", piece 3 is
  // games_lucer_cassa_sx_3.png, at the woofer's {90, 101}.
  for (int piece = 1; const Vec2& cone : {woofer, tweeter, woofer, tweeter}) {
    row.pieces.push_back({fmt::format("games_lucer_cassa_{}_{}.png", side, piece), cone, piece > 2});
    ++piece;
  }
  return row;
}

InstrumentRow deck(GamesLucertolaPage::Instrument tag, Vec2 at, int track) {
  return {tag, kDeck, at, fmt::format("games_lucer_loop_{}.mp3", track), Look::Turning, {}};
}

const std::vector<InstrumentRow>& instrumentTable() {
  using Page = GamesLucertolaPage;
  // Built once and never changed, so the row pointers that rowOf() gives stay valid.
  static const std::vector<InstrumentRow> table{
      speaker(Page::kLeftSpeaker, "sx", {248, 207}, 1, {90, 101}, {135, 205}),
      speaker(Page::kRightSpeaker, "dx", {1279, 207}, 2, {162, 101}, {117, 205}),
      deck(Page::kFirstDeck, {594, 122}, 3),
      deck(Page::kSecondDeck, {931, 122}, 4),
  };
  return table;
}

const InstrumentRow* rowOf(int tag) {
  const auto& table = instrumentTable();
  const auto row = std::ranges::find(table, tag, &InstrumentRow::tag);
  return row == table.end() ? nullptr : &*row;
}

/// The ball's picture for a sound set.
std::string ballPicture(int modality) { return fmt::format("games_lucer_sfera_{}.png", modality); }

}  // namespace

GamesLucertolaPage::~GamesLucertolaPage() {
  // The track plays in the shared audio engine, not in the page, so it has to be stopped by its id
  // before that id is lost.
  stopLoop();
  AnimationCache::instance().removeFile(kAnimations);
}

bool GamesLucertolaPage::init() {
  if (!FreePlayPage::init()) return false;
  AnimationCache::instance().addFile(kAnimations);
  playTheme("maintheme_1.mp3");
  enableSingleTouch();
  ActivityPage::loadSfondo("games_lucer_bg.jpg");

  mascot_ =
      addMascot({.skeleton = "skin_CERCHIO_Numbers", .skin = "lucertola", .scale = 0.2f, .at = {0.5f, 0.6f}});
  mascot_->startFSM();
  mascot_->handleInput(INPUT_ARM_UP);
  addConsole();

  // It hangs from the top edge of the picture.
  ball_ = create<PLOVA_Button>(ballPicture(modality_));
  if (ball_) {
    ball_->setAnchorPoint({0.5f, 1});
    ball_->setPosition(1355, sfondoSize().height);
    ball_->setSelectorRelease([this] { changeModality(); });
    getSfondo()->addChild(ball_);
  }

  runAfter(5, [this] { hintPalla(); });
  runAfter(2, [this] { hintStrumenti(); });
  trackScreen("GamesLucertola Numbers");
  return true;
}

void GamesLucertolaPage::addConsole() {
  Sprite* back = addProp("games_lucer_tavolo_back.png", onSfondo(0.5f, 0), 0, {0.5f, 0});
  const Vec2 origin = back->getPosition();
  const Size size = back->getContentSize();
  for (int number = 1; number <= kBars; ++number) {
    const auto bar = create<SoundObject>(fmt::format("games_lucer_bar_{}.png", number), barSound(number));
    if (!bar) continue;
    // The tag keeps the bar's number for changeModality(). An index in bars_ would not do, as a
    // bar that could not be made leaves no gap there.
    bar->setTag(number);
    bar->setNotPassThrough(false);
    // Side by side, from about a ninth of the console's width.
    const float width = bar->getBoundingBox().size.width;
    // The first bar stands 0.383 of the console's width left of its middle. With a console 1000
    // wide centred on x = 800 and bars 100 wide, bar 1 is at 417 and bar 3 at 617.
    bar->setPosition(
        origin.x - 0.5f * size.width + 0.117f * size.width + static_cast<float>(number - 1) * width,
        origin.y + 0.55f * size.height);
    getSfondo()->addChild(bar);
    bars_.push_back(bar);
  }
  Sprite* front =
      addProp("games_lucer_tavolo_front.png", {origin.x, origin.y + back->getBoundingBox().size.height});
  addInstruments(*front);
}

void GamesLucertolaPage::addInstruments(Node& console) {
  for (const InstrumentRow& row : instrumentTable()) {
    const auto instrument = create<PLOVA_Button>(row.file);
    if (!instrument) continue;
    instrument->setPosition(row.at);
    instrument->setTag(row.tag);
    instrument->setSelectorRelease([this](PLOVA_TouchObject* sender) { playLoopSound(sender); });
    for (const Piece& piece : row.pieces) {
      Sprite* sprite = addSprite(*instrument, piece.file, piece.at);
      // The tag set below is how resetInstruments() and animateInstrument() tell these pieces from
      // those at rest.
      sprite->setVisible(!piece.throbs);
      if (piece.throbs) sprite->setTag(kThrobTag);
    }
    console.addChild(instrument);
    instruments_[row.tag] = instrument;
  }
}

PLOVA_Button* GamesLucertolaPage::getInstrument(Instrument which) const {
  const auto found = instruments_.find(which);
  return found == instruments_.end() ? nullptr : found->second.get();
}

std::string GamesLucertolaPage::barSound(int number) const {
  // The first set uses the shared number voices, the others a file for each bar: bar 7 in set 3
  // plays games_lucer_sound_3_7.mp3.
  if (modality_ == kSungNumbers) return numberVoice(number, NumberVoice::Sung);
  return fmt::format("games_lucer_sound_{}_{}.mp3", modality_, number);
}

// The bars.

bool GamesLucertolaPage::onTouchBegan(const Touch& touch) {
  // With an old entry left under this id, a finger sliding onto that bar would be taken to have
  // played it already.
  fingers_.erase(touch.id);
  for (const auto& bar : bars_) {
    if (!bar->containsTouchLocation(touch.location)) continue;
    bar->playSound();
    fingers_[touch.id] = bar;
    break;
  }
  return true;
}

void GamesLucertolaPage::onTouchMoved(const Touch& touch) { playBarsUnder(touch); }

// A bar sounds when it differs from the finger's last one, so resting on it does not repeat it.
// Sliding over 4, 5 and 4 again gives three sounds; slipping off 4 into a gap and back gives one.
void GamesLucertolaPage::playBarsUnder(const Touch& touch) {
  for (const auto& bar : bars_) {
    if (!bar->containsTouchLocation(touch.location)) continue;
    // A finger that came down beside the bars gets a null entry here, so the first bar it reaches
    // sounds.
    SoundObject*& last = fingers_[touch.id];
    if (last == bar.get()) continue;
    bar->playSound();
    last = bar;
  }
}

void GamesLucertolaPage::onTouchEnded(const Touch& touch) { fingers_.erase(touch.id); }

// The backing tracks.

void GamesLucertolaPage::playLoopSound(PLOVA_TouchObject* sender) {
  instrumentTouched_ = true;
  resetInstruments();
  PLOVA_AudioEngine& audio = PLOVA_AudioEngine::sharedInstance();
  const bool musicLowered = loopId_ >= 0;
  const int tag = sender->getTag();
  // Judged by the tag, not the track's id: with sounds off no track has an id, and the instrument must still
  // switch off on its second tap.
  const bool switchesOff = loopTag_ == tag;
  // musicLowered, like switchesOff, had to be read before this call, which sets both the id and
  // the tag to -1.
  stopLoop();
  const InstrumentRow* row = rowOf(tag);
  if (switchesOff || !row) {
    audio.setBackgroundMusicVolume(PLOVA_AudioEngine::kMusicVolume);
    return;
  }

  loopId_ = audio.playEffect(row->track, true);
  // Set even when the track got no id, so that the instrument still animates and its second tap
  // finds it switched on.
  loopTag_ = tag;
  // Only a track that sounds may take the music's place; one that could not leaves the music audible.
  if (loopId_ >= 0) {
    audio.setBackgroundMusicVolume(kQuietMusic);
  } else if (musicLowered) {
    // The track before had lowered the music and this one cannot replace it, so the volume is
    // brought back.
    audio.setBackgroundMusicVolume(PLOVA_AudioEngine::kMusicVolume);
  }
  if (PLOVA_Button* instrument = getInstrument(row->tag)) animateInstrument(*instrument);
}

void GamesLucertolaPage::stopLoop() {
  PLOVA_AudioEngine::sharedInstance().stopEffect(loopId_);
  loopId_ = -1;
  loopTag_ = -1;
}

// Brings every instrument to rest, whichever was playing. Stopping the actions also ends a hint
// under way, along with its pending call, and the scales are reset because an action may stop
// halfway through a swell.
void GamesLucertolaPage::resetInstruments() {
  for (const auto& [tag, instrument] : instruments_) {
    instrument->stopAllActions();
    instrument->setScale(1);
    for (const auto& piece : instrument->getChildren()) {
      piece->stopAllActions();
      piece->setScale(1);
      if (piece->getTag() == kThrobTag) piece->setVisible(false);
    }
    // The turning animation stops on whatever frame it had reached, so the still picture is put
    // back. rowOf() cannot be null here, as the map's keys come from the table.
    if (rowOf(tag)->look == Look::Turning) instrument->setPicture(kDeck);
  }
}

void GamesLucertolaPage::animateInstrument(PLOVA_Button& instrument) {
  if (rowOf(instrument.getTag())->look == Look::Turning) {
    if (const Animation* turning = AnimationCache::instance().find("Anim"))
      instrument.runAction(repeatForever(animate(*turning)));
    return;
  }
  for (const auto& piece : instrument.getChildren()) {
    if (piece->getTag() != kThrobTag) continue;
    piece->setVisible(true);
    // One round takes 0.3 + 0.1 + 0.1 = 0.5 s, so the cones beat twice a second.
    piece->runAction(repeatForever(sequence(delay(0.3f), scaleTo(0.1f, 1.1f), scaleTo(0.1f, 1))));
  }
}

// The sound sets.

void GamesLucertolaPage::changeModality() {
  ballTouched_ = true;
  // A hint may have left the ball half swollen; stopping it also drops the call that would start
  // the next hint.
  ball_->stopAllActions();
  ball_->setScale(1);
  // Goes 1, 2, 3, 4 and back to 1.
  modality_ = modality_ < kModalities ? modality_ + 1 : 1;
  ball_->setPicture(ballPicture(modality_));
  ball_->setAnchorPoint({0.5f, 1});
  for (const auto& bar : bars_) bar->setSoundName(barSound(bar->getTag()));
}

// Hints, until the child has found each kind of thing.

void GamesLucertolaPage::hintPalla() {
  if (ballTouched_ || !ball_) return;
  pulseThenAgain(*ball_, [this] { hintPalla(); });
}

void GamesLucertolaPage::hintStrumenti() {
  if (instrumentTouched_) return;
  constexpr Instrument kByChance[] = {kLeftSpeaker, kRightSpeaker, kFirstDeck, kSecondDeck};
  // The two low bits give 0 to 3, so each of the four has the same chance.
  PLOVA_Button* instrument = getInstrument(kByChance[random32() & 3]);
  // If the chosen instrument is missing, another draw follows in a second, so the hints do not end
  // there.
  if (!instrument) return runAfter(1, [this] { hintStrumenti(); });
  pulseThenAgain(*instrument, [this] { hintStrumenti(); });
}

void GamesLucertolaPage::pulseThenAgain(Node& node, std::function<void()> again) {
  auto swell = sequence(delay(0.3f), easeInOut(scaleTo(0.2f, 1.1f), 1), easeInOut(scaleTo(0.2f, 1), 1));
  const float pause = 4 + static_cast<float>(random32() % 10000) * 3 / 9999;
  // The repeat call is part of the node's own actions, so stopAllActions() on the node cancels the
  // whole chain. Three swells of 0.7 s take 2.1 s, and the draw of 0 to 9999 adds a pause of 4 to
  // 7 s.
  node.runAction(sequence(repeat(std::move(swell), 3), delay(pause), call(std::move(again))));
}

}  // namespace fennimo
