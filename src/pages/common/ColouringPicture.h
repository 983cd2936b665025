#pragma once

#include <span>
#include <string>

#include "PLOVA/paint/PLOVA_BucketPaint.h"
#include "engine/scene/Sprite.h"

namespace fennimo {

/// A picture to colour by taps: the paper that takes the colour, the dots, the outlines and the finished
/// picture. They are four children of the page, so that it can put things between them. Until it is loaded it
/// is empty, and no point lies on it.
class ColouringPicture {
 public:
  static constexpr int kPaperZ = 2;
  static constexpr int kDotsZ = 3;
  static constexpr int kBordersZ = 4;
  static constexpr int kFinalZ = 5;

  struct Files {
    std::string paper, dots, borders, finished;
  };

  /// Adds the pictures to `page`, with the finished one hidden. `tint` multiplies that one and the dots, for
  /// the fills too. False, leaving all empty, unless there are four pictures of one size. Names that are
  /// empty are not looked for.
  bool load(Node& page, const Files& files, std::span<const Color> palette, Color tint = kWhite);
  /// Unscaled.
  Size size() const { return image_.size(); }
  void place(Vec2 middle, float scale);

  bool contains(Vec2 world) const;
  /// Where a pixel of the picture shows in the window.
  Vec2 worldPointOf(Pixel pixel) const;

  /// Floods the area under a point and shows the result. False, with nothing painted, on an outline and, if
  /// `guided`, for any colour but that of the area's dot.
  bool fill(Vec2 world, Color color, bool guided = true);
  /// Gives every area whose dot is `color` that colour, as if the child had.
  void colourAreasOf(Color color);
  /// Whether every area has the colour of its dot.
  bool isComplete() const { return bucket_.getAreaCounter() == 0; }
  /// Shows the finished picture in place of the others.
  void showFinal();
  bool isShowingFinal() const { return final_->getOpacity() > 0; }
  /// Brings back the blank paper and its outlines. The dots keep their opacity.
  void erase();
  /// The paper under its outlines, as large as they are on the page.
  Image snapshot() const;

  /// The paper's pixels, as coloured so far.
  const Image& image() const { return image_; }
  PLOVA_BucketPaint& bucket() { return bucket_; }
  Sprite& paper() const { return *paper_; }
  Sprite& dots() const { return *dots_; }
  Sprite& borders() const { return *borders_; }

 private:
  void refresh() { paper_->setTexture(create<Texture>(image_)); }

  PLOVA_BucketPaint bucket_;
  Image blank_;
  Image image_;
  RefPtr<Sprite> paper_ = create<Sprite>();
  RefPtr<Sprite> dots_ = create<Sprite>();
  RefPtr<Sprite> borders_ = create<Sprite>();
  RefPtr<Sprite> final_ = create<Sprite>();
};

}  // namespace fennimo
