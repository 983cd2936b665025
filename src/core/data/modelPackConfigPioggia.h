#pragma once

#include <array>
#include <string>
#include <vector>

namespace fennimo {

/// A world's falling-objects game, from "PioggiaData_<world>.xml". The fields are named after its elements:
/// whatever falls is a drop ("goccia"), whatever catches it an umbrella ("ombrello").
struct modelPackConfigPioggia {
  static constexpr int kDrops = 8;

  /// Reads the current world's file.
  modelPackConfigPioggia();

  std::string rube_project;  ///< The physics scene.
  std::string rube_body_ombrello, rube_image_ombrello;
  /// The elements numbered 1 to 8.
  std::array<std::string, kDrops> rube_body_goccia, rube_image_goccia;
  std::string bg_sfondo;
  std::string spr_goccia, spr_goccia2;
  std::string spr_goccia_terra;                  ///< A drop on the ground.
  std::string brum_skel, brum_atlas, brum_skin;  ///< The mascot.
  std::vector<std::string> finalAnimationFiles;  ///< The celebration's pictures.
  int y_rube_size = 0;
  int timer_update = 0;
  int gocce_da_salvare = 0;           ///< How many drops to save.
  float goccia_terra_trig_pos_y = 0;  ///< The height at which a drop has reached the ground.
  float goccia_terra_pos_y = 0;       ///< The height at which it then lies.
  float goccia_anim_scale = 0;
  float ombrello_pos_x = 0, ombrello_pos_y = 0;
  std::string sound_gocciaterra;  ///< A drop hits the ground.
};

}  // namespace fennimo
