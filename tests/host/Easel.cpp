// The real game for the real host, but that it goes straight to the brush pages, one after the other. A tap
// in the window's top-left corner opens the next. See launcher_test.py.

#include <cstdio>

#include "app/GameApplication.h"
#include "core/GameManager.h"
#include "engine/Runtime.h"
#include "engine/java/JniHost.h"
#include "engine/scene/Director.h"

namespace fennimo {
namespace {

void say(const std::string& line) {
  std::puts(line.c_str());
  std::fflush(stdout);
}

void openPage(int number);

class Corner : public Node {
 public:
  explicit Corner(int page) : page_(page) {
    listenForTouches({.priority = -1});
    runAfter(0.1f, [page] { say(fmt::format("page {}", page)); });
  }

  bool onTouchBegan(const Touch& touch) override {
    if (distance(touch.location, winSize().at(0, 1)) > 10) return false;
    openPage(page_ + 1);
    return true;
  }

 private:
  int page_;
};

void openPage(int number) {
  GameManager& game = GameManager::sharedInstance();
  game.setGameName(number < 12 ? "PuzzleColors" : "Tasselo");
  game.setKey((number < 12 ? 25 : 61) + number % 12);
  const auto scene = game.getScene(game.getSceneByKey(game.getKey()), false);
  scene->addChild(create<Corner>(number));
  Director::instance().replaceScene(scene);
}

class Easel : public GameApplication {
 public:
  bool onLaunch() override {
    openPage(0);
    return true;
  }
  void onEnterBackground() override {
    GameApplication::onEnterBackground();
    say("away");
  }
  void onEnterForeground() override {
    GameApplication::onEnterForeground();
    say("back");
  }
};

}  // namespace
}  // namespace fennimo

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
  engine::JniHost::install(vm);
  engine::Runtime::instance().setApplication(std::make_unique<fennimo::Easel>());
  return JNI_VERSION_1_4;
}
