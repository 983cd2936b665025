/*
 * Builds XML data files for tests. One function edits a copy of an existing file, replacing
 * elements under its root and handing the result to the stage as a fixture. The other two write a
 * small file with a single key and only return its text; their strings go into the markup
 * unescaped, so they must not hold quotes, `<` or `&`.
 */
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
    // A name that is absent is simply added; one that is present moves to the end of the root.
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

std::string findData(int key, const std::string& background, const std::string& picture,
                     const std::vector<int>& wanted, const std::vector<std::vector<int>>& rounds,
                     engine::Vec2 place) {
  std::string a, b, steps;
  for (const int id : wanted) a += fmt::format(R"(<object id="{0}" file="{1}" cat="{0}"/>)", id, picture);
  for (int round = 1; const auto& ids : rounds) {
    for (const int id : ids)
      b += fmt::format(R"(<object id="{0}" file="{1}" cat="{0}" group="{2}"/>)", id, picture, round);
    // The count rises only here, after the objects have used it: rounds {3, 7} and {5} give groups
    // 1 and 2, with `nslot` 2 and 1.
    steps += fmt::format(R"(<step id="{0}" nslot="{1}" group="{0}" getAll="1"/>)", round++, ids.size());
  }
  return fmt::format(
      R"(<data><key id="{}" img="{}"><objects type="A">{}</objects><objects type="B">{}</objects>)"
      R"(<positions type="B"><position posX="{}" posY="{}"/></positions><steps>{}</steps></key></data>)",
      key, background, a, b, place.x, place.y, steps);
}

}  // namespace fennimo
