// What runs when the host loads the library.

#include "app/GameApplication.h"
#include "engine/Runtime.h"
#include "engine/base/Log.h"
#include "engine/java/JniHost.h"

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void*) {
  engine::logDebug("main", "starting up");
  engine::JniHost::install(vm);
  engine::Runtime::instance().setApplication(std::make_unique<fennimo::GameApplication>());
  return JNI_VERSION_1_4;
}
