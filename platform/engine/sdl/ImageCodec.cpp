// The parts of `Image` that read and write picture files.

#include <SDL_image.h>
#include <malloc.h>

#include "engine/io/Files.h"
#include "engine/render/Image.h"
#include "engine/render/PictureFile.h"
#include "engine/sdl/Surface.h"
#include "engine/sdl/ThreadState.h"

namespace engine {
namespace {

constexpr int kJpegQuality = 92;

/// Pictures take memory in blocks of megabytes and give it back a screen later. The C library would soon
/// take such blocks from the heap it keeps, which the blocks of the next screen, all of other sizes, leave
/// ever more fragmented: each screen would add to the memory that the game holds.
constexpr int kOwnMemoryFrom = 1 << 20;

/// SDL_image would start its codecs on first use, which is not safe on several threads.
void startCodecs() {
  [[maybe_unused]] static const int started =
      (mallopt(M_MMAP_THRESHOLD, kOwnMemoryFrom), IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG));
}

template <int kChannels>
Image copyPixels(const SDL_Surface& surface) {
  Image image(surface.w, surface.h);
  for (int y = 0; y < surface.h; ++y) {
    const Uint8* from = rowOf(surface, y);
    for (Color& pixel : image.pixels().subspan(static_cast<std::size_t>(y) * surface.w, surface.w)) {
      const int alpha = kChannels == 4 ? from[3] : 255;
      if (alpha > 0) pixel = {from[0], from[1], from[2], alpha};
      from += kChannels;
    }
  }
  return image;
}

/// A stream that appends what is written to `bytes`.
SDL_RWops appendingTo(std::string& bytes) {
  SDL_RWops stream{};
  stream.hidden.unknown.data1 = &bytes;
  stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    return count;
  };
  return stream;
}

}  // namespace

std::optional<Image> Image::decode(std::string_view bytes) {
  if (!PictureFile::measure(bytes)) return {};
  freeSdlStateAtThreadExit();
  startCodecs();
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!stream) return {};
  Surface surface(IMG_isPNG(stream)   ? IMG_LoadPNG_RW(stream)
                  : IMG_isJPG(stream) ? IMG_LoadJPG_RW(stream)
                                      : nullptr);
  SDL_RWclose(stream);
  if (!surface) return {};

  if (surface->format->format == SDL_PIXELFORMAT_RGB24 && !SDL_HasColorKey(surface.get()))
    return copyPixels<3>(*surface);
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32)
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!surface) return {};
  return copyPixels<4>(*surface);
}

bool Image::save(const std::string& path) const {
  const auto bytes = encode(path);
  return bytes && Files::write(path, *bytes);
}

std::optional<std::string> Image::encode(std::string_view path) const {
  if (pixels_.empty()) return {};
  freeSdlStateAtThreadExit();
  startCodecs();
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels_.data()), width_,
                                                           height_, 32, width_ * 4, SDL_PIXELFORMAT_RGBA32));
  if (!surface) return {};
  std::string bytes;
  SDL_RWops stream = appendingTo(bytes);
  const bool jpeg = path.ends_with(".jpg") || path.ends_with(".jpeg");
  const int status = jpeg ? IMG_SaveJPG_RW(surface.get(), &stream, 0, kJpegQuality)
                          : IMG_SavePNG_RW(surface.get(), &stream, 0);
  if (status != 0) return {};
  return bytes;
}

}  // namespace engine
