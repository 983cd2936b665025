#pragma once

namespace engine {

/// The process's one `T`: made on first use and never destroyed, so that neither a worker thread nor
/// another static's destructor can find it gone at exit.
template <class T>
T& immortal() {
  static T* const instance = new T;
  return *instance;
}

}  // namespace engine
