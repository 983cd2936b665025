#pragma once

#include <string>

#include "PLOVA/layers/PLOVA_Layer.h"
#include "pages/common/BubbleObject.h"

namespace fennimo {

/// The pictures of a stream of bubbles: `stem` followed by 1 to `count` and ".png". `count` is a power of 2.
struct BubblePictures {
  std::string stem;
  int count = 1;
};

/// Tag of the page's action that makes the stream.
inline constexpr int kBubbleStreamTag = 841;
/// The bubbles' z-order on the page, above the scene and below the celebration.
inline constexpr int kBubbleZ = 71;

/// Has `page` send up a bubble after 1.5 s and another 0.7 s later, and so on for good: two every 2.2 s.
void startBubbleStream(PLOVA_Layer& page, BubblePictures pictures);

/// Sends up one bubble ("bolla") of a random picture from a random point below the window, 4 % to 10 % of the
/// window's width wide. Tapped, it pops. Null when the picture is missing.
BubbleObject* createBolle(PLOVA_Layer& page, const BubblePictures& pictures);

}  // namespace fennimo
