#include "tour/Visit.h"

#include <json/value.h>
#include <json/writer.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "core/GameManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "players/Monkey.h"
#include "players/Playthrough.h"
#include "support/DamagedPack.h"
#include "support/Screenshot.h"

namespace fennimo::tour {
namespace {

using Mode = Options::Mode;

class Stopwatch {
 public:
  double ms() const { return std::chrono::duration<double, std::milli>(now() - start_).count(); }

 private:
  static std::chrono::steady_clock::time_point now() { return std::chrono::steady_clock::now(); }
  std::chrono::steady_clock::time_point start_ = now();
};

template <class Number>
Number percentile(std::vector<Number> values, int percent) {
  if (values.empty()) return 0;
  const auto nth = values.begin() + (values.size() - 1) * percent / 100;
  std::ranges::nth_element(values, nth);
  return *nth;
}

/// Draws and times frames of one screen, and keeps pictures of it.
class Camera {
 public:
  Camera(Game& game, const Screen& screen, const Options& options)
      : game_(game), screen_(screen), options_(options) {
    game.beforeFrame = [this] { frameStart_ = {}; };
    game.afterFrame = [this] { watch(); };
  }
  ~Camera() { game_.beforeFrame = game_.afterFrame = nullptr; }

  void measure(Report& report) const {
    report.frameMs = percentile(frameMs_, 50);
    report.frameMsP99 = percentile(frameMs_, 99);
    report.drawCalls = percentile(drawCalls_, 50);
  }

  /// `look` leaves its last frame; the other modes the start, two moments of play and the celebration.
  void saveShots() const {
    if (options_.shots.empty()) return;
    const std::string stem = options_.shots + "/" + screen_.name();
    if (options_.mode == Mode::Look) {
      saveScreenshot(stem + ".png");
      return;
    }
    std::filesystem::create_directories(options_.shots);
    for (std::size_t third = 0; third < 3 && !film_.empty(); ++third) {
      film_[film_.size() * third * 2 / 5].save(fmt::format("{}_{}.png", stem, third + 1));
    }
    if (celebration_) celebration_->save(stem + "_end.png");
  }

 private:
  /// Long runs draw a sample of their frames; a prime, so that it does not fall in step with an animation.
  static constexpr int kSampling = 11;
  static constexpr int kFramesToCelebration = 4 * 60;

  void watch() {
    if (!game_.isShowing(screen_.sceneType)) return;
    ++frame_;
    if (options_.mode == Mode::Look || frame_ % kSampling == 0) {
      drawCalls_.push_back(drawFrame());
      frameMs_.push_back(frameStart_.ms());
    }
    if (!options_.shots.empty() && options_.mode != Mode::Look) film();
  }

  void film() {
    if (game_.hasReportedEnd()) {
      if (++framesSinceEnd_ == kFramesToCelebration) celebration_ = screenshot();
    } else if (frame_ % framesApart_ == 0) {
      film_.push_back(screenshot());
      if (film_.size() < 16) return;
      // Every other picture goes, the first excepted, so that a long game needs no more memory.
      for (std::size_t i = 1; i < film_.size(); ++i) film_.erase(film_.begin() + i);
      framesApart_ *= 2;
    }
  }

  Game& game_;
  const Screen& screen_;
  const Options& options_;
  Stopwatch frameStart_;
  int frame_ = 0;
  int framesApart_ = 110;
  int framesSinceEnd_ = 0;
  std::vector<double> frameMs_;
  std::vector<int> drawCalls_;
  std::vector<Image> film_;
  std::optional<Image> celebration_;
};

/// A screen is opened from the one that leads to it, which has paid for the graphics context and shared
/// pictures.
void showScreenBefore(Game& game, const Screen& screen) {
  if (screen.sceneType == scenes::kHub) {
    game.launch();
  } else {
    game.enter(screen.isGame() ? screen.world : GameManager::kHubName, 0);
  }
  drawFrame();
  game.waitForInput();
  drawFrame();
  takeBadAssets();
}

/// A game on a damaged pack that cannot be played may end at once, or not open: either way the child is
/// soon back on its menu. Any other game is played to its end.
std::string playDamaged(Game& game, const Screen& screen, Report& report) {
  if (!game.waitForInput()) return "the page never takes input";
  const bool opened = game.isShowing(screen.sceneType);
  if (!screen.isGame() || (opened && !game.hasReportedEnd())) return playThrough(game, screen);
  report.endedByItself = true;
  constexpr float kLongestCelebration = 60;
  const auto onMenu = [&] { return game.isShowing(GameManager::sharedInstance().getMainScene()); };
  if (!game.waitUntil(onMenu, kLongestCelebration) || !game.waitForInput())
    return opened ? "the game ended by itself, but did not lead on" : "the page did not open, nor its menu";
  return "";
}

std::string exercise(Game& game, const Screen& screen, const Options& options, Report& report) {
  switch (options.mode) {
    case Mode::Play: return options.damage ? playDamaged(game, screen, report) : playThrough(game, screen);
    case Mode::Monkey:
      return Monkey(game, options.stage.seed * 1000 + screen.key).maul(screen, options.seconds);
    case Mode::Look: break;
  }
  const bool opened = game.isShowing(screen.sceneType);
  game.wait(options.seconds);
  return opened ? "" : "the page did not open";
}

}  // namespace

std::string Report::json() const {
  const auto quoted = [](const std::string& text) { return Json::valueToQuotedString(text.c_str()); };
  std::string files;
  for (const auto& file : missing) files += (files.empty() ? "" : ",") + quoted(file);
  const std::string ending = damagedPack ? fmt::format(R"(,"endedByItself":{})", endedByItself) : "";
  return fmt::format(R"({{"world":{},"key":{},"page":{},"ok":{},"missing":[{}],"leaked":{},)"
                     R"("openMs":{:.0f},"frameMs":{:.1f},"frameMsP99":{:.1f},"drawCalls":{}{}}})",
                     quoted(screen.world), screen.key, quoted(screen.page), ok(), files, leaked, openMs,
                     frameMs, frameMsP99, drawCalls, ending);
}

Report visit(const Screen& screen, const Options& options) {
  Report report{screen};
  Game game(options.stage);
  if (options.damage) {
    damageSamplePack(game, *options.damage);
    report.damagedPack = true;
  }
  showScreenBefore(game, screen);

  const Stopwatch opening;
  game.enter(screen.world, screen.key);
  drawFrame();
  report.openMs = opening.ms();
  {
    Camera camera(game, screen, options);
    report.problem = exercise(game, screen, options, report);
    camera.measure(report);
    camera.saveShots();
  }
  Director::instance().shutDown();
  report.leaked = Node::liveCount();
  report.missing = takeBadAssets();
  if (report.endedByItself && report.missing.empty() && report.problem.empty())
    report.problem = "the game ended by itself without naming a file that it could not use";
  return report;
}

}  // namespace fennimo::tour
