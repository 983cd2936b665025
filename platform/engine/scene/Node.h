#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/input/Touch.h"

namespace engine {

class Agenda;
class Renderer;

inline constexpr int kNoTag = -1;

/// An element of the scene graph: a place, children, and what it has to do in time. It runs (acts, updates,
/// hears input) only while it is on stage, between `onEnter` and `onExit`.
///
/// A node taken out of the graph lives to the end of the frame, so a plain pointer to it is good until then.
class Node : public RefCounted {
 public:
  Node();
  ~Node() override;

  /// How many nodes exist, for finding leaks.
  static int liveCount();

  // Place. The anchor, a fraction of the content size, is the point that lies at the position in the
  // parent's space and about which the node scales and turns.

  Vec2 getPosition() const { return position_; }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }
  void setPosition(Vec2 position) { position_ = position; }
  void setPosition(float x, float y) { position_ = {x, y}; }
  void setPositionX(float x) { position_.x = x; }
  void setPositionY(float y) { position_.y = y; }

  Vec2 getAnchorPoint() const { return anchor_; }
  void setAnchorPoint(Vec2 anchor) { anchor_ = anchor; }
  Size getContentSize() const { return contentSize_; }
  virtual void setContentSize(Size size) { contentSize_ = size; }

  float getScale() const { return scale_.x; }
  float getScaleX() const { return scale_.x; }
  float getScaleY() const { return scale_.y; }
  void setScale(float scale) { scale_ = {scale, scale}; }
  void setScale(float x, float y) { scale_ = {x, y}; }
  void setScaleX(float x) { scale_.x = x; }
  void setScaleY(float y) { scale_.y = y; }

  /// Clockwise degrees.
  float getRotation() const { return rotation_.x; }
  void setRotation(float degrees) { rotation_ = {degrees, degrees}; }
  /// Two angles turn the node's upright edge (x) and its level edge (y) apart.
  Vec2 getRotations() const { return rotation_; }
  void setRotations(Vec2 degrees) { rotation_ = degrees; }
  Vec2 getSkew() const { return skew_; }
  void setSkew(Vec2 degrees) { skew_ = degrees; }

  Affine nodeToParent() const;
  Affine nodeToWorld() const;
  Vec2 convertToWorldSpace(Vec2 local) const { return nodeToWorld() * local; }
  /// For a node of scale 0, a point far outside any content.
  Vec2 convertToNodeSpace(Vec2 world) const;
  /// The upright box around the content, in the parent's space.
  virtual Rect getBoundingBox() const;
  /// The same box in window pixels.
  Rect getWorldBoundingBox() const;
  /// Whether the content rectangle covers a point of the window.
  bool containsWorldPoint(Vec2 world) const;

  // Look. Opacity and colour reach the children only when asked to cascade.

  bool isVisible() const { return visible_; }
  void setVisible(bool visible) { visible_ = visible; }
  int getOpacity() const { return tint_.a; }
  void setOpacity(int opacity) { tint_ = {tint_.r, tint_.g, tint_.b, opacity}; }
  Color getColor() const { return {tint_.r, tint_.g, tint_.b}; }
  /// Multiplies what the node draws. The colour's alpha is ignored.
  void setColor(Color color) { tint_ = {color.r, color.g, color.b, tint_.a}; }
  void setCascadeOpacityEnabled(bool cascade) { cascadesOpacity_ = cascade; }
  void setCascadeColorEnabled(bool cascade) { cascadesColor_ = cascade; }
  /// Colour and opacity with all that cascades from above.
  Color displayedTint() const;

  // Family. Children are ordered by z, then by arrival; those of negative z draw behind their parent.

  /// Adds `child` (taking it from its old parent, if any) and returns it. Null is ignored.
  template <class T>
  T* addChild(T* child, int z) {
    adopt(child, z);
    return child;
  }
  template <class T>
  T* addChild(T* child, int z, int tag) {
    if (child) child->setTag(tag);
    return addChild(child, z);
  }
  /// Adds `child` at the z that it has.
  template <class T>
  T* addChild(T* child) {
    return addChild(child, child ? child->getLocalZOrder() : 0);
  }
  template <class T, class... ZAndTag>
  T* addChild(const RefPtr<T>& child, ZAndTag... zAndTag) {
    return addChild(child.get(), zAndTag...);
  }

  /// With `cleanup` the actions and timers of the whole subtree end; without, they wait for the next entry.
  void removeFromParent(bool cleanup = true);
  void removeChildByTag(int tag);
  void removeAllChildren();

  Node* getParent() const { return parent_; }
  /// In drawing order. Copy the list to add, remove or re-order while walking it.
  const std::vector<RefPtr<Node>>& getChildren() const { return children_; }
  /// The first child with `tag`, if it is a `T`.
  template <class T = Node>
  T* getChildByTag(int tag) const {
    return dynamic_cast<T*>(findChild(tag));
  }
  /// The children that are a `T`, in drawing order.
  template <class T>
  std::vector<T*> childrenOfType() const {
    std::vector<T*> found;
    for (const auto& child : children_) {
      if (auto* match = dynamic_cast<T*>(child.get())) found.push_back(match);
    }
    return found;
  }

  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }
  int getLocalZOrder() const { return z_; }
  /// Puts the node last among its siblings of that z, even when its z does not change.
  void setLocalZOrder(int z);

  // Stage. Overrides call the base's version.

  bool isRunning() const { return running_; }
  virtual void onEnter();
  /// After `onEnter`, once the scene's transition is over, or at once when there is none.
  virtual void onEnterTransitionDidFinish();
  virtual void onExit();

  // Time. Each frame steps all actions, then all updates, then all timers. Inside any of their callbacks it
  // is safe to start and stop anything and to remove the node. All of it dies with the node.

  /// The action first applies on the next frame. Tags may repeat.
  void runAction(ActionPtr action, int tag = kNoTag);
  /// Calls `function` after `seconds`, as an action.
  void runAfter(float seconds, std::function<void()> function, int tag = kNoTag);
  void stopAllActions();
  /// Stops the oldest action with `tag`.
  void stopActionByTag(int tag);
  void stopAllActionsByTag(int tag);
  bool hasAction(int tag) const;
  /// This node's own actions, those that wait for it to enter included.
  int getNumberOfRunningActions() const;

  /// Has `update` called every frame.
  void scheduleUpdate();
  void unscheduleUpdate();
  virtual void update(float /*seconds*/) {}

  /// Calls `function` every `interval` seconds (0: every frame), first after one interval. For a `name`
  /// that is already scheduled only the interval changes.
  void schedule(std::string_view name, float interval, std::function<void()> function);
  void scheduleOnce(std::string_view name, float delay, std::function<void()> function);
  void unschedule(std::string_view name);
  bool isScheduled(std::string_view name) const;

  /// Holds this node's actions, update, timers and input (not its children's) until `resume`.
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  bool isPaused() const { return paused_; }

  // Input. See `EventDispatcher`.

  /// Starts calling the touch handlers, or changes the options.
  void listenForTouches(TouchOptions options = {});
  void stopListeningForTouches();
  bool isListeningForTouches() const { return listensForTouches_; }
  void setKeyboardEnabled(bool enabled) { listensForKeys_ = enabled; }
  bool isKeyboardEnabled() const { return listensForKeys_; }
  /// Holds back touches and keys from this node and its present descendants, or lets them through again.
  void setInputPaused(bool paused);

  /// True claims the touch: only then do its moves and its end follow.
  virtual bool onTouchBegan(const Touch&) { return false; }
  virtual void onTouchMoved(const Touch&) {}
  virtual void onTouchEnded(const Touch&) {}
  virtual void onTouchCancelled(const Touch&) {}
  virtual void onKeyReleased(Key) {}

  // Drawing.

  /// Draws the node and its children, if it is visible.
  virtual void visit(Renderer& renderer, const Affine& parentToWorld);
  /// Draws the node's own content.
  virtual void draw(Renderer&, const Affine& /*toWorld*/) {}

 protected:
  /// Makes the position that of the bottom-left corner; the anchor still is the centre of scale and turn.
  void setPositionedByCorner(bool byCorner) { positionedByCorner_ = byCorner; }

 private:
  friend class Director;
  friend class EventDispatcher;

  void adopt(Node* child, int z);
  void insertInOrder(RefPtr<Node> child);
  Node* findChild(int tag) const;
  void cleanup();
  Agenda& agenda();

  Vec2 position_;
  Vec2 anchor_;
  Vec2 scale_{1, 1};
  Vec2 rotation_;
  Vec2 skew_;
  Size contentSize_;
  Color tint_ = kWhite;
  int z_ = 0;
  int tag_ = kNoTag;
  Node* parent_ = nullptr;
  std::vector<RefPtr<Node>> children_;
  std::unique_ptr<Agenda> agenda_;
  TouchOptions touchOptions_;
  bool positionedByCorner_ = false;
  bool visible_ = true;
  bool cascadesOpacity_ = false;
  bool cascadesColor_ = false;
  bool running_ = false;
  bool transitionFinished_ = false;
  bool paused_ = false;
  bool inputPaused_ = false;
  bool listensForTouches_ = false;
  bool listensForKeys_ = false;
};

}  // namespace engine
