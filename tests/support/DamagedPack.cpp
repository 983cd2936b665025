#include "support/DamagedPack.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <vector>

#include "engine/io/Files.h"

namespace fennimo {
namespace {

/// Roughly one bit in every so many bytes is flipped.
constexpr std::size_t kBytesPerFlip = 64;

class Damage {
 public:
  explicit Damage(std::uint32_t seed) : chance_(seed) {}

  /// A number from 0 to `count` - 1. Taken from the generator's own output, which the standard fixes,
  /// so that a seed damages the same bytes everywhere.
  std::size_t below(std::size_t count) { return count == 0 ? 0 : chance_() % count; }

  std::string cutShort(const std::string& bytes) { return bytes.substr(0, below(bytes.size())); }

  std::string flipBits(std::string bytes) {
    for (std::size_t flip = 0; flip <= bytes.size() / kBytesPerFlip && !bytes.empty(); ++flip) {
      bytes[below(bytes.size())] ^= static_cast<char>(1 << below(8));
    }
    return bytes;
  }

  std::string zeroStretch(std::string bytes) {
    const std::size_t from = below(bytes.size());
    std::fill_n(bytes.begin() + from, 1 + below(bytes.size() - from), '\0');
    return bytes;
  }

  std::string noise(std::size_t size) {
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(chance_());
    return bytes;
  }

  std::string applyTo(int kind, std::string bytes) {
    switch (kind % 4) {
      case 0: return cutShort(bytes);
      case 1: return flipBits(std::move(bytes));
      case 2: return zeroStretch(std::move(bytes));
      default: return noise(bytes.size());
    }
  }

  void shuffle(std::vector<std::string>& names) {
    for (std::size_t i = names.size(); i > 1; --i) std::swap(names[i - 1], names[below(i)]);
  }

 private:
  std::mt19937 chance_;
};

/// The pack's files, by their extension, in the order of their names.
std::map<std::string, std::vector<std::string>> packFilesByKind() {
  std::map<std::string, std::vector<std::string>> kinds;
  for (const auto& entry : std::filesystem::directory_iterator(engine::Stage::samplePack())) {
    if (entry.is_regular_file()) kinds[entry.path().extension()].push_back(entry.path().filename());
  }
  for (auto& [extension, names] : kinds) std::ranges::sort(names);
  return kinds;
}

}  // namespace

std::set<std::string> damageSamplePack(engine::Stage& stage, std::uint32_t seed) {
  Damage damage(seed);
  std::set<std::string> damaged;
  for (auto& [extension, names] : packFilesByKind()) {
    damage.shuffle(names);
    // Each kind starts at another damage, so that a kind of one or two files is not always cut short.
    const int first = static_cast<int>(damage.below(4));
    const std::size_t count = std::max<std::size_t>(1, names.size() / 4);
    for (std::size_t i = 0; i < count; ++i) {
      const std::string bytes = engine::Files::read(engine::Stage::samplePack() + names[i]).value_or("");
      // Written plainly: a whole pack's worth of fixtures, each made safe on disk, would take seconds.
      std::ofstream(stage.fixtures() + names[i], std::ios::binary)
          << damage.applyTo(first + static_cast<int>(i), bytes);
      damaged.insert(names[i]);
    }
  }
  return damaged;
}

}  // namespace fennimo
