#pragma once

#include <gmock/gmock.h>

#include <cstring>

#include "PLOVA/controls/PLOVA_Button.h"
#include "PLOVA/layers/PLOVA_MessageBox.h"
#include "players/PaintPlayer.h"
#include "support/Screenshot.h"

namespace fennimo {

// Two colours of the sample pack's palettes. The first is chosen at the start.
inline constexpr Color kRedPaint{0xEF, 0x44, 0x44}, kYellowPaint{0xFF, 0xD5, 0x31};

/// What the window shows at a point.
inline Color seenAt(Vec2 point) { return colorAt(screenshot(), point); }

/// Taps the button with this picture on the open message box, and waits for the box to go.
inline void answer(Game& game, const std::string& button) {
  game.wait(1.2f);
  const auto buttons = findAll<PLOVA_Button>(*game.page());
  const auto found = std::ranges::find(buttons, button, &PLOVA_Button::getfilename);
  ASSERT_NE(found, buttons.end());
  game.tap(**found);
  game.wait(1);
}

/// Taps the save button and gives what reaches the gallery; an empty image if nothing does.
inline Image saveToGallery(Game& game, PaintingPage& page) {
  Image saved;
  game.host.on("takeScreenshot", [&](const HostCall& call) {
    const Bytes& bytes = std::get<Bytes>(call.arguments.at(0));
    saved = Image(std::get<int>(call.arguments.at(1)), std::get<int>(call.arguments.at(2)));
    EXPECT_EQ(bytes.size(), saved.pixels().size_bytes());
    std::memcpy(static_cast<void*>(saved.pixels().data()), bytes.data(), saved.pixels().size_bytes());
    return call.resultType;
  });
  tapSideButton(game, page, PaintingPage::kSaveButton);
  game.wait(9);
  game.host.returns("takeScreenshot", {});
  return saved;
}

}  // namespace fennimo
