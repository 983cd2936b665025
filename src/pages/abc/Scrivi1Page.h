#pragma once

#include "pages/abc/LetterTracingPage.h"
#include "templates/LineeSplineBasePage.h"

namespace fennimo {

/// The first game of every letter: the child writes it, while its character flies in to watch.
class Scrivi1Page : public LetterTracingPage<LineeSplineBasePage> {
 public:
  bool init() override;

 protected:
  void eventLevelEnded() override;
};

}  // namespace fennimo
