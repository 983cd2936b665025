/*
 * Turns a loaded scene into a physics world and sprites that stand where its bodies are.
 * `loadWorld` places the node, takes over the world, then has `afterLoadProcessing` make a sprite
 * for each image. Sprites are placed just once here; the body kept beside each in `imageInfos_`
 * lets a caller move them later.
 */
#include "rube/SceneNode.h"

#include <box2d/b2_body.h>

#include <algorithm>

#include "engine/scene/Director.h"
#include "rube/Scene.h"

namespace rube {
namespace {

using engine::Vec2;

// Its own inverse, so it serves both directions: in a window 600 high, 100 becomes 500 and 500
// becomes 100.
Vec2 upsideDown(Vec2 point) { return {point.x, engine::winSize().height - point.y}; }

}  // namespace

SceneNode::SceneNode() = default;
SceneNode::~SceneNode() = default;

bool SceneNode::loadWorld(Vec2 offset, float scale) {
  setPosition(offset);
  setScale(scale);
  std::optional<Scene> scene = Scene::load(getFilename());
  if (!scene) return false;
  // The world moves in first, so that an override of `afterLoadProcessing` finds it through
  // `getWorld`. The images' body pointers stay valid, as only the ownership changes hands.
  world_ = std::move(scene->world);
  afterLoadProcessing(*scene);
  return true;
}

void SceneNode::afterLoadProcessing(const Scene& scene) {
  for (const ImageDef& image : scene.images) addImage(image);
}

void SceneNode::addImage(const ImageDef& image) {
  const auto sprite = engine::makeSprite(image.file);
  // A missing picture still takes up its room.
  if (!sprite->getTexture()) sprite->setContentSize({1, 1});
  // A picture 100 high with `height` 2 and `aspect` 1.5 gets a y scale of 0.02 and an x scale of
  // 0.03.
  const float scale = image.height / sprite->getContentSize().height;
  sprite->setScale(scale * image.aspect, scale);
  sprite->setFlippedX(image.flipped);
  sprite->setOpacity(static_cast<int>(255 * image.opacity));

  b2Vec2 center(image.center.x, image.center.y);
  if (image.body) center = image.body->GetWorldPoint(center);
  sprite->setPosition(center.x, center.y);
  sprite->setRotation(-engine::toDegrees(image.angle + (image.body ? image.body->GetAngle() : 0)));
  imageInfos_.push_back({image.name, addChild(sprite, image.order), image.body});
}

engine::Sprite* SceneNode::getSpriteWithImageName(const std::string& name) const {
  const auto found = std::ranges::find(imageInfos_, name, &ImageInfo::name);
  return found == imageInfos_.end() ? nullptr : found->sprite.get();
}

Vec2 SceneNode::screenToWorld(Vec2 screen) const { return convertToNodeSpace(upsideDown(screen)); }

Vec2 SceneNode::worldToScreen(Vec2 world) const { return upsideDown(convertToWorldSpace(world)); }

}  // namespace rube
