#pragma once

#include "templates/EsploraPage.h"

namespace fennimo {

/// The oviraptor flies over its valley to the nest that holds as many eggs as its balloon shows.
class GamesOviraptorPage : public EsploraPage {
 public:
  bool init() override;

 protected:
  /// The nest's eggs scatter, and the oviraptor is glad.
  void eventGroupCatched(EsploraGroup* group) override;
  void startHappynessAnimation();
};

}  // namespace fennimo
