/*
 * Keeps a picture that is coloured by flood fills. bucket_ decides whether a fill is accepted,
 * image_ holds the pixels coloured so far, and refresh turns them into a new texture for the paper
 * after a change. load has to succeed before there is anything to colour; it ends by calling
 * erase, which copies blank_ over image_, so the first sheet and a fresh one are set up the same
 * way. The finished picture lies on top and is shown or hidden by opacity.
 */
#include "pages/common/ColouringPicture.h"

#include <array>

#include "engine/base/Workers.h"
#include "engine/render/Renderer.h"
#include "engine/scene/RenderTexture.h"

namespace fennimo {

bool ColouringPicture::load(Node& page, const Files& files, std::span<const Color> palette, Color tint) {
  final_->setOpacity(0);
  // Data without the names has nothing to load, and no file to name as unusable.
  for (const auto* file : {&files.paper, &files.dots, &files.borders, &files.finished}) {
    if (file->empty()) return false;
  }
  // All four are needed at once, so they are decoded side by side.
  const auto decoding = [](const std::string& file) {
    return Workers::run([file] { return Image::load(file); });
  };
  std::array loading{decoding(files.paper), decoding(files.dots), decoding(files.borders),
                     decoding(files.finished)};
  auto paper = loading[0].get(), dots = loading[1].get(), borders = loading[2].get(),
       finished = loading[3].get();
  // The paper is tested first, so a missing one returns before its size is read.
  for (const auto* image : {&paper, &dots, &borders, &finished}) {
    if (!*image || (*image)->size() != paper->size()) return false;
  }

  if (tint != kWhite) {
    // Each channel is scaled by the tint's share of 255: 200 under a tint of 128 becomes about
    // 100. Alpha stays as it is.
    for (Color& pixel : dots->pixels())
      pixel = {pixel.r * tint.r / 255, pixel.g * tint.g / 255, pixel.b * tint.b / 255, pixel.a};
  }
  // The texture has to be made before the bucket takes the pixels over below.
  dots_->setTexture(create<Texture>(*dots));
  borders_->setTexture(create<Texture>(std::move(*borders)));
  final_->setTexture(create<Texture>(std::move(*finished)));
  final_->setColor(tint);
  bucket_.setup(std::move(*dots), palette);
  blank_ = std::move(*paper);
  erase();

  page.addChild(paper_, kPaperZ);
  page.addChild(dots_, kDotsZ);
  page.addChild(borders_, kBordersZ);
  page.addChild(final_, kFinalZ);
  return true;
}

void ColouringPicture::place(Vec2 middle, float scale) {
  for (const auto& layer : {paper_, dots_, borders_, final_}) {
    layer->setPosition(middle);
    layer->setScale(scale);
  }
}

bool ColouringPicture::contains(Vec2 world) const {
  return paper_->getTexture() && paper_->containsWorldPoint(world);
}

Vec2 ColouringPicture::worldPointOf(Pixel pixel) const {
  return paper_->convertToWorldSpace(Vec2(pixel.x, image_.height() - pixel.y));
}

bool ColouringPicture::fill(Vec2 world, Color color, bool guided) {
  if (!contains(world)) return false;
  // The far edges belong to the picture too.
  const Vec2 local = paper_->convertToNodeSpace(world);
  // Pixel rows count down from the top. In a picture 600 high, a touch on the bottom edge has
  // local y 0 and would give row 600, so it is held to 599, the last one.
  const Pixel at{std::min(static_cast<int>(local.x), image_.width() - 1),
                 std::min(static_cast<int>(image_.height() - local.y), image_.height() - 1)};
  const int result =
      guided ? bucket_.guidedBucketPaint(at, image_, color) : bucket_.bucketPaint(at, image_, color);
  if (result != PLOVA_BucketPaint::kAccepted) return false;
  refresh();
  return true;
}

void ColouringPicture::colourAreasOf(Color color) {
  bool painted = false;
  for (const Pixel dot : bucket_.getDotsVector()) {
    // The paint call stands before `|| painted`, so it runs for each matching dot even after one
    // has succeeded.
    if (bucket_.colorOfDot(dot) == color)
      painted = bucket_.guidedBucketPaint(dot, image_, color) == PLOVA_BucketPaint::kAccepted || painted;
  }
  if (painted) refresh();
}

void ColouringPicture::showFinal() {
  for (const auto& layer : {paper_, dots_, borders_}) layer->setOpacity(0);
  final_->setOpacity(255);
}

void ColouringPicture::erase() {
  image_ = blank_;
  bucket_.resetAreaCounter();
  refresh();
  paper_->setOpacity(255);
  borders_->setOpacity(255);
  final_->setOpacity(0);
}

Image ColouringPicture::snapshot() const {
  const Rect whole{{}, paper_->getBoundingBox().size};
  const auto sheet = create<RenderTexture>(whole.size);
  if (!sheet) return {};
  sheet->paint([&](Renderer& renderer) {
    // The outlines are drawn after the paper so that they lie on top of it; both fill the same
    // rectangle.
    for (const auto& layer : {paper_, borders_}) renderer.drawTexture(*layer->getTexture(), whole, {});
  });
  return sheet->toImage();
}

}  // namespace fennimo
