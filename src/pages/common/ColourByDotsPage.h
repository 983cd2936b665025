#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pages/common/ColouringPicture.h"
#include "pages/common/Palette.h"
#include "pages/common/Throw.h"
#include "templates/ActivityPage.h"
#include "templates/WithMascot.h"

namespace fennimo {

class PLOVA_Button;

/// Colouring by dots: the child picks a colour and taps an area, the mascot throws the colour there, and
/// the area takes it only if it is the colour of its dot. Each dot may carry the number of its colour, and
/// the buttons stand for the colours of the palette in order: button n for colour n.
class ColourByDotsPage : public WithMascot<ActivityPage> {
 public:
  /// A colour button: its picture, the picture shown while it is on, and its place in the frame's space.
  struct ColourButton {
    std::string image;
    std::string overlay;
    Vec2 at;
  };

  /// Where things go for one shape of picture. Points are fractions of the background.
  struct Layout {
    Vec2 mascot;
    Vec2 frame;          ///< The buttons' frame.
    float share = 0.9f;  ///< Of the window's height for a tall picture, of its width for a wide one.
    Vec2 picture;        ///< Its middle.
  };

  struct Game {
    /// "games_corvo_img" stands for "games_corvo_img%d.png" and its "dots", "borders" and "final" twins.
    std::string pictures;
    int pictureCount = 6;
    std::string palette;  ///< A palette file, whose first colour is colour 1.
    /// An invisible picture in whose pixels the buttons stand. Without one they stand in the background's.
    std::string frame;
    std::vector<ColourButton> buttons;  ///< Button n picks colour n.
    /// A picture is tall when its height over its width exceeds the window's short side over its long one.
    Layout tall, wide;
    Throw toss;          ///< What flies and bursts; the tint and the scale are the page's.
    bool voices = true;  ///< Whether the number of the colour is spoken on choosing it and on a right throw.
    bool showDots = false;  ///< Whether the dots show over the picture.
    bool labels = true;     ///< Whether the outlines carry the number of each dot's colour.
    bool blinks = true;     ///< Whether the prop in the hand vanishes for a moment at each throw.
    Color tint = kWhite;    ///< Multiplies the dots and the finished picture.
  };

  /// Button n at `places[n - 1]`, its pictures named by `image` and `overlay` with n in place of "{}".
  static std::vector<ColourButton> colourButtons(std::string_view image, std::string_view overlay,
                                                 std::span<const Vec2> places);

  ColouringPicture& getPicture() { return picture_; }
  /// The colour being thrown, from 1; -1 for none.
  int getCurrentColorIndex() const { return currentIndex_; }
  std::optional<Color> getCurrentColor() const;
  const Palette& getPalette() const { return palette_; }
  /// The numbers of the colours that have dots and a button, in the order of the dots.
  const std::vector<int>& getUsedColors() const { return usedColors_; }
  /// The button of colour n is the n-th; null where its picture is missing. Those beyond the palette are
  /// disabled for good.
  const std::vector<PLOVA_Button*>& getColorButtons() const { return buttons_; }
  Sprite* getInHand() const { return inHand_; }

  bool onTouchBegan(const Touch& touch) override;

 protected:
  // For `init`, after `loadSfondo`.

  /// Adds the mascot, at 0.12 of the background's scale but not yet placed, with `prop` in its right hand;
  /// starts it with its arm up.
  void addThrower(RefPtr<BruminoObject> mascot, const std::string& prop);
  /// Adds one of the pictures, the buttons and the numbers, lays them out and chooses a first colour.
  void setup(const Game& game);

  /// Which of the pictures, from 1.
  virtual int pictureNumber(int count) const { return 1 + randomBelow(count); }
  /// The colours to play with, out of the palette file's.
  virtual Palette choosePalette(Palette colours) const { return colours; }
  /// Where a throw starts, in the page's space.
  virtual Vec2 throwOrigin() const { return inHand_->getPosition(); }
  /// The mascot's answer to a throw at an area.
  virtual void answerThrow(bool right);

  void onBtnColorClick(PLOVA_Button& button);
  void eventGameEnded() override;

 private:
  void placeLayout(const Layout& layout, bool tall);
  void addNumbers();
  void addButtons(const std::vector<ColourButton>& buttons);
  /// Colours the areas of the colours that have no button, and takes those colours out of play. Not on a
  /// page without buttons.
  void colourWhatNoButtonPicks();
  void chooseColor(int index);

  Game game_;
  ColouringPicture picture_;
  Palette palette_;
  std::vector<int> usedColors_;
  std::vector<PLOVA_Button*> buttons_;
  RefPtr<Sprite> inHand_ = create<Sprite>();
  RefPtr<Sprite> frame_ = create<Sprite>();
  int currentIndex_ = -1;
};

}  // namespace fennimo
