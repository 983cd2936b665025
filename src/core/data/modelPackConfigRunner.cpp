/*
 * Reads one world's runner game in the constructor, so there is no separate load to call. Most
 * fields copy the child element of their own name. The coin's colours and the two lane points go
 * through helpers, since each is an element with several values, and the points are converted to
 * window pixels on the way.
 */
#include "core/data/modelPackConfigRunner.h"

#include <fmt/core.h>

#include "core/data/DataFile.h"
#include "engine/scene/Director.h"

namespace fennimo {
namespace {

engine::Color readColor(pugi::xml_node color) {
  // Each channel keeps only its low eight bits, so it lies between 0 and 255: 300 becomes 44, for
  // example.
  return {intOf(color, "r") & 255, intOf(color, "g") & 255, intOf(color, "b") & 255};
}

engine::Vec2 readWindowPoint(pugi::xml_node point) {
  // The conversion uses the window's size at this moment, so the size must be known before a
  // configuration is built, and a later change of it does not reach the stored points.
  return engine::winSize().at(floatOf(point, "x"), floatOf(point, "y"));
}

}  // namespace

modelPackConfigRunner::modelPackConfigRunner() {
  const DataFile file = DataFile::ofWorld("RunnerData");
  const pugi::xml_node data = file.first("data");

  // A missing element reads as false here, so a world without it has no obstacles.
  use_obstacle = data.child("use_obstacle").text().as_bool();
  bg_sfondo1 = childText(data, "bg_sfondo1");
  bg_sfondo2 = childText(data, "bg_sfondo2");
  brum_skel = childText(data, "brum_skel");
  brum_atlas = childText(data, "brum_atlas");
  brum_skin = childText(data, "brum_skin");
  spr_coin = childText(data, "spr_coin");
  coin_scale = childFloat(data, "coin_scale");
  begin_contact_coin_posx = childFloat(data, "begin_contact_coin_posx");
  spr_obstacle = childText(data, "spr_obstacle");
  spr_obstacle_colpito = childText(data, "spr_obstacle_colpito");
  obstacle_scale = childFloat(data, "obstacle_scale");
  n_lastobstacle = childInt(data, "n_lastobstacle");
  spr_traguardo = childText(data, "spr_traguardo");
  traguardo_sup = childFloat(data, "traguardo_sup");
  // These elements count from 0, so the index goes into the name unchanged: color0_coin to
  // color3_coin.
  for (std::size_t i = 0; i < color_coin.size(); ++i)
    color_coin[i] = readColor(data.child(fmt::format("color{}_coin", i).c_str()));
  finalAnimationFiles = splitAtCommas(childText(data, "finalAnimationFiles"));
  n_tot_sfondi = childInt(data, "n_tot_sfondi");
  vel_game = childFloat(data, "vel_game");
  percentage_obstacle = childFloat(data, "percentage_obstacle");
  // Only these two points are converted; the coins' and the finish line's positions below stay as
  // the file gives them.
  pos_lev1 = readWindowPoint(data.child("pos_lev1"));
  pos_lev2 = readWindowPoint(data.child("pos_lev2"));
  coins_start_pos_x = childFloat(data, "coins_start_pos_x");
  coins_end_pos_x = childFloat(data, "coins_end_pos_x");
  coins_distance_x = childFloat(data, "coins_distance_x");
  traguardo_pos_x = childFloat(data, "traguardo_pos_x");
}

}  // namespace fennimo
