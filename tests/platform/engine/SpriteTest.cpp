/*
 * Follows pictures from file to screen: decoding, damaged files, the texture and frame caches,
 * sprites, and animations read from property lists. Tests write their pictures with addPicture or
 * addFixture, load them by name and compare screenshot pixels, while takeBadAssets tells which
 * files were reported as unusable. Blocks are 20 pixels wide unless a size is given, so quarters()
 * is 40 by 40.
 */
#include "engine/scene/Sprite.h"

#include <zlib.h>

#include <thread>

#include "engine/actions/Actions.h"
#include "engine/actions/Animate.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/sdl/Graphics.h"
#include "support/DrawingTest.h"

namespace engine {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;
using ImageTest = DrawingTest;
using SpriteTest = DrawingTest;

TEST_F(ImageTest, FilesKeepColoursAndRowOrderOnAnyThread) {
  // With alpha this low, colours stored multiplied by alpha could not be restored: 201 * 3 / 255
  // rounds to 2, which comes back as 170. A fully transparent pixel, in contrast, loses its colour
  // on loading.
  const Color faint{201, 17, 99, 3};
  const auto roundTrip = [&](const std::string& name) {
    addPicture(name + ".png", blocks(2, {kRed, faint, {9, 9, 9, 0}, kBlue}, 1));
    EXPECT_THAT(Image::load(name + ".png").value().pixels(), ElementsAre(kRed, faint, kTransparent, kBlue));
    addPicture(name + ".jpg", quarters());
    EXPECT_TRUE(Files::read(name + ".jpg").value().starts_with("\xFF\xD8"));
    // Image rows count from the top, so row 35 of 40 lies in the lower, blue half. JPEG is lossy,
    // hence the tolerance.
    EXPECT_THAT(Image::load(name + ".jpg").value().at(5, 35), IsAbout(kBlue));
  };
  // The threads join when they are destroyed at the end of the test, before `faint`, which both
  // use by reference. Different names keep their files apart.
  const std::jthread one(roundTrip, "one"), other(roundTrip, "other");
}

/// `png` with the pixels of its first data chunk turned to bytes that do not unpack, and its checksum
/// mended, so that only the decoder can tell.
std::string withBadPixels(std::string png) {
  // A PNG chunk is a four-byte length, a four-byte type, the data and a checksum over type and
  // data; the length thus ends right before the type.
  const std::size_t type = png.find("IDAT");
  std::size_t length = 0;
  // The length has its highest byte first: 0, 0, 1, 44 gives 300. Without the cast, a byte from
  // 0x80 up could be negative and spill ones into the higher bits.
  for (int i = 4; i > 0; --i) length = length << 8 | static_cast<unsigned char>(png[type - i]);
  // 0xEE cannot begin a zlib stream, whose first byte must have 8 in its low four bits.
  std::fill_n(png.begin() + type + 4, length, '\xEE');
  const std::uint32_t checksum = crc32_z(0, reinterpret_cast<const Bytef*>(png.data() + type), 4 + length);
  for (int i = 0; i < 4; ++i) png[type + 4 + length + i] = static_cast<char>(checksum >> (24 - 8 * i));
  return png;
}

// SDL keeps a thread's error message until the thread ends, and frees it then only for threads of its own.
// The leak check of the sanitized build finds what a worker would lose.
TEST_F(ImageTest, APictureThatFailsToDecodeOnAWorkerLeavesNothingBehind) {
  addPicture("good.png", quarters());
  stage_.addFixture("unpacks.png", withBadPixels(*Files::read("good.png")));
  // The report is made on the worker and collected here, so the list of bad assets must be shared
  // between threads.
  std::thread([] { EXPECT_FALSE(Image::load("unpacks.png")); }).join();
  EXPECT_THAT(takeBadAssets(), ElementsAre("unpacks.png"));
}

TEST_F(SpriteTest, ABadPictureGivesNullOrAnEmptySpriteAndIsReported) {
  addPicture("good.png", quarters());
  stage_.addFixture("cut.png", Files::read("good.png")->substr(0, 60));
  stage_.addFixture("nothing.png", "");
  stage_.addFixture("text.jpg", "<html>404</html>");
  std::string garbled = *Files::read("good.png");
  // The closing IEND chunk takes 12 bytes and the checksum before it 4, so this flips a bit in the
  // data that this checksum covers.
  garbled[garbled.size() - 20] ^= 1;
  stage_.addFixture("garbled.png", garbled);
  addPicture("good.jpg", quarters());
  const std::string jpeg = *Files::read("good.jpg");
  stage_.addFixture("cut.jpg", jpeg.substr(0, jpeg.size() - 4));
  // Each file is asked for three times below but is expected once in the report. The list is in
  // the order of the loop, so it also fits the order of reporting.
  const std::vector<std::string> bad{"absent.png",  "cut.jpg",     "cut.png",
                                     "garbled.png", "nothing.png", "text.jpg"};
  const auto good = create<Sprite>("good.png");
  for (const auto& file : bad) {
    EXPECT_FALSE(create<Sprite>(file));
    // makeSprite gives a sprite without size where create gives null, so callers can add the
    // result to the tree at once. Such sprites cost no draw call.
    EXPECT_EQ(root_->addChild(makeSprite(file))->getContentSize(), Size{});
    EXPECT_FALSE(good->setPicture(file));
  }
  EXPECT_EQ(takeBadAssets(), bad);
  EXPECT_EQ(good->getFileName(), "good.png");
  EXPECT_EQ(drawFrame(), 0);
}

TEST_F(SpriteTest, FlipsStretchesAndSwapsItsPicture) {
  addPicture("quarters.png", quarters());
  addPicture("green.png", Image(10, 30, kGreen));
  Sprite* sprite = root_->addChild(at({30, 50}, create<Sprite>("quarters.png")));
  sprite->setContentSize({160, 80});
  // Creating and resizing a sprite must not need the graphics, so scenes can be built before the
  // first frame.
  EXPECT_FALSE(Graphics::isOpen()) << "nothing has been drawn yet";

  const auto shown = [&] { return quartersIn(screenshot(), sprite->getBoundingBox()); };
  EXPECT_THAT(shown(), ElementsAre(kRed, kGreen, kBlue, kWhite));
  sprite->setFlippedX(true);
  EXPECT_THAT(shown(), ElementsAre(kGreen, kRed, kWhite, kBlue));
  sprite->setFlippedY(true);
  EXPECT_THAT(shown(), ElementsAre(kWhite, kBlue, kGreen, kRed));
  // A new picture also resets the stretched size to its own, 10 by 30.
  ASSERT_TRUE(sprite->setPicture("green.png"));
  EXPECT_EQ(sprite->getBoundingBox(), (Rect{{30, 50}, {10, 30}}));
  EXPECT_THAT(shown(), Each(kGreen));
}

TEST_F(SpriteTest, TintsAndBlendsAndATransparentOneCarriesVisibleChildren) {
  root_->addChild(create<ColorLayer>(kBlue));
  Sprite* opaque = root_->addChild(spriteOf(Image(20, 20, kWhite)));
  // White tinted (200, 100, 0) at about half opacity gives 100 and 50, and lets 127 of the blue
  // through.
  opaque->setColor({200, 100, 0});
  opaque->setOpacity(128);
  Sprite* carrier = root_->addChild(spriteOf(Image(20, 20, kWhite), {50, 0}));
  carrier->setOpacity(0);
  // The child starts at 50 + 50 = 100 and its third block spans 140 to 159, so the pixels at 139
  // and 160 must stay blue. Alpha 64 gives red 64 and leaves blue 191. The parent's opacity of 0
  // is not passed on.
  carrier->addChild(spriteOf(blocks(3, {kTransparent, kTransparent, {255, 0, 0, 64}}), {50, 0}));

  const Image frame = screenshot();
  EXPECT_THAT(colorAt(frame, {10, 10}), IsAbout(Color(100, 50, 127)));
  for (const float x : {60, 139, 160}) EXPECT_EQ(colorAt(frame, {x, 10}), kBlue) << x;
  for (const float x : {140, 159}) EXPECT_THAT(colorAt(frame, {x, 10}), IsAbout(Color(64, 0, 191))) << x;
}

TEST_F(SpriteTest, NeighboursShareADrawCallAndThoseOffScreenCostNone) {
  const auto one = create<Texture>(quarters()), other = create<Texture>(quarters());
  for (int i = 0; i < 50; ++i) {
    // Tints differ within the one draw call, so colour must not split a batch. Nor may the sprites
    // of the other texture in between: at -41 and 40 wide, they end just left of the screen.
    root_->addChild(at({i, i}, create<Sprite>(one)))->setColor({255, 255, i});
    root_->addChild(at({-41, i}, create<Sprite>(other)));
  }
  EXPECT_EQ(drawFrame(), 1);
  // More corners than one call can index.
  for (int i = 0; i < 17000; ++i) root_->addChild(at({-38, 0}, create<Sprite>(one)));
  const Sprite* last = root_->addChild(at({150, 0}, create<Sprite>(one)));
  EXPECT_THAT(quartersIn(screenshot(), last->getBoundingBox()), ElementsAre(kRed, kGreen, kBlue, kWhite));
}

TEST_F(SpriteTest, APictureJustOffScreenIsDecodedAheadAndShowsWhenItScrollsIn) {
  addPicture("near.png", quarters());
  addPicture("far.png", quarters());
  Sprite* near = root_->addChild(at({-60, 0}, create<Sprite>("near.png")));
  Sprite* far = root_->addChild(at({-900, 0}, create<Sprite>("far.png")));
  EXPECT_EQ(drawFrame(), 0);
  // Decoded ahead or not, each picture must show in the first screenshot after it moves in. Hiding
  // it afterwards uncovers the next one at the same place.
  for (Sprite* sprite : {near, far}) {
    sprite->setPosition({100, 100});
    EXPECT_THAT(quartersIn(screenshot(), sprite->getBoundingBox()), ElementsAre(kRed, kGreen, kBlue, kWhite));
    sprite->setVisible(false);
  }
  EXPECT_THAT(takeBadAssets(), testing::IsEmpty());
}

TEST_F(SpriteTest, FineDetailDoesNotShimmerWhenSmallNorBlurWhenLarge) {
  Image stripes(200, 200, kBlack);
  for (int y = 0; y < 200; ++y) {
    // One column in four is white, so the mean is 255 / 4, about 64. At a fifth of the size the
    // stripes repeat every 0.8 pixels, and a shift by part of a pixel would flicker without
    // averaging.
    for (int x = 0; x < 200; x += 4) stripes.at(x, y) = kWhite;
  }
  Sprite* sprite = root_->addChild(spriteOf(stripes));
  sprite->setScale(0.2f);
  for (const float x : {0.f, 0.2f, 0.4f, 0.6f}) {
    sprite->setPositionX(x);
    EXPECT_THAT(colorAt(screenshot(), {20, 20}), IsAbout(Color(64, 64, 64)));
  }
  sprite->setScale(1);
  sprite->setPositionX(0);
  // At scale 1 the picture fills the stage pixel for pixel, so the match must be exact.
  EXPECT_THAT(screenshot().pixels(), ElementsAreArray(stripes.pixels()));
}

TEST_F(SpriteTest, TheCacheSharesTexturesAndDropsOnlyUnusedOnes) {
  for (const char* file : {"used.png", "unused.png"}) addPicture(file, Image(1, 1));
  const auto sprite = create<Sprite>("used.png");
  // The sprite is dropped at once, which leaves the cache as the only holder of this texture.
  makeSprite("unused.png");
  // The files now differ from what is cached, so a width of 1 means a cached texture and 2 a fresh
  // read.
  for (const char* file : {"used.png", "unused.png"}) addPicture(file, Image(2, 2));

  TextureCache& cache = TextureCache::instance();
  EXPECT_EQ(cache.get("unused.png")->size().width, 1);
  cache.removeUnused();
  EXPECT_EQ(cache.get("unused.png")->size().width, 2);
  EXPECT_EQ(cache.get("used.png").get(), sprite->getTexture());
  // Unlike removeUnused, this forgets a texture that is still in use; the next get reads the file
  // again.
  cache.remove("used.png");
  EXPECT_EQ(cache.get("used.png")->size().width, 2);
}

TEST_F(SpriteTest, ANineSliceKeepsItsCorners) {
  addPicture("panel.png", blocks(3, {kRed, kWhite, kGreen, kWhite, kWhite, kWhite, kBlue, kWhite, kRed}));
  // The corners stay 20 by 20. Plain stretching would make them about 66 by 33, and the two points
  // expected white would be blue.
  root_->addChild(at({0, 0}, create<NineSliceSprite>("panel.png")))->setContentSize({200, 100});
  const Image frame = screenshot();
  EXPECT_EQ(colorAt(frame, {18, 81}), kRed);
  EXPECT_EQ(colorAt(frame, {181, 81}), kGreen);
  EXPECT_EQ(colorAt(frame, {18, 18}), kBlue);
  EXPECT_EQ(colorAt(frame, {26, 10}), kWhite);
  EXPECT_EQ(colorAt(frame, {10, 26}), kWhite);
}

TEST_F(SpriteTest, PlaysTrimmedAndTurnedFramesFromPropertyLists) {
  // The left half holds the quarters upright; the right half, turned clockwise.
  addPicture("sheet.png", blocks(4, {kRed, kGreen, kBlue, kRed, kBlue, kWhite, kWhite, kGreen}));
  addPlist("sheet.plist", R"(<key>frames</key><dict>
    <key>upright</key><dict><key>frame</key><string>{{0,0},{40,40}}</string><key>rotated</key><false/></dict>
    <key>turned</key><dict><key>frame</key><string>{{40, 0}, {40, 40}}</string><key>rotated</key><true/>
      <key>sourceSize</key><string>{100,60}</string><key>offset</key><string>{30,-10}</string></dict></dict>)");
  addPlist("moves.plist", R"(
    <key>properties</key><dict><key>spritesheets</key><array><string>sheet.plist</string></array></dict>
    <key>animations</key><dict>
      <key>Plain</key><dict><key>delay</key><real>0.25</real>
        <key>frames</key><array><string>turned</string><string>absent</string></array></dict>
      <key>Timed</key><dict><key>delayPerUnit</key><real>0.5</real><key>frames</key><array>
        <dict><key>spriteframe</key><string>upright</string><key>delayUnits</key><real>2</real></dict>
        <dict><key>spriteframe</key><string>turned</string><key>delayUnits</key><real>1</real></dict>
      </array></dict></dict>)");
  AnimationCache& cache = AnimationCache::instance();
  ASSERT_TRUE(cache.addFile("moves.plist"));
  // The unknown frame is left out and takes no time: one frame of 0.25 s remains.
  EXPECT_EQ(animate(*cache.find("Plain"))->duration(), 0.25);
  Sprite* sprite = root_->addChild(at({0, 0}, create<Sprite>()));
  sprite->runAction(repeatForever(animate(*cache.find("Timed"))));
  // Removing the file also drops the frames of the sheet it brought in, yet the running action
  // goes on with those it holds.
  cache.removeFile("moves.plist");
  EXPECT_FALSE(cache.find("Timed"));
  EXPECT_FALSE(create<Sprite>(SpriteFrameCache::instance().find("upright")));

  // `upright` lasts 2 * 0.5 = 1 s and `turned` 0.5 s. The checks fall at 0.9 s, 1.1 s and 1.6 s,
  // the last one in the second round.
  stage_.wait(0.9f);
  EXPECT_THAT(quartersIn(screenshot(), {{0, 0}, {40, 40}}), ElementsAre(kRed, kGreen, kBlue, kWhite));
  stage_.wait(0.2f);
  EXPECT_THAT(quartersIn(screenshot(), {{60, 0}, {40, 40}}), ElementsAre(kRed, kGreen, kBlue, kWhite));
  EXPECT_EQ(sprite->getContentSize(), (Size{100, 60}));
  stage_.wait(0.5f);
  EXPECT_EQ(sprite->getContentSize(), (Size{40, 40}));
}

}  // namespace
}  // namespace engine
