#include "menus/MenuGame.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "app/SceneTable.h"
#include "core/World.h"
#include "engine/scene/Sprite.h"

namespace fennimo {
namespace {

class BlankGame : public PLOVA_PageLayer {
 public:
  explicit BlankGame(int sceneType) : sceneType(sceneType) {}
  const int sceneType;
};

template <int... kTypes>
std::vector<GameManager::Page> menusAndBlankGames(std::integer_sequence<int, kTypes...>) {
  std::vector<GameManager::Page> pages{
      {static_cast<scenes::SceneTypes>(kTypes), "BlankGame", &typeid(BlankGame),
       []() -> RefPtr<PLOVA_PageLayer> { return create<BlankGame>(kTypes); }}...};
  for (const GameManager::Page& page : sceneTable()) {
    const bool isMenu = std::ranges::count(worlds(), page.type, &World::menu) > 0;
    if (isMenu || page.type == scenes::kHub) pages[page.type] = page;
  }
  return pages;
}

}  // namespace

MenuGame::MenuGame(Size size) : Game({.size = size}) {
  static const auto pages =
      menusAndBlankGames(std::make_integer_sequence<int, scenes::kTasseloSecondBucket + 1>());
  manager.setPages(pages);
}

WorldMenu& MenuGame::openMenu(const std::string& world) {
  manager.setMainPageCreated(true);
  return open<WorldMenu>(world);
}

bool MenuGame::waitForNextPage() { return !staysOnPage() && waitForInput(); }

bool MenuGame::staysOnPage() {
  const RefPtr<Node> first = page();
  return !waitUntil([&] { return !first->isRunning(); }, 2);
}

int MenuGame::launched() const { return page<BlankGame>() ? page<BlankGame>()->sceneType : -1; }

void MenuGame::pull(Vec2 from, float dx) {
  press(from);
  slide(from + Vec2{dx, 0}, 24);
  step(2);
  release();
}

Node* MenuGame::shown(const std::string& picture) const {
  Node* found = nullptr;
  for (Sprite* sprite : findAll<Sprite>(*page())) {
    if (sprite->getFileName() == picture && sprite->isVisible()) found = sprite;
  }
  return found;
}

Rect touchBox(const Node& button) {
  const auto* figure = dynamic_cast<const PLOVA_SkeletonNode*>(&button);
  return figure ? figure->getSkeleton()->getWorldBoundingBox() : button.getWorldBoundingBox();
}

std::string buttonFile(const std::string& keys) { return "<menuButtonsPos>" + keys + "</menuButtonsPos>"; }

std::string buttonAt(int key, int x, int y) {
  return fmt::format(R"(<key id="{}"><xValue>{}</xValue><yValue>{}</yValue></key>)", key, x, y);
}

}  // namespace fennimo
