/*
 * Reads rigs in their binary and JSON forms and checks what comes out, or what is said when a form
 * cannot be used. The binary sample is put together byte by byte here, while the JSON one and the
 * atlas come from the toy. From these the tests derive broken input: one piece replaced, the end
 * cut off, or a few bytes changed at random. What is still accepted after random changes is played
 * and checked for indices out of range.
 */
#include "skeleton/io/RigFormats.h"

#include <gmock/gmock.h>

#include <bit>

#include "engine/base/Random.h"
#include "skeleton/Player.h"
#include "skeleton/Pose.h"
#include "support/Toy.h"

namespace skeleton {
namespace {

using namespace engine;
using namespace std::string_literals;
using testing::HasSubstr;

// Writes each number as four bytes, the highest first: 1 is 0x3F800000 and becomes 3F 80 00 00.
std::string floats(std::initializer_list<float> numbers) {
  std::string bytes;
  for (const float number : numbers) {
    for (int shift = 24; shift >= 0; shift -= 8)
      bytes += static_cast<char>(std::bit_cast<unsigned>(number) >> shift);
  }
  return bytes;
}

// The leading byte is the length plus one, so "flag" starts with 5. One byte is enough only for
// short strings.
std::string text(const std::string& text) { return static_cast<char>(text.size() + 1) + text; }

/// One of everything that the binary form can hold for us, an editor's extras included.
std::string binaryRig() {
  const std::string white = "\xff\xff\xff\xff";
  // The leading zero says that the vertices are not weighted; three points follow.
  const std::string triangle = "\0"s + floats({0, 0, 40, 0, 0, 40});
  // Literals with a zero byte need the s suffix: as plain C strings they would end at the first
  // zero and shift everything after it. Fields have no names in this form, so their order is all
  // that tells them apart.
  return text("hash") + text("3.8.99") + floats({0, 0, 0, 0}) + "\1" + floats({30}) + text("images/") +
         "\0"s +
         // The shared strings, numbered from 1.
         "\5" + text("flag") + text("sail") + text("fence") + text("party") + text("ding") +
         // Bones.
         "\2" + text("root") + floats({0, 0, 0, 1, 1, 0, 0, 0}) + "\0\0"s + white +  //
         text("arm") + "\0"s + floats({90, 100, 0, 2, 2, 0, 0, 0}) + "\0\0"s + white +
         // A slot, and no constraints.
         "\1" + text("body") + "\1" + white + white + "\1\0"s + "\0\0\0"s +
         // The default skin: a picture and a bounding box.
         "\1\0\2"s + "\1\0\0\0"s + floats({0, 10, 0, 1, 1, 40, 20}) + "\x10\x20\x30\x40" +  //
         "\3\0\1\3"s + triangle + white +
         // Another skin: a mesh.
         "\1\4\0\0\0\0\1\0\1"s + "\2\0\2\1"s + white + "\3" + floats({0, 0, 1, 0, 0, 1}) + "\3\0\0\0\1\0\2"s +
         triangle + "\3" + "\2\0\0\0\2"s + floats({40, 20}) +
         // An event with a sound.
         "\1\5\0"s + floats({0}) + "\0"s + text("ding.mp3") + floats({1, 0}) +
         // An animation: slot keys, bone keys, an event.
         "\1" + text("wave") + "\1\0\2"s + "\0\1"s + floats({1}) + "\2" + "\1\1" + floats({0}) + white +  //
         "\1\1\3" + "\0\2"s + floats({0, 0}) + "\2" + floats({0.4f, 0, 0.6f, 1}) + floats({1, 90}) +      //
         "\1\2" + floats({0, 0, 0}) + "\1" + floats({1, 5, 7}) + "\2\1" + floats({0, 0.5f, 0.5f}) +       //
         "\0\0\0\0\0"s + "\1" + floats({1.5f}) + "\0\0"s + floats({0}) + "\1" + text("loud") + floats({1, 0});
}

const Atlas& toyAtlas() {
  // Parsed once and shared, as the loops below ask for it thousands of times.
  static const Atlas atlas = *Atlas::parse(kToyAtlas).value;
  return atlas;
}

// Changes only the first match. Text that does not occur makes replace throw, so a case that no
// longer fits the sample cannot pass unnoticed.
std::string replaced(std::string_view original, const std::string& from, const std::string& to) {
  std::string changed(original);
  return changed.replace(changed.find(from), from.size(), to);
}

TEST(RigFormats, ReadsTheBinaryForm) {
  const Parsed<Rig> parsed = parseBinaryRig(binaryRig(), toyAtlas());
  ASSERT_TRUE(parsed.value) << parsed.problem;
  const Rig& rig = *parsed.value;
  Pose pose(rig);
  pose.reset();
  pose.placeBones();
  const Attachment& picture = *pose.attachment(0);
  // The picture is 40 by 20 around (10, 0), so its first corner is (-10, -10). The arm doubles it,
  // turns it by 90 degrees to (20, -20) and adds its own place, (100, 0).
  EXPECT_LT(distance(pose.slotToSkeleton(0) * picture.vertices[0].position, Vec2(120, -20)), 0.01f);
  EXPECT_EQ(picture.vertices[0].uv, Vec2(0, 20 / 64.f));
  EXPECT_EQ(picture.tint, Color(0x10, 0x20, 0x30, 0x40));

  const Animation& wave = rig.animations.at(0);
  EXPECT_EQ(wave.duration, 1.5f);
  EXPECT_EQ(wave.events.at(0).name, "ding");
  pose.wear(rig.skins.at(0));
  pose.apply(wave, 1);
  pose.placeBones();
  // At time 1 the slot shows the mesh of the skin. The keys turn the arm by another 90 degrees to
  // 180, move it by (5, 7) to (105, 7) and halve its scale to 1, so the mesh's point (40, 0) lands
  // at 105 - 40 = 65.
  EXPECT_LT(distance(pose.slotToSkeleton(0) * pose.attachment(0)->vertices.at(1).position, Vec2(65, 7)),
            0.01f);
}

TEST(RigFormats, SaysWhatItCannotUse) {
  // Each case changes one piece of a sound file and names a part of the expected message. An empty
  // part matches any message: that case claims 2147483647 bones, and it only matters that it is
  // refused. The binary pieces carry neighbouring bytes so that the first match is the intended
  // one.
  const struct {
    bool binary;
    std::string from, to, problem;
  } cases[] = {
      {true, "3.8.99", "4.1.00", "version 3.8"},
      {true, "\xff\1\0\0\0\0"s, "\xff\1\1\0\0\0"s, "blend modes"},
      {true, "\xff\1\0\0\0\0"s, "\xff\1\0\1\0\0"s, "IK constraints"},
      {true, "\3\0\1\3\0"s, "\3\0\1\3\1"s, "weighted vertices"},
      {true, "\3\0\1\3"s, "\3\0\6\3"s, "clipping"},
      {true, "\3\0\0\0\1\0\2"s, "\3\0\0\0\1\0\3"s, "broken mesh"},
      {true, "\2" + text("root"), "\xff\xff\xff\xff\x07" + text("root"), ""},
      {true, floats({90, 100}), floats({90, NAN}), "number out of range"},
      {true, "flag", "frog", "\"frog\", which its atlas lacks"},
      {false, "\"slots\"", "\"ik\": [{}], \"slots\"", "ik constraints"},
      {false, "\"boundingbox\"", "\"clipping\"", "clipping"},
      {false, "\"rotate\"", "\"shear\"", "shear keys"},
      {false, "\"events\"", "\"drawOrder\"", "drawOrder keys"},
      {false, "\"parent\": \"root\"", "\"parent\": \"hand\"", "parent"},
      {false, "\"time\": 0.25", "\"time\": 0.75", "out of order"},
      {false, "\"x\": 100", "\"x\": [100]", "not a skeleton"},
      {false, "{", std::string(100000, '['), "not a skeleton"},
  };
  for (const auto& [binary, from, to, problem] : cases) {
    const Parsed<Rig> parsed = binary ? parseBinaryRig(replaced(binaryRig(), from, to), toyAtlas())
                                      : parseJsonRig(replaced(kToySkeleton, from, to), toyAtlas());
    EXPECT_FALSE(parsed.value) << problem;
    EXPECT_THAT(parsed.problem, HasSubstr(problem));
  }
  EXPECT_THAT(Atlas::parse(replaced(kToyAtlas, "xy: 0, 0", "xy: 0")).problem, HasSubstr("\"xy\" on line 7"));
  EXPECT_THAT(Atlas::parse(replaced(kToyAtlas, "64,64", "0,0")).problem, HasSubstr("no size"));
}

TEST(RigFormats, RefusesEveryCutFile) {
  const std::string binary = binaryRig();
  for (std::size_t size = 0; size < binary.size(); ++size) {
    // Each field of the sample is needed, down to its last byte, so any shorter text must run out
    // while being read.
    EXPECT_EQ(parseBinaryRig(binary.substr(0, size), toyAtlas()).problem, "is cut short") << size;
  }
  for (std::size_t size = 0; size < kToySkeleton.size(); ++size) {
    // A cut JSON text lacks at least its closing brace. The sample must therefore end with that
    // brace, or its longest part would still be whole.
    EXPECT_FALSE(parseJsonRig(std::string(kToySkeleton.substr(0, size)), toyAtlas()).value) << size;
  }
}

// Overwrites one to three bytes and keeps the size. About half the new bytes are taken from the
// file itself, as these are likelier to form a valid count or index and get past the first checks.
std::string mutated(std::string_view original) {
  std::string bytes(original);
  for (int changes = 1 + randomBelow(3); changes > 0; --changes) {
    const char likely = randomOf(original);
    bytes[randomBelow(static_cast<int>(bytes.size()))] =
        randomBool() ? likely : static_cast<char>(random32());
  }
  return bytes;
}

/// Plays everything in every skin. True if drawing it would stay within its vertices and its atlas's pages.
bool isSafeToDraw(const Rig& rig, const Atlas& atlas) {
  Pose pose(rig);
  Player player;
  for (int track = 0; const Animation& animation : rig.animations)
    player.start(track++, animation, true, nullptr);
  // Six frames of 0.3 seconds reach 1.8, so the binary sample's animation of 1.5 seconds also
  // starts its second round. The first frames wear the skins in turn, the remaining ones the
  // default skin.
  for (std::size_t frame = 0; frame < 6; ++frame) {
    pose.wear(frame < rig.skins.size() ? rig.skins[frame] : rig.defaultSkin);
    player.advance(0.3f);
    player.announce();
    pose.reset();
    player.apply(pose);
    pose.placeBones();
    for (int slot = 0; slot < std::ssize(rig.slots); ++slot) {
      const Attachment* shown = pose.attachment(slot);
      if (!shown) continue;
      const auto isVertex = [shown](int index) { return index < std::ssize(shown->vertices); };
      if (shown->page >= std::ssize(atlas.pages) || !std::ranges::all_of(shown->triangles, isVertex))
        return false;
    }
  }
  return true;
}

// Most telling under the sanitizers.
TEST(RigFormats, AMutatedFileIsRefusedOrSafe) {
  // A fixed seed makes a failure repeatable.
  seedRandom(1);
  const std::string binary = binaryRig();
  int accepted = 0;
  const auto tryOut = [&](const Parsed<Rig>& parsed, const Atlas& atlas) {
    // A refusal must give its reason, and an accepted rig must be drawable.
    EXPECT_TRUE(parsed.value ? isSafeToDraw(*parsed.value, atlas) : !parsed.problem.empty());
    accepted += parsed.value.has_value();
  };
  for (int i = 0; i < 20000; ++i) tryOut(parseBinaryRig(mutated(binary), toyAtlas()), toyAtlas());
  for (int i = 0; i < 2000; ++i) {
    tryOut(parseJsonRig(mutated(kToySkeleton), toyAtlas()), toyAtlas());
    // An atlas that still parses after its changes is tried with the unchanged rig, whose page and
    // vertices depend on it.
    if (const auto atlas = Atlas::parse(mutated(kToyAtlas)).value)
      tryOut(parseBinaryRig(binary, *atlas), *atlas);
  }
  // Without enough accepted files the drawing check would hardly ever run.
  EXPECT_GT(accepted, 1000);
}

}  // namespace
}  // namespace skeleton
