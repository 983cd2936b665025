#pragma once

#include <vector>

#include "pages/common/ColouringPicture.h"
#include "pages/paint/PaintingPage.h"
#include "pages/paint/SwatchStrip.h"

namespace fennimo {

struct BucketData;

/// Choose a colour and tap an area to fill it: freely or, after the magic button, guided by the dots. In
/// pixel mode the picture is made of squares, and rubbing with a colour uncovers those that have it.
class BucketPage : public PaintingPage {
 public:
  /// A square that is still to be rubbed in, under the veil that greys it while another colour is chosen.
  struct Square {
    RefPtr<Sprite> coloured;
    RefPtr<Sprite> grey;
  };

  bool init() override;
  /// Without a picture or colours there is nothing to play: the game ends, and the menu comes back.
  void onEnter() override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override { touchPoint_ = touch.location; }
  void onTouchEnded(const Touch&) override { rubbing_ = false; }
  void onTouchCancelled(const Touch&) override { rubbing_ = false; }
  void update(float) override;

  bool isPixelMode() const { return pixelMode_; }
  bool isGuided() const { return guided_; }
  ColouringPicture& getPicture() { return picture_; }
  const std::vector<Square>& getSquares() const { return squares_; }
  /// The strip in use.
  SwatchStrip& getStrip() const { return guided_ ? *guidedStrip_ : *freeStrip_; }
  std::optional<Color> getCurrentColor() const { return getStrip().getChosenColor(); }

 private:
  Image getScreenshot() override { return picture_.snapshot(); }
  void messageBox_Erase() override;
  void btnMagicPressed() override;

  Rect addButtons();
  /// False when the picture is unusable.
  bool addPicture(const BucketData& data, const Rect& room);
  void addSquares(float rotation);
  void addStrips(const Palette& palette);
  void greyOtherSquares(Color chosen);
  void showMagicButtonState();
  void fillAt(Vec2 point, Color color);
  void playRubSound();
  void showWinPanel();

  ColouringPicture picture_;
  std::vector<Square> squares_;
  RefPtr<SwatchStrip> freeStrip_;
  RefPtr<SwatchStrip> guidedStrip_;
  Vec2 touchPoint_;
  double quietUntil_ = 0;  ///< By the clock: a rubbed square makes no sound before then.
  bool pixelMode_ = false;
  bool guided_ = false;
  bool canBePlayed_ = false;  ///< With a picture and colours to choose.
  bool rubbing_ = false;
};

}  // namespace fennimo
