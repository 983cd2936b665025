#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "core/mascot/BruminoInput.h"

namespace fennimo {

/// A set of numbers below 64: inputs or tracks.
class SmallSet {
 public:
  constexpr SmallSet(std::initializer_list<int> members = {}) {
    for (const int member : members) bits_ |= std::uint64_t{1} << member;
  }
  constexpr bool contains(int number) const { return number >= 0 && number < 64 && (bits_ >> number & 1); }

 private:
  std::uint64_t bits_ = 0;
};

/// A noise of the mascot's, which may have been recorded in several numbered takes.
struct BruminoVoice {
  std::string_view kind;
  std::array<int, 4> takes{};  ///< Filled up with zeros.

  /// The sound file of one of the takes, at random.
  std::string pickFile() const;
};

/// One row of the table that is the mascot's whole behaviour.
struct BruminoState {
  enum class Kind {
    Once,     ///< Plays its animation, and then sends the input `then`.
    Loop,     ///< Loops until an input takes it away.
    Idle,     ///< Takes the oldest queued input, or else loops and now and then picks an expression.
    Asleep,   ///< Idle, but it stirs also when random expressions are off, and may repeat itself.
    Eyes,     ///< Turns the eyes, and leaves the body alone.
    Overlay,  ///< Plays on top of the current state, whichever that is, and never becomes current.
  };

  std::string_view name;
  BruminoInput input = INPUT_NONE;  ///< The one that leads here.
  Kind kind = Kind::Once;
  std::string_view animation;
  int track = 0;
  bool loops = false;
  SmallSet clears;              ///< Tracks, emptied on entering.
  bool clearsOwnTrack = false;  ///< When its animation ends.
  BruminoVoice voice;
  BruminoInput then = INPUT_NONE;
  SmallSet accepts;
  std::span<const BruminoInput> expressions;

  /// Null for an input that names no state.
  static const BruminoState* of(BruminoInput input);
  /// The state to which `input` leads from this one; null if this one refuses it.
  const BruminoState* handleInput(BruminoInput input) const;
};

}  // namespace fennimo
