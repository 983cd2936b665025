/*
 * Reads a physics scene from JSON into a Box2D world, with its named bodies and the images placed
 * on them. `Scene::load` parses the text and a `SceneReader` walks it, bodies with their fixtures
 * first, since images refer to bodies by their place in the list. The checks share one `problem_`:
 * the first failure is kept and makes all later checks fail too. The scene is handed out only if
 * that stayed empty; otherwise it is dropped and the problem reported. A reader serves for one
 * scene, which `read` moves out of it.
 */
#include "rube/Scene.h"

#include <box2d/box2d.h>
#include <fmt/core.h>
#include <json/json.h>

#include <span>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace rube {
namespace {

using Json::Value;

/// Box2D works in single precision and asserts on what overflows or cancels out, so numbers stay within
/// these.
constexpr float kLargest = 1e4f;
// Serves both as the least amount that counts and, in `keepsItsInertia`, as a ratio.
constexpr float kSmallest = 1e-4f;

/// Whether the corners go once round a convex area, either way, with none of them nearly in line.
bool isConvex(std::span<const b2Vec2> corners) {
  const std::size_t count = corners.size();
  // Needs at least three corners. The first three settle which way round the polygon goes, and the
  // rest have to agree.
  const float turn = b2Cross(corners[1] - corners[0], corners[2] - corners[0]) < 0 ? -1 : 1;
  for (std::size_t edge = 0; edge < count; ++edge) {
    b2Vec2 along = corners[(edge + 1) % count] - corners[edge];
    // With a unit vector the cross product below is the distance of a corner from the edge's line.
    // Two equal corners leave a zero vector, hence a distance of 0, and fail.
    along.Normalize();
    // Starts at 2 to skip the edge's own ends. Testing all the other corners, not just the next,
    // also turns away a star, which bends the same way at each corner but goes round twice.
    for (std::size_t other = 2; other < count; ++other) {
      if (turn * b2Cross(along, corners[(edge + other) % count] - corners[edge]) < b2_linearSlop)
        return false;
    }
  }
  return true;
}

/// Whether any of the shape's own inertia survives rounding: a speck far from its body's origin loses it all.
bool keepsItsInertia(const b2Shape& shape) {
  b2MassData mass;
  shape.ComputeMass(&mass, 1);
  // `I` is taken about the body's origin, so subtracting mass times squared distance leaves the
  // inertia about the shape's own centre. A circle of radius 0.01 at distance 10 keeps 0.00005 of
  // about 100, far below the ratio, and fails; one of radius 1 keeps 0.5 of 100.5 and passes.
  return mass.I - mass.mass * mass.center.LengthSquared() > kSmallest * mass.I;
}

/// Builds a scene, and hands nothing more to Box2D once it has found a problem. A value of the wrong type
/// makes the JSON library throw.
class SceneReader {
 public:
  /// The first thing found wrong, worded to follow the file's name.
  const std::string& problem() const { return problem_; }

  Scene read(const Value& root) {
    // A key that is left out reads as null, which the JSON library turns into false, 0, an empty
    // string or an empty list. A missing list of bodies would therefore pass unnoticed without
    // this check.
    require(root["body"].isArray(), "has no bodies");
    require(root["joint"].empty(), "uses joints, which are not supported");
    scene_.world = std::make_unique<b2World>(vector(root, "gravity"));
    scene_.world->SetAllowSleeping(root.get("allowSleep", true).asBool());
    for (const Value& json : root["body"]) addBody(json);
    for (const Value& json : root["image"]) addImage(json);
    // The world owns the bodies, so the pointers kept in the scene stay good when the world's
    // `unique_ptr` moves.
    return std::move(scene_);
  }

 private:
  /// False if this or anything before it was wrong.
  bool require(bool holds, std::string_view otherwise) {
    if (!holds && problem_.empty()) problem_ = otherwise;
    return problem_.empty();
  }

  float inRange(const Value& value, std::string_view key, float least) {
    // Compared as a double, because a number such as 1e300 does not fit a float. After any earlier
    // problem the result is 0, even for a number that is in range.
    const double number = value.asDouble();
    const bool fits = number >= least && number <= kLargest;
    return require(fits, fmt::format("has \"{}\" out of range", key)) ? static_cast<float>(number) : 0;
  }

  float number(const Value& json, const char* key, double fallback = 0) {
    return inRange(json.get(key, fallback), key, -kLargest);
  }

  /// A number that cannot be negative. Next to nothing counts as nothing.
  float amount(const Value& json, const char* key, double fallback = 0) {
    const float amount = inRange(json.get(key, fallback), key, 0);
    // 0.00005 becomes 0, while 0.5 stays as it is.
    return amount < kSmallest ? 0 : amount;
  }

  /// The zero vector is written as a plain 0, or left out.
  b2Vec2 vector(const Value& json, const char* key) {
    const Value& value = json[key];
    if (value.isNumeric() && value.asDouble() == 0) return {0, 0};
    // A missing vector is null and gets the default 0 for both parts. A plain number other than 0
    // has no parts to look up, and the library throws.
    return {number(value, "x"), number(value, "y")};
  }

  void addBody(const Value& json) {
    const int type = json["type"].asInt();
    if (!require(type >= b2_staticBody && type <= b2_dynamicBody, "has a body of no known type")) return;
    b2BodyDef def;
    def.type = static_cast<b2BodyType>(type);
    def.position = vector(json, "position");
    def.angle = number(json, "angle");
    def.linearVelocity = vector(json, "linearVelocity");
    def.angularVelocity = number(json, "angularVelocity");
    def.linearDamping = amount(json, "linearDamping");
    def.angularDamping = amount(json, "angularDamping");
    def.gravityScale = number(json, "gravityScale", 1);
    def.fixedRotation = json["fixedRotation"].asBool();
    def.bullet = json["bullet"].asBool();
    def.awake = json.get("awake", true).asBool();
    def.enabled = json.get("active", true).asBool();

    // Kept in the order of the file, because images name their body by index.
    b2Body* body = bodies_.emplace_back(scene_.world->CreateBody(&def));
    if (json.isMember("name")) scene_.namedBodies.emplace(json["name"].asString(), body);
    for (const Value& fixture : json["fixture"]) addFixture(*body, fixture);
  }

  void addFixture(b2Body& body, const Value& json) {
    const std::unique_ptr<b2Shape> shape =
        json.isMember("circle") ? circle(json["circle"]) : polygon(json["polygon"]["vertices"]);
    b2FixtureDef def;
    // The shape is only lent: Box2D clones it in `CreateFixture`, and this one goes at the end of
    // the method.
    def.shape = shape.get();
    def.density = amount(json, "density");
    def.friction = amount(json, "friction");
    def.restitution = amount(json, "restitution");
    def.isSensor = json["sensor"].asBool();
    // Cut to 16 bits, so that 65535 and -1 both set every bit.
    def.filter.categoryBits = static_cast<uint16>(json.get("filter-categoryBits", 1).asInt());
    def.filter.maskBits = static_cast<uint16>(json.get("filter-maskBits", 0xFFFF).asInt());
    def.filter.groupIndex = static_cast<int16>(json["filter-groupIndex"].asInt());
    // `shape` is null when a polygon was refused, so it is tested before it is dereferenced.
    if (shape && require(keepsItsInertia(*shape), "has a shape too small for its distance from its body"))
      body.CreateFixture(&def);
  }

  std::unique_ptr<b2Shape> circle(const Value& json) {
    auto shape = std::make_unique<b2CircleShape>();
    shape->m_p = vector(json, "center");
    // The radius has a higher floor than other amounts, and one below it is an error instead of
    // counting as 0.
    shape->m_radius = inRange(json["radius"], "radius", b2_linearSlop);
    return shape;
  }

  std::unique_ptr<b2Shape> polygon(const Value& vertices) {
    const Value &xs = vertices["x"], &ys = vertices["y"];
    // Both lists must pair up, and the count has to be settled before `isConvex` reads the first
    // three corners. The message spells out Box2D's limit as 8, so the two have to change
    // together.
    const bool fits = xs.size() == ys.size() && xs.size() >= 3 && xs.size() <= b2_maxPolygonVertices;
    if (!require(fits, "has a shape that is neither a circle nor a polygon of 3 to 8 corners"))
      return nullptr;
    std::vector<b2Vec2> corners;
    for (Json::ArrayIndex i = 0; i < xs.size(); ++i)
      corners.emplace_back(inRange(xs[i], "x", -kLargest), inRange(ys[i], "y", -kLargest));
    if (!require(isConvex(corners), "has a polygon that is flat or not convex")) return nullptr;

    auto shape = std::make_unique<b2PolygonShape>();
    // `Set` works out the hull itself, so the corners may go either way round, but it asserts on a
    // degenerate polygon; hence the checks before it.
    shape->Set(corners.data(), static_cast<int32>(corners.size()));
    return shape;
  }

  void addImage(const Value& json) {
    const int body = json.get("body", -1).asInt();
    // With three bodies, 0 to 2 are accepted and 3 is a problem. A negative index, also the
    // default, means an image without a body.
    if (!require(body < std::ssize(bodies_), "has an image on a body that is not there")) return;
    const b2Vec2 center = vector(json, "center");
    scene_.images.push_back({.name = json["name"].asString(),
                             .file = json["file"].asString(),
                             .body = body < 0 ? nullptr : bodies_[body],
                             .center = {center.x, center.y},
                             .angle = number(json, "angle"),
                             .height = amount(json, "scale", 1),
                             .aspect = amount(json, "aspectScale", 1),
                             .opacity = std::min(amount(json, "opacity", 1), 1.f),
                             .flipped = json["flip"].asBool(),
                             .order = static_cast<int>(number(json, "renderOrder"))});
  }

  Scene scene_;
  std::vector<b2Body*> bodies_;
  std::string problem_;
};

}  // namespace

std::optional<Scene> Scene::load(const std::string& file) {
  const auto text = engine::Files::readText(file);
  if (!text) return {};
  SceneReader reader;
  try {
    Value root;
    const std::unique_ptr<Json::CharReader> parser(Json::CharReaderBuilder().newCharReader());
    if (parser->parse(text->data(), text->data() + text->size(), &root, nullptr)) {
      // After a problem this scene may be incomplete, so it must not be used before `problem` has
      // been looked at.
      Scene scene = reader.read(root);
      if (reader.problem().empty()) return scene;
    }
  } catch (const Json::Exception&) {
    // A wrong type, or nesting without end: reported below like any other damage.
  }
  // If the library threw after a problem had been recorded, the recorded one is reported.
  engine::reportBadAsset(file, reader.problem().empty() ? "is not a physics scene" : reader.problem());
  return {};
}

// The body belongs to the scene's world and must not be used after it. An unknown name gives null.
b2Body* Scene::getBodyByName(const std::string& name) const {
  const auto found = namedBodies.find(name);
  return found == namedBodies.end() ? nullptr : found->second;
}

}  // namespace rube
