#include "support/DataFields.h"

#include <fmt/core.h>
#include <pugixml.hpp>
#include <sstream>

#include "engine/io/Files.h"

namespace fennimo {

void changeDataFields(engine::Stage& stage, const std::string& file, const DataFields& fields) {
  pugi::xml_document document;
  document.load_string(engine::Files::read(file).value().c_str());
  pugi::xml_node root = document.document_element();
  for (const auto& [name, text] : fields) {
    root.remove_child(name.c_str());
    root.append_child(name.c_str()).text() = text.c_str();
  }
  std::ostringstream changed;
  document.save(changed);
  stage.addFixture(file, changed.str());
}

std::string counterData(int key, const std::string& background, const std::map<int, std::string>& counters) {
  std::string steps;
  for (const auto& [id, counter] : counters)
    steps += fmt::format(R"(<step id="{}" counter="{}"/>)", id, counter);
  return fmt::format(R"(<data><key id="{}" img="{}"><steps>{}</steps></key></data>)", key, background, steps);
}

}  // namespace fennimo
