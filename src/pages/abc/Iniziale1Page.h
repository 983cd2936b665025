#pragma once

#include <string>
#include <vector>

#include "pages/abc/WithWordCard.h"
#include "pages/common/TracingFrame.h"
#include "templates/LineeRetteBasePage.h"

namespace fennimo {

/// The initial ("iniziale") dot to dot: every dot carries the sequence's letter, and joining them reveals
/// the picture of the word that begins with it. The word card follows.
class Iniziale1Page : public WithWordCard<TracingFrame<LineeRetteBasePage>> {
 public:
  bool init() override;

  /// The id of the first of `paths` whose prize is the picture of the word `key`, "obj_" + key + ".png" in
  /// any case; -1 when there is none.
  static int percorsoOfWord(const std::vector<configLineePercorso>& paths, const std::string& key);

  /// The round's dots ("pallini"), children of the page, each with the letter on it.
  const std::vector<RefPtr<Sprite>>& getDots() const { return dots_; }

 protected:
  bool nextStep() override;
  void eventPointAttached() override;
  void eventLevelEnded() override;

 private:
  void addDots();

  std::vector<RefPtr<Sprite>> dots_;
};

}  // namespace fennimo
