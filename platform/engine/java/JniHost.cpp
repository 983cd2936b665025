/*
 * Carries host calls over JNI. `call` gets the thread's environment and opens a frame for local
 * references; `invoke` then finds the method, converts the arguments and runs it. `ToJava` and
 * `Invoke` are visitors that choose the JNI form by the variant's type. A Java exception raised on
 * the way stays pending until `call` logs and clears it. Text crosses as UTF-16, with surrogate
 * pairs joined or split here.
 */
#include "engine/java/JniHost.h"

#include <fmt/core.h>

#include "engine/base/Immortal.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"

namespace engine {
namespace {

struct ToJava {
  JNIEnv* env;

  jvalue operator()(std::monostate) const { return {}; }
  jvalue operator()(bool value) const { return {.z = value}; }
  jvalue operator()(int value) const { return {.i = value}; }
  jvalue operator()(float value) const { return {.f = value}; }
  jvalue operator()(const std::string& text) const { return {.l = toJava(env, text)}; }
  jvalue operator()(const Bytes& bytes) const {
    const jbyteArray array = env->NewByteArray(bytes.size());
    if (array) env->SetByteArrayRegion(array, 0, bytes.size(), reinterpret_cast<const jbyte*>(bytes.data()));
    return {.l = array};
  }
};

/// Calls the method in the way that its result type asks for.
struct Invoke {
  using Result = std::optional<HostValue>;

  JNIEnv* env;
  jclass owner;
  jmethodID method;
  const jvalue* arguments;

  Result operator()(std::monostate none) const {
    env->CallStaticVoidMethodA(owner, method, arguments);
    // A result that is present but holds nothing, which tells a void call that ran from one that
    // failed.
    return none;
  }
  Result operator()(bool) const {
    return env->CallStaticBooleanMethodA(owner, method, arguments) != JNI_FALSE;
  }
  Result operator()(int) const { return env->CallStaticIntMethodA(owner, method, arguments); }
  Result operator()(float) const { return env->CallStaticFloatMethodA(owner, method, arguments); }
  Result operator()(const std::string&) const {
    const auto text = static_cast<jstring>(env->CallStaticObjectMethodA(owner, method, arguments));
    // With an exception pending the string must not be touched. Null has to become none, where
    // `fromJava` would give "".
    return env->ExceptionCheck() || !text ? Result() : fromJava(env, text);
  }
  /// Byte arrays only ever go to the host.
  Result operator()(const Bytes&) const { return std::nullopt; }
};

/// Leaves local references behind, and an exception when it fails.
std::optional<HostValue> invoke(JNIEnv* env, const HostCall& call) {
  const jclass owner = env->FindClass(call.className.c_str());
  if (!owner) return std::nullopt;
  const jmethodID method = env->GetStaticMethodID(owner, call.method.c_str(), call.signature().c_str());
  if (!method) return std::nullopt;
  std::vector<jvalue> arguments;
  for (const HostValue& argument : call.arguments) {
    arguments.push_back(std::visit(ToJava{env}, argument));
    // A conversion that runs out of memory throws, and no method may be called with that pending.
    if (env->ExceptionCheck()) return std::nullopt;
  }
  return std::visit(Invoke{env, owner, method, arguments.data()}, call.resultType);
}

bool isHighSurrogate(char32_t unit) { return (unit & 0xFC00) == 0xD800; }
bool isLowSurrogate(char32_t unit) { return (unit & 0xFC00) == 0xDC00; }

}  // namespace

void JniHost::install(JavaVM* vm) {
  auto& host = immortal<JniHost>();
  host.vm_ = vm;
  setCurrent(&host);
}

JNIEnv* JniHost::getEnv() const {
  void* env = nullptr;
  jint status = vm_->GetEnv(&env, JNI_VERSION_1_4);
  // As a daemon, the thread does not hold up the end of the virtual machine.
  if (status == JNI_EDETACHED) status = vm_->AttachCurrentThreadAsDaemon(&env, nullptr);
  return status == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

std::optional<HostValue> JniHost::call(const HostCall& call) {
  JNIEnv* env = getEnv();
  if (!env) return std::nullopt;
  std::optional<HostValue> result;
  // Room for the arguments, the class and the result.
  if (env->PushLocalFrame(call.arguments.size() + 2) == JNI_OK) {
    result = invoke(env, call);
    // The result is plain C++ data by now, so the local references can go.
    env->PopLocalFrame(nullptr);
  }
  // A method that threw may still have produced a number; it is dropped here.
  if (!env->ExceptionCheck()) return result;
  logLine(fmt::format("the host failed at {}.{}{}", call.className, call.method, call.signature()));
  env->ExceptionDescribe();  // Clears it too.
  return std::nullopt;
}

std::string fromJava(JNIEnv* env, jstring text) {
  if (!text) return {};
  std::vector<jchar> units(env->GetStringLength(text));
  env->GetStringRegion(text, 0, units.size(), units.data());
  std::u32string points;
  for (std::size_t i = 0; i < units.size(); ++i) {
    char32_t point = units[i];
    if (isHighSurrogate(point) && i + 1 < units.size() && isLowSurrogate(units[i + 1])) {
      // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. `++i` steps over the low half.
      point = 0x10000 + ((point & 0x3FF) << 10) + (units[++i] & 0x3FF);
    } else if (isHighSurrogate(point) || isLowSurrogate(point)) {
      // Half a pair on its own stands for no character and has no valid UTF-8 form.
      point = U'\uFFFD';
    }
    points += point;
  }
  return encodeUtf8(points);
}

jstring toJava(JNIEnv* env, const std::string& text) {
  std::vector<jchar> units;
  for (const char32_t point : decodeUtf8(text)) {
    // U+1F600 less 0x10000 is 0xF600, whose upper bits, 0x3D, give D83D; the lower ten, 0x200,
    // give DE00.
    if (point > 0xFFFF) units.push_back(0xD800 + ((point - 0x10000) >> 10));
    units.push_back(point > 0xFFFF ? 0xDC00 + (point & 0x3FF) : point);
  }
  return env->NewString(units.data(), units.size());
}

}  // namespace engine
