/*
 * Copies a picture's size, then moves the picture into a store; this relies on `size_` being
 * declared before `store_`.
 */
#include "engine/render/Texture.h"

#include "engine/render/TextureStore.h"

namespace engine {

Texture::Texture(Image image)
    : size_(image.size()), store_(std::make_unique<TextureStore>(std::move(image))) {}

Texture::Texture(PictureFile file)
    : size_(file.size), store_(std::make_unique<TextureStore>(std::move(file))) {}

// Defined here, where the store's type is complete, as its `unique_ptr` needs.
Texture::~Texture() = default;

void Texture::prefetch() { store_->prefetch(); }

}  // namespace engine
