/*
 * Finds the area of line art under a point and keeps one mask texture for it. A pixel that has no
 * number yet starts a search, whose result is stored as a mask and whose number is written over
 * the whole area. Later calls anywhere in that area read the number and make a new sprite from the
 * stored texture.
 */
#include "PLOVA/paint/PLOVA_FloodFill.h"

namespace fennimo {
namespace {

constexpr Color kPureRed{255, 0, 0};

}  // namespace

void PLOVA_FloodFill::setup(Image lineArt) {
  lineArt_ = std::move(lineArt);
  // The parameter has been moved from by now, so the size must come from the member.
  areaNumbers_.assign(lineArt_.pixels().size(), 0);
  masks_.clear();
}

RefPtr<Sprite> PLOVA_FloodFill::startFilling(Vec2 point, Color inside, Color outside) {
  // Image rows count from the top: in a picture 600 high, y = 1 is row 599. A y of 0 gives row
  // 600, which the pixel check below turns away.
  const Vec2 fromTop{point.x, lineArt_.height() - point.y};
  if (!Rect{{}, lineArt_.size()}.contains(fromTop)) return nullptr;
  const Pixel at{static_cast<int>(fromTop.x), static_cast<int>(fromTop.y)};
  if (!lineArt_.contains(at.x, at.y)) return nullptr;

  if (areaNumber(at.x, at.y) == 0) {
    const Area area = findArea(lineArt_, at, 0, [](Color pixel) {
      return !(pixel.a == 255 && isBorderColor(pixel)) && !compareUsingColor(pixel, kPureRed);
    });
    if (area.empty() || (area.size() == 1 && area[0].right - area[0].left == 1)) return nullptr;
    // The mask goes in before the numbering, so the new size of the list is its number, and number
    // n finds masks_[n - 1].
    masks_.push_back(transferLookupTable(area, inside, outside));
    for (const Run& run : area)
      std::fill_n(&areaNumber(run.left, run.y), run.right - run.left, masks_.size());
  }

  const int number = areaNumber(at.x, at.y);
  const Mask& mask = masks_[number - 1];
  auto sprite = create<Sprite>(mask.texture);
  sprite->setAnchorPoint({0, 0});
  sprite->setPosition(mask.position);
  sprite->setTag(number);
  return sprite;
}

PLOVA_FloodFill::Mask PLOVA_FloodFill::transferLookupTable(const Area& area, Color inside,
                                                           Color outside) const {
  const auto [first, last] = boundsOf(area);
  Image image(last.x + 1 - first.x, last.y + 1 - first.y, outside);
  for (const Run& run : area)
    std::fill_n(&image.at(run.left - first.x, run.y - first.y), run.right - run.left, inside);
  // The sprite hangs by its bottom-left corner: with height 600 and lowest row 589, y is 10.
  return {create<Texture>(std::move(image)), Vec2(first.x, lineArt_.height() - 1 - last.y)};
}

}  // namespace fennimo
