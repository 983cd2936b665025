/*
 * Reads one world's falling-objects game in the constructor, so an instance is filled as soon as
 * it exists. Apart from two kinds of value, each field takes the child element of its own name:
 * the drops' bodies and images come from numbered elements, and the celebration's pictures from
 * one text split at commas.
 */
#include "core/data/modelPackConfigPioggia.h"

#include <fmt/core.h>

#include "core/data/DataFile.h"

namespace fennimo {

modelPackConfigPioggia::modelPackConfigPioggia() {
  const DataFile file = DataFile::ofWorld("PioggiaData");
  const pugi::xml_node data = file.first("data");

  rube_project = childText(data, "rube_project");
  rube_body_ombrello = childText(data, "rube_body_ombrello");
  rube_image_ombrello = childText(data, "rube_image_ombrello");
  // The elements count from 1 and the arrays from 0, so rube_body_goccia1 lands in slot 0 and
  // rube_body_goccia8 in slot 7. Body and image of one drop share an index.
  for (int i = 0; i < kDrops; ++i) {
    rube_body_goccia[i] = childText(data, fmt::format("rube_body_goccia{}", i + 1).c_str());
    rube_image_goccia[i] = childText(data, fmt::format("rube_image_goccia{}", i + 1).c_str());
  }
  bg_sfondo = childText(data, "bg_sfondo");
  spr_goccia = childText(data, "spr_goccia");
  spr_goccia2 = childText(data, "spr_goccia2");
  spr_goccia_terra = childText(data, "spr_goccia_terra");
  brum_skel = childText(data, "brum_skel");
  brum_atlas = childText(data, "brum_atlas");
  brum_skin = childText(data, "brum_skin");
  finalAnimationFiles = splitAtCommas(childText(data, "finalAnimationFiles"));
  y_rube_size = childInt(data, "y_rube_size");
  timer_update = childInt(data, "timer_update");
  gocce_da_salvare = childInt(data, "gocce_da_salvare");
  goccia_terra_trig_pos_y = childFloat(data, "goccia_terra_trig_pos_y");
  goccia_terra_pos_y = childFloat(data, "goccia_terra_pos_y");
  goccia_anim_scale = childFloat(data, "goccia_anim_scale");
  ombrello_pos_x = childFloat(data, "ombrello_pos_x");
  ombrello_pos_y = childFloat(data, "ombrello_pos_y");
  sound_gocciaterra = childText(data, "sound_gocciaterra");
}

}  // namespace fennimo
