#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "PLOVA/PLOVA_GameManager.h"
#include "PLOVA/layers/PLOVA_PageLayer.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "support/RecordingHost.h"
#include "support/SoundLog.h"
#include "support/Stage.h"

namespace fennimo {

using testing::ElementsAre;
using testing::IsEmpty;

/// A page that counts what reaches it.
class BarePage : public PLOVA_PageLayer {
 public:
  explicit BarePage(int type) : sceneType(type) {
    popupActionOnInit_ = false;
    enableSingleTouch();
  }

  bool onTouchBegan(const Touch&) override {
    ++touches;
    return true;
  }
  void onBtnBackClick() override { ++backs; }

  int sceneType;
  int touches = 0;
  int backs = 0;
};

/// The framework without the game: every scene type but `kUnknownScene` is a `BarePage`.
class FrameworkTest : public testing::Test, public Stage, public PLOVA_GameManager {
 protected:
  static constexpr int kMenuScene = 15;
  static constexpr int kUnknownScene = 999;
  static constexpr Vec2 kMiddle{640, 360};
  static constexpr Vec2 kCorner{10, 10};

  FrameworkTest() { openPage(); }
  /// A panel reports its leaving, so the page must go before `heard` does.
  ~FrameworkTest() override { Director::instance().shutDown(); }

  RefPtr<Scene> getScene(int sceneType, bool animateOnEnter) override {
    if (sceneType == kUnknownScene) return nullptr;
    const auto next = create<BarePage>(sceneType);
    next->setEnablePageLayerAnimationOnEnter(animateOnEnter);
    return create<Scene>(next);
  }
  int getMainScene() const override { return kMenuScene; }
  int getIdNextSequenceScene() const override { return nextOfSequence; }

  /// Replaces what is on stage with a fresh page that is ready for touches.
  void openPage() {
    Director::instance().replaceScene(getScene(1, false));
    step();
  }
  BarePage& page() { return *findAll<BarePage>(*Director::instance().getRunningScene()).at(0); }
  /// The first `T` on the page, or null.
  template <class T>
  T* find() {
    const auto found = findAll<T>(page());
    return found.empty() ? nullptr : found.front();
  }
  /// Puts `node` in the middle of the page.
  template <class T>
  T* put(const RefPtr<T>& node) {
    node->setPosition(kMiddle);
    return page().addChild(node);
  }

  bool pageHearsBack() {
    const int before = page().backs;
    pressBack();
    return page().backs > before;
  }
  bool pageHearsTap(Vec2 at = kCorner) {
    const int before = page().touches;
    tap(at);
    return page().touches > before;
  }

  /// A selector that adds `word` to `heard`.
  auto note(std::string word) {
    return [this, word] { heard.push_back(word); };
  }
  /// What has been noted since the last call.
  std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }

  /// The name of a plain white picture of that size.
  std::string tile(int width, int height) {
    const std::string name = fmt::format("tile_{}x{}.png", width, height);
    Image(width, height, kWhite).save(fixtures() + name);
    return name;
  }

  RecordingHost host;
  SoundLog sounds;
  std::vector<std::string> heard;
  int nextOfSequence = kMenuScene;
};

}  // namespace fennimo
