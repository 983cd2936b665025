#pragma once

#include "core/data/modelPackConfigCounter.h"
#include "templates/ActivityPage.h"

namespace fennimo {

/// The counting template. Each round of the key's counter data gives a range of numbers; the scenery, the
/// touches and what is counted are the page's.
class CounterPage : public ActivityPage {
 public:
  bool init() override;

  /// The round's range as the data gives it: -1 stands for a missing end.
  int getCounterFrom() const { return counterFrom_; }
  int getCounterTo() const { return counterTo_; }

 protected:
  /// Takes the next round's range. When there is none, ends the game and gives false.
  virtual bool nextStep();

  /// A random number of the round's range, held to what the page can show. A range whose end is below its
  /// start means its start.
  int drawTarget(int lowest, int highest) const;
  /// The same for a round of the key's data that need not be the current one.
  static int drawTarget(const configCounterStep& step, int lowest, int highest);

  /// The key's background, without side pieces.
  void loadSfondo() { ActivityPage::loadSfondo(configuration_.img); }
  const modelPackConfigCounter& getConfiguration() const { return configuration_; }

 private:
  modelPackConfigCounter configuration_;
  int counterFrom_ = 0;
  int counterTo_ = 0;
};

}  // namespace fennimo
