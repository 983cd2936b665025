/*
 * Describes the extras of a jigsaw background as recipes, each a factory with a position, and
 * builds them when a background is set up. Tappable props share one rule: a tap counts only while
 * the node has no running actions. Handlers use this by giving the node an action that lasts as
 * long as their animation.
 */
#include "pages/puzzles/JigsawProps.h"

#include <algorithm>

#include "PLOVA/controls/PLOVA_TouchObject.h"
#include "core/Layout.h"
#include "core/Sounds.h"
#include "engine/base/Random.h"

namespace fennimo {
namespace {

template <class Prop, class OnTap, class Prepare>
JigsawProp tappable(std::string file, Vec2 at, OnTap onTap, Prepare prepare) {
  // Everything is captured by value, so the recipe outlives its arguments and makes a new node on
  // each call.
  const auto make = [=]() -> RefPtr<Node> {
    const auto prop = create<Prop>(file);
    if (!prop) return nullptr;
    prop->setNotPassThrough(false);
    prop->setSelectorPressed([onTap](Prop* sender) {
      // Taps during an action are dropped, not queued.
      if (sender->getNumberOfRunningActions() == 0) onTap(*sender);
    });
    if (prepare) prepare(*prop);
    return prop;
  };
  return {make, at};
}

}  // namespace

void addJigsawProps(Sprite& sfondo, const std::vector<JigsawScenery>& table) {
  const auto scenery = std::ranges::find(table, sfondo.getFileName(), &JigsawScenery::background);
  // A background that is not in the table simply gets no props.
  if (scenery == table.end()) return;
  for (const auto& [make, at] : scenery->props) {
    // A factory gives null when its node cannot be made, and that prop is then left out while the
    // others still appear.
    if (Node* prop = sfondo.addChild(make())) prop->setPosition(pointInContent(sfondo, at.x, at.y));
  }
}

JigsawProp skeletonProp(std::string name, Vec2 at, std::function<void(PLOVA_SkeletonNode&)> onTap,
                        std::function<void(PLOVA_SkeletonNode&)> prepare) {
  return tappable<PLOVA_SkeletonNode>(std::move(name), at, std::move(onTap), std::move(prepare));
}

JigsawProp skeletonProp(std::string name, Vec2 at, std::string sound) {
  return skeletonProp(std::move(name), at, [sound](PLOVA_SkeletonNode& prop) {
    playSound(sound);
    animate(prop, "animation");
    // Without this the prop could be tapped again in mid-animation, which would restart it and the
    // sound.
    stayBusyFor(prop, {"animation"});
  });
}

JigsawProp touchProp(std::string file, Vec2 at, std::function<void(Node&)> onTap,
                     std::function<void(Sprite&)> prepare) {
  return tappable<PLOVA_TouchObject>(std::move(file), at, std::move(onTap), std::move(prepare));
}

JigsawProp plainProp(std::string file, Vec2 at) {
  return {[file]() -> RefPtr<Node> { return create<Sprite>(file); }, at};
}

// The draw happens once, when the recipe is made, so the same prop comes back however often its
// factory runs.
JigsawProp either(JigsawProp a, JigsawProp b) { return randomBool() ? a : b; }

void animate(PLOVA_SkeletonNode& prop, std::string_view animation, std::function<void()> onComplete) {
  prop.getSkeleton()->play(0, animation, std::move(onComplete));
}

// The delay does nothing but count as a running action. Animations of 1.5 and 0.5 seconds block
// taps for 2 seconds, so list each one that the handler plays in a row.
void stayBusyFor(PLOVA_SkeletonNode& prop, std::initializer_list<std::string_view> animations) {
  float seconds = 0;
  for (std::string_view animation : animations) seconds += prop.getSkeleton()->durationOf(animation);
  prop.runAction(delay(seconds));
}

}  // namespace fennimo
