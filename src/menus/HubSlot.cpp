/*
 * Shows one world of the hub with its animated character and exactly one status at a time: ready,
 * missing or downloading. All changes of status go through setStatus, which switches the marks and
 * stops the progress animation. The host is asked about the files when the slot is set up and on
 * each later refresh, while a download starts only on request. The character is driven apart from
 * this by greet and rest.
 */
#include "menus/HubSlot.h"

#include "PLOVA/host/PLOVA_Bridge.h"
#include "core/Layout.h"
#include "core/Sounds.h"
#include "engine/actions/Actions.h"

namespace fennimo {
namespace {

constexpr int kTrack = 0;

}  // namespace

HubSlot::HubSlot(PLOVA_MenuButtonPosObj record, const HubWorld& world)
    : PLOVA_TouchObject(record.image), record_(std::move(record)), world_(world) {}

bool HubSlot::init() {
  if (!PLOVA_TouchObject::init()) return false;
  // The slot itself starts without taps, and setStatus turns them on once the world is ready. The
  // download button is a child with its own handler.
  setEnabled(false);

  if (auto* figure = addChild(create<PLOVA_SkeletonNode>(world_.skeleton))) {
    figure->setScale(0.167f);
    figure->setPosition(pointInContent(*this, 0.52f, 0.52f));
    character_ = figure->getSkeleton();
    character_->setSkin(world_.skin);
    // Without a figure character_ stays null, and greet and rest do nothing.
    rest();
  }
  addSprite(*this, record_.imgTitle, pointInContent(*this, 0.5f, 0.33f));
  // The marks must exist before the status is refreshed, because setStatus uses the play mark, the
  // downloading frame and the progress bar directly.
  addMarks();
  refreshButtonStatus();
  return true;
}

void HubSlot::addMarks() {
  const Vec2 place = pointInContent(*this, 0.5f, 0.25f);
  playMark_ = addSprite(*this, "main_btn_play.png", place);

  downloadButton_ = addChild(create<PLOVA_TouchObject>("main_btn_download.png"));
  if (downloadButton_) downloadButton_->setPosition(place);

  downloadingFrame_ = addSprite(*this, "main_btn_downloading.png", place);
  const Vec2 topLeft = pointInContent(*downloadingFrame_, 0, 1);
  addSprite(*downloadingFrame_, "main_btn_downloading_back.png", topLeft, -1, {0, 1});
  // Back and bar share the frame's top left corner as position and anchor, so scaling the bar
  // leaves that corner in place; z -1 puts both behind the frame.
  progressBar_ = addSprite(*downloadingFrame_, "main_btn_downloading_progress.png", topLeft, -1, {0, 1});
}

void HubSlot::setSelectorDownload(Handler handler) {
  // The handler is copied into the callback and gets this slot as its argument.
  if (downloadButton_) downloadButton_->setSelectorRelease([this, handler] { handler(this); });
}

void HubSlot::refreshButtonStatus() {
  // A world that isn't downloaded on demand counts as ready without asking the host.
  const bool missing = record_.isToDownloadOnDemand &&
                       !PLOVA_Bridge::sharedBridge().checkResourcesOnDemand(record_.appName, false);
  setStatus(missing ? Status::Missing : Status::Ready);
}

void HubSlot::startDownload() {
  // Comes before the bar's animation, since setStatus stops all actions on the bar and would end
  // it at once. The slot stays in Downloading until the status is refreshed.
  setStatus(Status::Downloading);
  // The host tells no progress, so the bar just fills again and again.
  progressBar_->runAction(
      repeatForever(sequence(scaleTo(0, 1, 0.1f), delay(0.2f), scaleTo(0.7f, 1, 1), delay(0.2f))));
  PLOVA_Bridge::sharedBridge().checkResourcesOnDemand(record_.appName, true);
}

void HubSlot::setStatus(Status status) {
  status_ = status;
  playMark_->setVisible(status == Status::Ready);
  if (downloadButton_) downloadButton_->setVisible(status == Status::Missing);
  downloadingFrame_->setVisible(status == Status::Downloading);
  // The filling repeats forever, so it has to be stopped here when the download status is left.
  progressBar_->stopAllActions();
  if (status == Status::Ready) setEnabled(true);
}

void HubSlot::greet() {
  if (!character_) return;
  // The entrance plays once and its end callback starts the idle loop on the same track.
  character_->play(kTrack, "IN", [this] { character_->loop(kTrack, "idle"); });
  character_->setEventListener([](const std::string& event) { playSound("Main_" + event + ".mp3"); });
}

void HubSlot::rest() {
  if (!character_) return;
  character_->loop(kTrack, "idle_breath");
  // Removes the listener that greet set, so a resting character's events make no sounds.
  character_->setEventListener(nullptr);
}

}  // namespace fennimo
