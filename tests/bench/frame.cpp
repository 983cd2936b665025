// Times one scene, a background and 100 sprites at 1280x720, as a bare OpenGL program draws it and as the
// engine steps and draws it. The two take turns in one context, so that other load on the machine hits both.

#include <GLES2/gl2.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "bench/Timing.h"
#include "engine/base/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"
#include "engine/sdl/Window.h"
#include "support/Screenshot.h"
#include "support/Stage.h"

namespace engine {
namespace {

// Both drawings rest on this size: the bare one divides by its middle to reach clip space, and the
// engine's stage is made with it.
constexpr Size kWindow{1280, 720};
constexpr int kFrames = 400;

/// One picture and the places where it is shown.
struct Crowd {
  Image picture;
  bool opaque;
  std::vector<Rect> places;
};

// Red, green and blue stay below alpha, so the pixels count as already multiplied by it, which is
// what the blend function in BareProgram::drawFrame() expects.
Image noise(int width, int height, int alpha) {
  Image image(width, height);
  for (Color& pixel : image.pixels())
    pixel = {randomBelow(alpha), randomBelow(alpha), randomBelow(alpha), alpha};
  return image;
}

std::vector<Crowd> makeScene() {
  Crowd sprites{noise(200, 200, 200), false};
  // A sprite is shown 128 wide and high, so origins below 1152 = 1280 - 128 and 592 = 720 - 128
  // keep it wholly inside the window.
  for (int i = 0; i < 100; ++i) sprites.places.push_back({{randomBelow(1152), randomBelow(592)}, {128, 128}});
  // The background goes first because the sprites are blended over it. Its 2048x1536 pixels shrink
  // by 0.625 to 1280x960, and the start at -120 centres that on the 720 high window, with 120 cut
  // off at either end.
  return {{noise(2048, 1536, 255), true, {{{0, -120}, {1280, 960}}}}, sprites};
}

/// The least that OpenGL needs: one shader, vertices made once, and one draw call a picture.
class BareProgram {
 public:
  // Needs a current OpenGL context. Both stages have to be attached before the program is linked.
  explicit BareProgram(const std::vector<Crowd>& scene) : program_(glCreateProgram()) {
    attach(GL_VERTEX_SHADER,
           "attribute vec4 corner; varying vec2 uv;"
           "void main() { uv = corner.zw; gl_Position = vec4(corner.xy, 0.0, 1.0); }");
    attach(GL_FRAGMENT_SHADER,
           "precision highp float; uniform sampler2D picture; varying vec2 uv;"
           "void main() { gl_FragColor = texture2D(picture, uv); }");
    glLinkProgram(program_);
    for (const Crowd& crowd : scene)
      calls_.push_back({upload(crowd.picture), crowd.opaque, triangles(crowd)});
  }

  // Sets its state afresh each time, because the engine draws in the same context in between and
  // may leave other state behind.
  void drawFrame() const {
    glViewport(0, 0, kWindow.width, kWindow.height);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(program_);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnableVertexAttribArray(0);
    for (const auto& [texture, opaque, corners] : calls_) {
      opaque ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
      glBindTexture(GL_TEXTURE_2D, texture);
      // Stride 0 means that the corners lie close together, each as four floats: x and y, then u
      // and v.
      glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, corners.data());
      glDrawArrays(GL_TRIANGLES, 0, corners.size());
    }
    // Waits until the commands are carried out; otherwise the time could cover little more than
    // queueing them.
    glFinish();
  }

 private:
  struct Call {
    GLuint texture;
    bool opaque;
    std::vector<Vertex> corners;
  };

  void attach(GLenum stage, const char* source) const {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program_, shader);
  }

  static GLuint upload(const Image& picture) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default filter for shrinking reads mipmaps, and without them the texture would count as
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // OpenGL ES 2 samples a texture whose sides are no powers of two, such as 200x200, only if
    // both axes are clamped.
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
      glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, picture.width(), picture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.pixels().data());
    return texture;
  }

  // Gives two triangles a place. Dividing by half the window and subtracting 1 leads to clip
  // space: x = 0 becomes -1, 640 becomes 0 and 1280 becomes 1. The v axis is turned over, since a
  // picture's first row is uploaded at v = 0 but belongs at the top.
  static std::vector<Vertex> triangles(const Crowd& crowd) {
    std::vector<Vertex> corners;
    for (const Rect& place : crowd.places) {
      for (Vec2 at : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)})
        corners.push_back({(place.origin + place.size.at(at)) / kWindow.middle() - 1.f, {at.x, 1 - at.y}});
    }
    return corners;
  }

  GLuint program_;
  std::vector<Call> calls_;
};

// Shares one texture among a crowd's sprites, as BareProgram does. The width alone gives the
// scale, 128 / 200 = 0.64 for a sprite, because the places keep the proportions of their pictures.
RefPtr<Node> nodesOf(const std::vector<Crowd>& scene) {
  auto root = create<Node>();
  for (const Crowd& crowd : scene) {
    const auto texture = create<Texture>(crowd.picture);
    for (const Rect& place : crowd.places) {
      Sprite* sprite = root->addChild(create<Sprite>(texture));
      sprite->setPosition(place.middle());
      sprite->setScale(place.size.width / texture->size().width);
    }
  }
  return root;
}

}  // namespace
}  // namespace engine

int main() {
  using namespace engine;
  // The final 0 keeps a driver that the environment already names. This has to happen before the
  // window opens.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  std::string problem;
  const auto window = Window::open({.title = "Benchmark", .size = kWindow}, problem);
  if (!window) {
    fmt::print(stderr, "{}\n", problem);
    return EXIT_FAILURE;
  }

  Stage stage({.size = kWindow});
  const auto scene = makeScene();
  const BareProgram bare(scene);
  stage.show(nodesOf(scene));
  std::vector<double> bareTimes, engineTimes;
  for (int frame = 0; frame < kFrames; ++frame) {
    bareTimes.push_back(milliseconds([&] { bare.drawFrame(); }));
    engineTimes.push_back(milliseconds([&] {
      stage.step();
      drawFrame();
    }));
  }
  // The extra drawFrame() here only supplies the number of draw calls and is not timed.
  fmt::print("median frame: bare {:.2f} ms, engine {:.2f} ms in {} draw calls, ratio {:.2f}\n",
             median(bareTimes), median(engineTimes), drawFrame(), median(engineTimes) / median(bareTimes));
}
