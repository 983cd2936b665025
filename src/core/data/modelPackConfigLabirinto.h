#pragma once

#include <string>
#include <vector>

#include "core/data/Steps.h"
#include "engine/base/Color.h"

namespace fennimo {

struct configLabirintoStep {
  int id = 0;
  int diff = 0;  ///< The difficulty of the level to play; 0 is for a child's very first round.
};

/// A cell. Row 0 is the bottom.
struct configLabirintoCasella {
  int r = 0;
  int c = 0;
};

/// A path and the character who walks it.
struct configLabirintoPercorso {
  int id = 0;
  std::string atlas;  ///< The character's skeleton files, without extension.
  std::string skinPersonaggio;
  engine::Color colorPercorso = engine::kWhite;
  std::string imgPremio;                        ///< The prize at its end.
  std::vector<configLabirintoCasella> caselle;  ///< In walking order.
};

/// A block to drag (`imgA`) and the target (`imgB`) in the cell where it belongs.
struct configLabirintoOggetto {
  std::string imgA;
  std::string imgB;
  engine::Color colorPercorso = engine::kWhite;
  std::string imgPremio;
  int c = 0;
  int r = 0;
  int cat = 0;
};

/// A level.
struct configLabirintoLivello {
  int id = 0;
  int diff = 0;
  int nCat = 0;  ///< How many of the objects' categories are played; 0 for all.
  std::vector<configLabirintoPercorso> percorsi;
  std::vector<configLabirintoOggetto> oggetti;
};

/// A maze game, from "LabirintoData_<world>.xml".
struct modelPackConfigLabirinto {
  /// Blocks are matched by shape or by colour.
  enum class Mode { Forma, Colore };

  std::string img;  ///< The background.
  Mode mode = Mode::Colore;
  int columns = 0;
  int rows = 0;
  std::vector<configLabirintoLivello> levels;
  std::vector<configLabirintoStep> steps;

  /// Replaces everything with the current world's game of `key`.
  void loadConfiguration(int key);
};

}  // namespace fennimo
