/*
 * Supplies a toy skeleton as three files that depend on one another: the JSON names pictures, the
 * atlas gives their places on a page, and the page is painted in code. The rectangles in the atlas
 * and the pixel arithmetic in the painting loop describe the same layout, so a change to one needs
 * the same change in the other. The header's extern declarations give both constants external
 * linkage, which a const at namespace scope would otherwise lack.
 */
#include "support/Toy.h"

#include "engine/render/Image.h"
#include "support/Stage.h"

namespace engine {

// The hat is 80 by 20, the untrimmed size of "turned", and is centred 100 above the root. It spans
// x from -40 to 40, and the 40 pixels that are packed fill its left half.
const std::string_view kToySkeleton = R"({
"bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 100}, {"name": "hand", "parent": "arm", "x": 50}],
"slots": [
  {"name": "body", "bone": "root", "attachment": "flag"},
  {"name": "sail", "bone": "hand", "attachment": "sail"},
  {"name": "hat", "bone": "root", "attachment": "hat"},
  {"name": "fence", "bone": "root", "attachment": "fence"}],
"skins": [
  {"name": "default", "attachments": {
    "body": {"flag": {"width": 40, "height": 20}},
    "sail": {"sail": {"type": "mesh", "path": "flag", "hull": 3, "uvs": [0, 0, 1, 0, 0, 1, 1, 1],
                      "vertices": [0, 0, 40, 0, 0, 40, 40, 60], "triangles": [0, 1, 2]}},
    "fence": {"fence": {"type": "boundingbox", "vertexCount": 4,
                        "vertices": [-90, -80, -60, -80, -60, -40, -90, -40]}}}},
  {"name": "party", "attachments": {
    "hat": {"hat": {"path": "turned", "y": 100, "width": 80, "height": 20}}}}],
"animations": {
  "raise": {"bones": {"arm": {"rotate": [{}, {"time": 1, "angle": 90}]}}},
  "dip": {"bones": {"arm": {"rotate": [{}, {"time": 1, "angle": 270}]}}},
  "slide": {"bones": {"arm": {"translate": [{}, {"time": 1, "y": 60}]}}},
  "hop": {"bones": {"arm": {"translate": [{"curve": "stepped"}, {"time": 1, "y": 60}]}}},
  "creep": {"bones": {"arm": {"translate": [{"curve": 0.42, "c3": 1}, {"time": 1, "y": 100}]}}},
  "late": {"bones": {"arm": {"translate": [{"time": 0.75, "y": 60}]}}},
  "grow": {"bones": {"arm": {"scale": [{}, {"time": 1, "x": 3}]}}},
  "fade": {"slots": {"body": {"color": [{"color": "ffffffff"}, {"time": 1, "color": "ffffff00"}]},
                     "sail": {"attachment": [{"time": 0.5, "name": null}]}}},
  "chime": {"events": [{"name": "ding"}, {"time": 0.25, "name": "dong"}, {"time": 0.5, "name": "end"}]}}
})";

// "turned" is the flag again, packed on its side and trimmed of as much again on its right.
const std::string_view kToyAtlas = R"(
toy.png
size: 64,64
filter: Linear,Linear
flag
  rotate: false
  xy: 0, 0
  size: 40, 20
turned
  rotate: true
  xy: 44, 24
  size: 40, 20
  orig: 80, 20
  offset: 0, 0
)";

void addToySkeleton(Stage& stage) {
  Image page(64, 64);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 40; ++x) {
      // Flag pixel (x, y) also goes to (44 + y, 63 - x), the place of "turned": columns 44 to 63,
      // rows 24 to 63. The flag's left end, x = 0, lands on row 63, so red fills rows 44 to 63 and
      // blue rows 24 to 43.
      page.at(x, y) = page.at(44 + y, 63 - x) = x < 20 ? Color(255, 0, 0) : Color(0, 0, 255);
    }
  }
  page.save(stage.fixtures() + "toy.png");
  stage.addFixture("toy.json", kToySkeleton);
  stage.addFixture("toy.atlas", kToyAtlas);
}

}  // namespace engine
