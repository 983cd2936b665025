#pragma once

#include <jni.h>

#include <string>

#include "engine/java/Host.h"

namespace engine {

/// The host in a Java virtual machine.
class JniHost : public Host {
 public:
  /// Makes `vm` the current host.
  static void install(JavaVM* vm);

  std::optional<HostValue> call(const HostCall& call) override;

 private:
  /// Attaches the thread if need be; null when that fails.
  JNIEnv* getEnv() const;

  JavaVM* vm_ = nullptr;
};

// JNI's own "UTF" functions speak a dialect that differs beyond the basic plane; these speak UTF-8.

/// Null gives the empty string.
std::string fromJava(JNIEnv* env, jstring text);
jstring toJava(JNIEnv* env, const std::string& text);

}  // namespace engine
