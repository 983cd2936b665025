// An application for the real host to load. It says on stdout what happens to it; see launcher_test.py.

#include <cstdio>

#include "PLOVA/Prelude.h"
#include "PLOVA/host/AppSettings.h"
#include "PLOVA/host/PLOVA_Bridge.h"
#include "PLOVA/host/PLOVA_NotifyResponse.h"
#include "PLOVA/host/PLOVA_UserDefault.h"
#include "engine/Runtime.h"
#include "engine/audio/Audio.h"
#include "engine/base/Notifications.h"
#include "engine/io/Device.h"
#include "engine/io/Files.h"
#include "engine/java/JniHost.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "support/EveryHostCall.h"

namespace fennimo {
namespace {

constexpr char kSound[] = "maintheme_2.mp3";

// Flushes every line, because output to a pipe is otherwise held back in a buffer and a waiting
// reader would not see it in time.
template <class... Arguments>
void say(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
  std::puts(fmt::format(format, std::forward<Arguments>(arguments)...).c_str());
  std::fflush(stdout);
}

/// A square in the window's top-left corner. The back key ends the program.
class Target : public ColorLayer {
 public:
  Target() : ColorLayer(kWhite) {}

  bool init() override {
    setContentSize({100, 100});
    // The origin is at the bottom left, so the top corner lies at the window's height less the
    // square's own.
    setPositionY(winSize().height - 100);
    listenForTouches();
    setKeyboardEnabled(true);
    // Being scheduled, this is said only once the scene is up and its clock runs.
    runAfter(0.1f, [] { say("running"); });
    return true;
  }
  // Accepting the touch here is what brings its end to onTouchEnded.
  bool onTouchBegan(const Touch& touch) override { return getWorldBoundingBox().contains(touch.location); }
  void onTouchEnded(const Touch& touch) override { say("tapped {} {}", touch.location.x, touch.location.y); }
  void onKeyReleased(Key) override { Director::instance().end(); }
};

class Probe : public Application {
 public:
  bool onLaunch() override {
    // Subscribes before any host call is made, so that no answer can come too early to be heard.
    for (const char* name : {kNotifyFacebook, kNotifyResponseMessage, kNotifyOnDemandResources}) {
      subscriptions_.push_back(subscribe(name, onAnswer));
    }
    auto& bridge = PLOVA_Bridge::sharedBridge();
    makeEveryHostCall(kSound);
    bridge.setSelectorVideoInterrupted([] { say("video ended"); });
    bridge.checkResourcesOnDemand("Nowhere", true);

    auto& preferences = PLOVA_UserDefault::sharedUserDefault();
    // Mixes a two-byte letter, a character beyond the 16-bit range and a byte that is never valid
    // in UTF-8, to show what survives storing and reading back.
    preferences.setEncryptedStringForKey("text", "é\U0001F98A\xFF");
    say("text {}", preferences.getEncryptedStringForKey("text"));
    say("app {} {} {}", bridge.getBundleIdentifier(), bridge.getDeviceID(), deviceLanguage());
    say("service {}", appSettings().serviceAddress);
    // Puts the host's and the engine's measure of the same sound side by side; -1 stands for no
    // answer from the engine.
    say("seconds {} {}", bridge.getAudioDuration(kSound), Audio::instance().duration(kSound).value_or(-1));
    // A missing method must yield an empty result, printed as -1, and not bring the program down.
    say("unknown method {}", callHost<int>("com/orvane/fennimo/MainActivity", "noSuchMethod").value_or(-1));
    Director::instance().replaceScene(create<Scene>(create<Target>()));
    return true;
  }
  void onEnterBackground() override {
    Director::instance().stopAnimation();
    say("away");
  }
  void onEnterForeground() override {
    Director::instance().startAnimation();
    say("back");
  }

 private:
  static void onAnswer(const std::any& payload) {
    const auto [response, world] = PLOVA_NotifyResponse::from(payload);
    say("answer {}{}", static_cast<int>(response), world);
    // Asks with false, unlike the call at launch, and reads from the pack only if the host says
    // that it is there.
    if (!world.empty() && PLOVA_Bridge::sharedBridge().checkResourcesOnDemand(world, false)) {
      say("pack says {}", Files::read("barn.txt").value_or("nothing"));
    }
  }

  // Kept as a member so that the subscriptions last as long as the application.
  std::vector<Subscription> subscriptions_;
};

}  // namespace
}  // namespace fennimo

// The Java virtual machine calls this on loading the library, and the returned value names the JNI
// version needed. The VM is handed over before the application is created.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
  engine::JniHost::install(vm);
  engine::Runtime::instance().setApplication(std::make_unique<fennimo::Probe>());
  return JNI_VERSION_1_4;
}
