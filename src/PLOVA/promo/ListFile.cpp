/*
 * Parses a list file from memory and drops the partial tree that pugixml can leave after an error.
 */
#include "PLOVA/promo/ListFile.h"

#include "engine/io/Files.h"

namespace fennimo {

bool loadListFile(pugi::xml_document& document, const std::string& name) {
  const auto bytes = engine::Files::read(name);
  if (bytes && document.load_buffer(bytes->data(), bytes->size())) return true;
  document.reset();
  return false;
}

}  // namespace fennimo
