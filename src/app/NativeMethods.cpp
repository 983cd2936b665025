// The native methods of the Java host. It calls them all on the thread that runs the frames.

#include "PLOVA/Prelude.h"
#include "PLOVA/host/AppSettings.h"
#include "PLOVA/host/PLOVA_BridgeANDROID.h"
#include "engine/Runtime.h"
#include "engine/java/JniHost.h"

using namespace fennimo;

extern "C" {

// The exported names spell out the Java package, class and method, which is how the virtual
// machine finds them. Renaming either side alone breaks the link.
JNIEXPORT jstring Java_com_orvane_fennimo_MainActivity_nativeStart(JNIEnv* env, jclass, jint width,
                                                                   jint height, jboolean fullscreen,
                                                                   jstring language, jstring assets,
                                                                   jstring data) {
  // The settings are taken from the host before the runtime starts, so code that runs during the
  // start already finds them filled in.
  appSettings() = AppSettings::fromHost();
  const Size size{static_cast<float>(width), static_cast<float>(height)};
  // Comparing with JNI_FALSE makes any nonzero jboolean count as true. The text that start()
  // returns goes back to the Java caller.
  return toJava(env, Runtime::instance().start({.window = {"Fennimo", size, fullscreen != JNI_FALSE},
                                                .language = fromJava(env, language),
                                                .assets = fromJava(env, assets),
                                                .data = fromJava(env, data)}));
}

JNIEXPORT jboolean Java_com_orvane_fennimo_MainActivity_nativeFrame(JNIEnv*, jclass) {
  // The result of the frame is handed to the host unchanged.
  return Runtime::instance().frame();
}

JNIEXPORT void Java_com_orvane_fennimo_MainActivity_nativeStop(JNIEnv*, jclass) {
  Runtime::instance().stop();
}

JNIEXPORT void Java_com_quillmore_utils_UtilActivity_nativeSetResponse(JNIEnv*, jclass, jint type,
                                                                       jint code) {
  PLOVA_BridgeANDROID::instance().setResponse(type, code);
}

JNIEXPORT void Java_com_quillmore_utils_UtilActivity_nativeSetResponseOnDemand(JNIEnv* env, jclass, jint type,
                                                                               jint code, jstring message) {
  // The Java string is converted here, so the bridge deals with native text and needs no JNI
  // environment for it.
  PLOVA_BridgeANDROID::instance().setResponseDataOnDemand(type, code, fromJava(env, message));
}

JNIEXPORT void Java_com_quillmore_utils_UtilActivity_nativeSetResponseRequestFbFriends(JNIEnv* env, jclass,
                                                                                       jint type, jint code,
                                                                                       jobjectArray array) {
  // GetArrayLength must not be given null, so a null array is treated as an empty one: the loop is
  // skipped and the bridge still gets its response, with no items.
  std::vector<std::string> items(array ? env->GetArrayLength(array) : 0);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const auto item = static_cast<jstring>(env->GetObjectArrayElement(array, i));
    items[i] = fromJava(env, item);
    // Each element fetched adds a local reference that would otherwise last until this method
    // returns. Dropping it every turn keeps a long array from filling the limited table of
    // references; the text is already in `items` by then.
    env->DeleteLocalRef(item);
  }
  PLOVA_BridgeANDROID::instance().setResponseRequestFbFriends(type, code, items);
}

}  // extern "C"
