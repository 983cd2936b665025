/*
 * Creates its texture and framebuffer on the first `bind`, and a stencil buffer only on request.
 * The other calls act on whatever framebuffer is bound, so `bind` comes first.
 */
#include "engine/render/Canvas.h"

#include <GLES2/gl2.h>

#include "engine/sdl/Graphics.h"

namespace engine {

Canvas::~Canvas() {
  // Names that are still 0 are ignored by OpenGL.
  if (!Graphics::isOpen()) return;
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteRenderbuffers(1, &stencil_);
}

void Canvas::bind() {
  if (texture_) return glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  texture_.emplace(static_cast<int>(size_.width), static_cast<int>(size_.height));
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->id(), 0);
  // Clearing obeys the scissor test, which `Renderer::setTarget` turns off before it binds.
  clear();
}

void Canvas::clear() {
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Canvas::requireStencil() {
  if (stencil_) return;
  glGenRenderbuffers(1, &stencil_);
  glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, static_cast<int>(size_.width),
                        static_cast<int>(size_.height));
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
}

int Canvas::stencilBits() {
  requireStencil();
  GLint bits = 0;
  // An incomplete framebuffer counts as having no stencil bits.
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE)
    glGetIntegerv(GL_STENCIL_BITS, &bits);
  return bits;
}

}  // namespace engine
