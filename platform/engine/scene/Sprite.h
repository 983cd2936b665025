#pragma once

#include <string>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node that shows a picture, anchored at its middle. Its content size is the picture's; setting another
/// stretches the picture.
class Sprite : public Node {
 public:
  /// An empty sprite.
  Sprite();
  // With these, `create` gives null when there is no picture.
  explicit Sprite(const std::string& file);
  explicit Sprite(RefPtr<Texture> texture);
  explicit Sprite(SpriteFrame frame);
  bool init() override { return !lacksPicture_; }

  // A new picture brings its own content size; all else about the node stays.

  /// False, with nothing changed, when the file is missing or damaged.
  bool setPicture(const std::string& file);
  /// Null empties the sprite.
  void setTexture(RefPtr<Texture> texture);
  void setSpriteFrame(SpriteFrame frame);

  Texture* getTexture() const { return frame_.texture; }
  const SpriteFrame& getSpriteFrame() const { return frame_; }
  /// The file last shown by name; empty if there was none.
  const std::string& getFileName() const { return file_; }

  /// Mirrors the picture within the content rectangle. The children are not mirrored.
  void setFlippedX(bool flipped) { flippedX_ = flipped; }
  void setFlippedY(bool flipped) { flippedY_ = flipped; }
  bool isFlippedX() const { return flippedX_; }
  bool isFlippedY() const { return flippedY_; }

  void draw(Renderer& renderer, const Affine& toWorld) override;

 private:
  SpriteFrame frame_;
  std::string file_;
  bool lacksPicture_ = false;
  bool flippedX_ = false;
  bool flippedY_ = false;
};

/// A sprite of `file`, never null: an empty one stands in for a missing picture.
RefPtr<Sprite> makeSprite(const std::string& file);

}  // namespace engine
