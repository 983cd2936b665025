/*
 * Reads a rig from the binary format in one forward pass. Every read goes through `take`, which
 * shortens `rest_` and hands out nothing once the builder has failed, so the code above it needs
 * few checks of its own. The format has no markers to find one's place by: each field must be read
 * in the file's order, even if only to step over it. Strings stay views into the input until they
 * are copied into the rig, and links between parts are left for the builder's `finish` to check.
 */
#include <bit>
#include <limits>
#include <type_traits>

#include "skeleton/io/RigBuilder.h"
#include "skeleton/io/RigFormats.h"

namespace skeleton {
namespace {

using engine::Color;
using engine::Vec2;

/// A shared string is copied wherever it is used, so a long one could make a small file take much memory.
constexpr std::size_t kLongestString = 512;
// All bits set stand for a slot without a second tint.
constexpr std::uint32_t kNoDarkTint = 0xffffffff;

// The order of names in these three enums is the file's numbering, so none may be moved or left
// out, not even those that are refused.
enum AttachmentType { kRegion, kBoundingBox, kMesh, kLinkedMesh, kPath, kPoint, kClipping };
enum SlotTimeline { kAttachmentKeys, kColorKeys, kTwoColorKeys };
enum BoneTimeline { kRotateKeys, kTranslateKeys, kScaleKeys, kShearKeys };

/// Numbers are big-endian. After a failure every read gives zero, and so every list ends.
class BinaryReader {
 public:
  BinaryReader(std::string_view bytes, const Atlas& atlas) : rest_(bytes), builder_(atlas) {}

  // Call it once: it uses up `rest_`, and `finish` moves the rig out.
  Parsed<Rig> read() {
    Rig& rig = builder_.rig;
    header();
    // Must come before the first `sharedString`, which looks names up in this table.
    strings_ = list([&] { return string(); });
    // Whether it is the root is asked before the bone is added, so only the first bone counts as
    // one.
    each([&] { rig.bones.push_back(bone(rig.bones.empty())); });
    each([&] { rig.slots.push_back(slot(static_cast<int>(rig.slots.size()))); });
    noConstraints();
    rig.defaultSkin.attachments = attachments();
    rig.skins = list([&] { return skin(); });
    // Animations need these: whether an event's key holds a volume and a balance depends on its
    // type.
    eventTypes_ = list([&] { return eventType(); });
    rig.animations = list([&] { return animation(); });
    return builder_.finish();
  }

 private:
  struct EventType {
    std::string_view name;
    bool hasSound;
  };

  // The format's words.

  std::string_view take(std::size_t size) {
    // The size is compared before anything is cut off, so a failed read takes no bytes.
    if (size > rest_.size()) builder_.fail("is cut short");
    if (!builder_.ok()) return {};
    const std::string_view taken = rest_.substr(0, size);
    rest_.remove_prefix(size);
    return taken;
  }

  std::uint32_t bytes(int size) {
    std::uint32_t value = 0;
    for (const unsigned char byte : take(size)) value = value << 8 | byte;
    return value;
  }

  bool flag() { return bytes(1) != 0; }
  // The bits are taken as a float, and the builder then turns NaN, infinity and huge values into a
  // failure and 0.
  float number() { return builder_.number(std::bit_cast<float>(bytes(4))); }
  // Braces evaluate from left to right, which the arguments of a plain call need not do. Reads
  // that share one expression here rely on that.
  Vec2 pair() { return {number(), number()}; }

  Color color() {
    const auto channel = [&] { return static_cast<int>(bytes(1)); };
    return {channel(), channel(), channel(), channel()};
  }

  /// Seven bits a byte, lowest first; the eighth says that more follow.
  int natural() {
    std::uint32_t value = 0;
    // At most five bytes are read, with shifts 0 to 28. For example, 0xAC 0x02 gives 0x2C + (2 <<
    // 7) = 44 + 256 = 300.
    for (int shift = 0; shift < 32; shift += 7) {
      const std::uint32_t byte = bytes(1);
      value |= (byte & 0x7f) << shift;
      if (byte < 0x80) break;
    }
    // Capped so that the cast can't turn a large count or index negative.
    return static_cast<int>(std::min<std::uint32_t>(value, std::numeric_limits<int>::max()));
  }

  std::string_view string() {
    // The file stores the length plus one: 5 means four bytes, while 0 (no string) and 1 (an empty
    // one) both come out empty.
    const std::size_t size = std::max(natural() - 1, 0);
    if (size > kLongestString) builder_.fail("has a name that is too long");
    return take(size);
  }

  /// A string from the file's table; empty for none.
  std::string_view sharedString() {
    const std::size_t number = natural();
    if (number > strings_.size()) builder_.fail("has a name that is not in its table");
    // Numbers start at 1, so 1 is `strings_[0]`. The test of `ok` keeps a number beyond the table
    // from being used after the failure above.
    return number > 0 && builder_.ok() ? strings_[number - 1] : std::string_view();
  }

  /// Nothing is reserved on a count's word, and each item takes bytes: the file's size bounds time and
  /// memory.
  template <class Read>
  void times(int count, Read read) {
    for (int i = 0; i < count && builder_.ok(); ++i) read();
  }

  template <class Read>
  void each(Read read) {
    times(natural(), read);
  }

  template <class Read>
  std::vector<std::invoke_result_t<Read>> list(int count, Read read) {
    std::vector<std::invoke_result_t<Read>> items;
    // The item whose read fails is still added, half zero. That does no harm, as `finish` then
    // gives no rig.
    times(count, [&] { items.push_back(read()); });
    return items;
  }

  template <class Read>
  std::vector<std::invoke_result_t<Read>> list(Read read) {
    return list(natural(), read);
  }

  /// Reads a count, a mode or a flag that must be zero.
  void no(std::string_view feature) {
    // As anything but zero fails the whole file, the data that would follow a count never has to
    // be skipped.
    if (natural() != 0) builder_.refuse(feature);
  }

  void skipForEditor(std::size_t size) {
    // Some fields are in the file only if the header's flag says so. Taking them without it would
    // shift everything that follows.
    if (hasEditorData_) take(size);
  }

  // The skeleton.

  void header() {
    string();  // A hash.
    const std::string_view version = string();
    if (!version.starts_with("3.8")) builder_.fail("is not a skeleton of version 3.8");
    take(4 * sizeof(float));  // The rest pose's box.
    hasEditorData_ = flag();
    if (!hasEditorData_) return;
    take(sizeof(float));  // The frame rate, and the folders of pictures and sounds.
    string();
    string();
  }

  Bone bone(bool isRoot) {
    // The root has no parent field at all, so reading one would eat the start of its rotation.
    Bone bone{.name = std::string(string()), .parent = isRoot ? kNone : natural()};
    bone.rest.rotation = number();
    bone.rest.position = pair();
    bone.rest.scale = pair();
    bone.rest.shear = pair();
    take(sizeof(float));  // Its length.
    no("partly inherited transforms");
    no("skin bones");
    skipForEditor(sizeof(Color));
    return bone;
  }

  Slot slot(int index) {
    Slot slot{.name = std::string(string()), .bone = natural(), .tint = color()};
    if (bytes(4) != kNoDarkTint) builder_.refuse("two-colour tinting");
    // The slot isn't in the rig yet; `index` is the place it will get.
    slot.peg = builder_.peg(index, sharedString());
    no("blend modes");
    return slot;
  }

  void noConstraints() {
    no("IK constraints");
    no("transform constraints");
    no("path constraints");
  }

  Skin skin() {
    Skin skin{.name = std::string(sharedString())};
    no("skin bones");
    noConstraints();
    skin.attachments = attachments();
    return skin;
  }

  std::vector<Attachment> attachments() {
    std::vector<Attachment> all;
    each([&] {
      const int slot = natural();
      each([&] {
        // The peg's name is also the last resort for the picture's: a peg "hand" with no other
        // name shows the region "hand". A name of its own comes before that, and a path before
        // both.
        const std::string_view pegName = sharedString();
        all.push_back(attachment(sharedStringOr(pegName)));
        // Set here because `attachment` knows neither slot nor peg. A wrong slot number is found
        // by `finish` through the peg.
        all.back().peg = builder_.peg(slot, pegName);
      });
    });
    return all;
  }

  std::string_view sharedStringOr(std::string_view fallback) {
    const std::string_view name = sharedString();
    return name.empty() ? fallback : name;
  }

  Attachment attachment(std::string_view name) {
    switch (bytes(1)) {
      case kRegion: return picture(sharedStringOr(name));
      case kBoundingBox: return boundingBox();
      case kMesh: return mesh(sharedStringOr(name));
      case kLinkedMesh: builder_.refuse("linked meshes"); break;
      case kPath: builder_.refuse("paths"); break;
      case kPoint: builder_.refuse("points"); break;
      case kClipping: builder_.refuse("clipping"); break;
      default: builder_.fail("has an attachment of an unknown kind");
    }
    // Reached only after a failure, so this empty attachment never gets into a finished rig.
    return {};
  }

  Attachment picture(std::string_view region) {
    // Rotation comes first in the file, ahead of the position, hence the separate steps.
    Placement placement{.rotation = number()};
    placement.position = pair();
    placement.scale = pair();
    Attachment picture = builder_.picture(region, placement, pair());
    picture.tint = color();
    return picture;
  }

  Attachment boundingBox() {
    Attachment box = RigBuilder::boundingBox(points(natural()));
    skipForEditor(sizeof(Color));
    return box;
  }

  Attachment mesh(std::string_view region) {
    // The tint comes before the geometry in the file, but can be set only once the builder has
    // made the attachment.
    const Color tint = color();
    RigBuilder::Mesh mesh;
    // This one count serves both the texture coordinates and the points; the second list has none
    // of its own.
    const int count = natural();
    mesh.uvs = list(count, [&] { return pair(); });
    mesh.triangles = list([&] { return static_cast<std::uint16_t>(bytes(2)); });
    mesh.points = points(count);
    mesh.hull = natural();
    if (hasEditorData_) each([&] { take(2); });  // Its edges and its size.
    skipForEditor(2 * sizeof(float));
    Attachment attachment = builder_.mesh(region, mesh);
    attachment.tint = tint;
    return attachment;
  }

  std::vector<Vec2> points(int count) {
    no("weighted vertices");
    return list(count, [&] { return pair(); });
  }

  // Animations. Of an event the game hears only the name.

  EventType eventType() {
    const std::string_view name = sharedString();
    skipEventNumbers();
    string();
    // The first string is passed over. The second names a sound, and only with one do a volume and
    // a balance follow.
    const bool hasSound = !string().empty();
    if (hasSound) skipVolumeAndBalance();
    return {name, hasSound};
  }

  Event event() {
    const float time = number();
    const std::size_t type = natural();
    // Checked at once, unlike bones and slots, because the type is used as an index just below.
    if (type >= eventTypes_.size()) {
      builder_.fail("has an unknown event");
      return {};
    }
    skipEventNumbers();
    if (flag()) string();
    if (eventTypes_[type].hasSound) skipVolumeAndBalance();
    return {time, std::string(eventTypes_[type].name)};
  }

  void skipEventNumbers() {
    natural();
    take(sizeof(float));
  }

  void skipVolumeAndBalance() { take(2 * sizeof(float)); }

  Animation animation() {
    Animation animation{.name = std::string(string())};
    // Both groups are laid out alike: a count of targets, and for each its number and a count of
    // timelines. Slots come first in the file.
    for (const auto readTimeline : {&BinaryReader::slotTimeline, &BinaryReader::boneTimeline}) {
      each([&] {
        const int target = natural();
        each([&] { (this->*readTimeline)(animation, target); });
      });
    }
    noConstraints();
    no("deform keys");
    no("draw order keys");
    animation.events = list([&] { return event(); });
    return animation;
  }

  void slotTimeline(Animation& animation, int slot) {
    // These keys carry no curve, so `curvedKeys` won't do for them. An empty name gives `kNone`.
    const auto peg = [&] { return Key<int>{number(), builder_.peg(slot, sharedString())}; };
    switch (bytes(1)) {
      case kAttachmentKeys: animation.switches.push_back({slot, list(peg)}); break;
      case kColorKeys: animation.tints.push_back({slot, curvedKeys(&BinaryReader::color)}); break;
      case kTwoColorKeys: builder_.refuse("two-colour tinting"); break;
      default: builder_.fail("has slot keys of an unknown kind");
    }
  }

  void boneTimeline(Animation& animation, int bone) {
    switch (bytes(1)) {
      case kRotateKeys: animation.rotations.push_back({bone, curvedKeys(&BinaryReader::number)}); break;
      case kTranslateKeys: animation.moves.push_back({bone, curvedKeys(&BinaryReader::pair)}); break;
      case kScaleKeys: animation.scales.push_back({bone, curvedKeys(&BinaryReader::pair)}); break;
      case kShearKeys: builder_.refuse("shear keys"); break;
      default: builder_.fail("has bone keys of an unknown kind");
    }
  }

  template <class Value>
  std::vector<Key<Value>> curvedKeys(Value (BinaryReader::*value)()) {
    const int count = natural();
    int left = count;
    return list(count, [&] {
      // The last key has no curve after it, as there is no next key to lead to. Of three keys,
      // `left` falls to 2, 1 and 0, so two read a curve.
      return Key<Value>{number(), (this->*value)(), --left > 0 ? curve() : Curve()};
    });
  }

  Curve curve() {
    switch (bytes(1)) {
      case 0: return {Curve::Kind::Linear};
      case 1: return {Curve::Kind::Stepped};
      case 2: return {Curve::Kind::Bezier, pair(), pair()};
      default: builder_.fail("has a curve of an unknown kind"); return {};
    }
  }

  std::string_view rest_;
  RigBuilder builder_;
  bool hasEditorData_ = false;
  // Views into the caller's bytes, which must outlive the reader.
  std::vector<std::string_view> strings_;
  std::vector<EventType> eventTypes_;
};

}  // namespace

Parsed<Rig> parseBinaryRig(std::string_view bytes, const Atlas& atlas) {
  return BinaryReader(bytes, atlas).read();
}

}  // namespace skeleton
