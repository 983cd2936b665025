/*
 * Reads a rig from JSON, parsed as a whole and then walked part by part. Here bones, slots and
 * skins refer to each other by name, so each part is looked up in what `rig_` already holds, and
 * the order of the steps in `read` matters. Missing members read as null, which counts as empty,
 * zero or "", so most optional fields need no test. A failure in the builder doesn't stop the
 * walk; a value of the wrong type does, by an exception that `parseJsonRig` turns into a problem.
 */
#include <json/json.h>

#include <charconv>
#include <memory>

#include "skeleton/io/RigBuilder.h"
#include "skeleton/io/RigFormats.h"

namespace skeleton {
namespace {

using engine::Color;
using engine::Vec2;
using Json::Value;

/// Calls `use(name, value)` for each member of an object.
template <class Use>
void eachMember(const Value& object, Use use) {
  // The library gives the names sorted, not in the file's order.
  for (const std::string& name : object.getMemberNames()) use(name, object[name]);
}

/// A value of the wrong type makes the JSON library throw.
class JsonReader {
 public:
  explicit JsonReader(const Atlas& atlas) : builder_(atlas) {}

  Parsed<Rig> read(const Value& root) {
    for (const std::string kind : {"ik", "transform", "path"}) no(!root[kind].empty(), kind + " constraints");
    // In the expected layout skins are a list, each with its name inside. An object keyed by skin
    // name is another layout.
    if (root["skins"].isObject()) builder_.fail("is not a skeleton of version 3.8");
    // A parent is sought among the bones read so far, so it must be listed before its children.
    for (const Value& json : root["bones"]) rig_.bones.push_back(bone(json));
    for (const Value& json : root["slots"]) rig_.slots.push_back(slot(json));
    for (const Value& json : root["skins"]) {
      // The default skin has its own place in the rig. A new entry is added to `skins` only when
      // the name differs.
      Skin read = skin(json);
      (read.name == rig_.defaultSkin.name ? rig_.defaultSkin : rig_.skins.emplace_back()) = std::move(read);
    }
    eachMember(root["animations"], [&](const std::string& name, const Value& json) {
      rig_.animations.push_back(animation(name, json));
    });
    return builder_.finish();
  }

 private:
  void no(bool isUsed, std::string_view feature) {
    if (isUsed) builder_.refuse(feature);
  }

  float number(const Value& json, const char* key, double fallback = 0) {
    // The fallback is for an absent key only. A string in its place throws.
    return builder_.number(json.get(key, fallback).asDouble());
  }

  Vec2 pair(const Value& json, const char* x, const char* y, double fallback = 0) {
    return {number(json, x, fallback), number(json, y, fallback)};
  }

  /// From a flat list of x and y.
  std::vector<Vec2> pairs(const Value& list) {
    std::vector<Vec2> pairs;
    // Written as `i + 1 < size` because the size is unsigned: `size - 1` would wrap round for an
    // empty list.
    for (Json::ArrayIndex i = 0; i + 1 < list.size(); i += 2) {
      pairs.emplace_back(builder_.number(list[i].asDouble()), builder_.number(list[i + 1].asDouble()));
    }
    return pairs;
  }

  /// From "rrggbbaa".
  Color color(const Value& json) {
    const std::string hex = json.get("color", "ffffffff").asString();
    std::uint32_t rgba = 0;
    // The length is tested first, so that `&hex[8]` is the end of the string. The parse must reach
    // it, which turns away a stray letter such as in "ff80zzff".
    if (hex.size() != 8 || std::from_chars(&hex[0], &hex[8], rgba, 16).ptr != &hex[8]) {
      builder_.fail("has a bad colour");
    }
    const auto channel = [rgba](int shift) { return static_cast<int>(rgba >> shift & 0xff); };
    // "ff8000ff" gives 255, 128, 0 and 255.
    return {channel(24), channel(16), channel(8), channel(0)};
  }

  Placement placement(const Value& json) {
    // Scale falls back to 1, not 0, or a bone that leaves it out would shrink to nothing.
    return {pair(json, "x", "y"), number(json, "rotation"), pair(json, "scaleX", "scaleY", 1),
            pair(json, "shearX", "shearY")};
  }

  Bone bone(const Value& json) {
    no(json.get("transform", "normal") != "normal", "partly inherited transforms");
    no(json["skin"].asBool(), "skin bones");
    return {json["name"].asString(), indexOf(rig_.bones, json["parent"].asString()), placement(json)};
  }

  Slot slot(const Value& json) {
    no(json.isMember("dark"), "two-colour tinting");
    no(json.get("blend", "normal") != "normal", "blend modes");
    // `read` adds the slot after this returns, so the present size is the index it will get.
    return {json["name"].asString(), indexOf(rig_.bones, json["bone"].asString()), color(json),
            builder_.peg(static_cast<int>(rig_.slots.size()), json["attachment"].asString())};
  }

  Skin skin(const Value& json) {
    Skin skin{json["name"].asString()};
    // The nesting is slot name, then peg name, then the attachment's fields.
    eachMember(json["attachments"], [&](const std::string& slot, const Value& pegs) {
      eachMember(pegs, [&](const std::string& peg, const Value& fields) {
        Attachment& added = skin.attachments.emplace_back(attachment(peg, fields));
        // An unknown slot isn't reported here; `finish` goes through the slots of all pegs.
        added.peg = builder_.peg(indexOf(rig_.slots, slot), peg);
        added.tint = color(fields);
      });
    });
    return skin;
  }

  Attachment attachment(const std::string& peg, const Value& json) {
    const std::string type = json.get("type", "region").asString();
    // The path wins over the name, and the name over the peg: with only "name": "arm" under the
    // peg "hand", the region is "arm".
    const std::string region = json.get("path", json.get("name", peg)).asString();
    if (type == "region") return builder_.picture(region, placement(json), pair(json, "width", "height", 32));
    if (type == "boundingbox") return RigBuilder::boundingBox(points(json, json["vertexCount"].asUInt()));
    if (type == "mesh") return builder_.mesh(region, mesh(json));
    // Kinds that aren't read are named in the problem, and so are unknown ones.
    builder_.refuse(type + " attachments");
    return {};
  }

  RigBuilder::Mesh mesh(const Value& json) {
    RigBuilder::Mesh mesh{.uvs = pairs(json["uvs"]), .hull = json["hull"].asInt()};
    mesh.points = points(json, mesh.uvs.size());
    for (const Value& point : json["triangles"]) {
      // Capped before the cast, as 65537 would otherwise wrap round to 1 and pass for a good
      // index. 65535 fails the builder's check in any mesh with fewer vertices than that needs.
      mesh.triangles.push_back(static_cast<std::uint16_t>(std::min(point.asUInt(), 0xffffu)));
    }
    return mesh;
  }

  /// Only their length tells weighted vertices from plain ones.
  std::vector<Vec2> points(const Value& json, std::size_t count) {
    // Four vertices take eight numbers. Any other length is taken to mean weights.
    no(json["vertices"].size() != 2 * count, "weighted vertices");
    return pairs(json["vertices"]);
  }

  Animation animation(const std::string& name, const Value& json) {
    Animation animation{name};
    eachMember(json, [&](const std::string& group, const Value& members) {
      if (group == "events") {
        for (const Value& key : members)
          animation.events.push_back({number(key, "time"), key["name"].asString()});
      } else if (group == "slots" || group == "bones") {
        // Both readers have the same signature, so one walk over targets and kinds serves both
        // groups.
        const auto readTimeline = group == "slots" ? &JsonReader::slotTimeline : &JsonReader::boneTimeline;
        eachMember(members, [&](const std::string& target, const Value& timelines) {
          eachMember(timelines, [&](const std::string& kind, const Value& keys) {
            (this->*readTimeline)(animation, target, kind, keys);
          });
        });
      } else {
        // A group we can't play fails the file rather than being dropped.
        builder_.refuse(group + " keys");
      }
    });
    return animation;
  }

  void slotTimeline(Animation& animation, const std::string& name, const std::string& kind,
                    const Value& keys) {
    const int slot = indexOf(rig_.slots, name);
    if (kind == "attachment") {
      // A null or absent name reads as "", for which `peg` gives `kNone`.
      add(animation.switches, slot, keys,
          [&](const Value& key) { return builder_.peg(slot, key["name"].asString()); });
    } else if (kind == "color") {
      add(animation.tints, slot, keys, [&](const Value& key) { return color(key); });
    } else {
      builder_.refuse(kind + " keys");
    }
  }

  void boneTimeline(Animation& animation, const std::string& name, const std::string& kind,
                    const Value& keys) {
    const int bone = indexOf(rig_.bones, name);
    if (kind == "rotate") {
      add(animation.rotations, bone, keys, [&](const Value& key) { return number(key, "angle"); });
    } else if (kind == "translate") {
      add(animation.moves, bone, keys, [&](const Value& key) { return pair(key, "x", "y"); });
    } else if (kind == "scale") {
      // The fallback must match the one in `placement`: a key that leaves out an axis means 1.
      add(animation.scales, bone, keys, [&](const Value& key) { return pair(key, "x", "y", 1); });
    } else {
      builder_.refuse(kind + " keys");
    }
  }

  template <class T, class Read>
  void add(std::vector<Timeline<T>>& timelines, int target, const Value& keys, Read value) {
    // The timeline is added first and filled in place. An empty list of keys still leaves a
    // timeline.
    timelines.push_back({target});
    for (const Value& key : keys)
      timelines.back().keys.push_back({number(key, "time"), value(key), curve(key)});
  }

  Curve curve(const Value& key) {
    if (!key.isMember("curve")) return {Curve::Kind::Linear};
    // Must come before the last line, where "curve" is read as a number and a string would throw.
    if (key["curve"] == "stepped") return {Curve::Kind::Stepped};
    // A number under "curve" is the x of the first control point. With 0.25 alone the points are
    // (0.25, 0) and (1, 1).
    return {Curve::Kind::Bezier, pair(key, "curve", "c2"), pair(key, "c3", "c4", 1)};
  }

  RigBuilder builder_;
  // Must stay below `builder_`, into which it refers.
  Rig& rig_ = builder_.rig;
};

}  // namespace

Parsed<Rig> parseJsonRig(std::string_view text, const Atlas& atlas) {
  try {
    const std::unique_ptr<Json::CharReader> parser(Json::CharReaderBuilder().newCharReader());
    Value root;
    // Empty text is caught first, since its view may have no data to point at.
    if (text.empty() || !parser->parse(text.data(), text.data() + text.size(), &root, nullptr)) {
      return {.problem = "is not JSON"};
    }
    // Has to stay within the `try`, as wrong types come to light only during this walk.
    return JsonReader(atlas).read(root);
  } catch (const Json::Exception& error) {
    return {.problem = std::string("is not a skeleton: ") + error.what()};
  }
}

}  // namespace skeleton
