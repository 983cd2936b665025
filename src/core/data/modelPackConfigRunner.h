#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace fennimo {

/// A world's runner game, from "RunnerData_<world>.xml". The fields are named after its elements.
struct modelPackConfigRunner {
  /// Reads the current world's file.
  modelPackConfigRunner();

  bool use_obstacle = false;
  std::string bg_sfondo1, bg_sfondo2;
  std::string brum_skel, brum_atlas, brum_skin;  ///< The mascot.
  std::string spr_coin;
  float coin_scale = 0;
  float begin_contact_coin_posx = 0;
  std::string spr_obstacle;
  std::string spr_obstacle_colpito;  ///< An obstacle that was hit.
  float obstacle_scale = 0;
  int n_lastobstacle = 0;
  std::string spr_traguardo;  ///< The finish line.
  float traguardo_sup = 0;
  /// "color0_coin" to "color3_coin": a bitten coin's crumb and its three flecks.
  std::array<engine::Color, 4> color_coin;
  std::vector<std::string> finalAnimationFiles;  ///< The celebration's pictures.
  int n_tot_sfondi = 0;                          ///< The track's length, in background panels.
  float vel_game = 0;                            ///< The running speed.
  float percentage_obstacle = 0;
  engine::Vec2 pos_lev1, pos_lev2;  ///< The runner's place in each lane, in window pixels.
  float coins_start_pos_x = 0, coins_end_pos_x = 0, coins_distance_x = 0;
  float traguardo_pos_x = 0;
};

}  // namespace fennimo
