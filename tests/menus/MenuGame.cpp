/*
 * Runs the real menus with a blank page for each game, so that a test can see what a tap launches
 * without playing it. The constructor hands GameManager a page table in which only the hub and the
 * worlds' menus are real. Waiting for a page change rests on staysOnPage(), and the free functions
 * find a menu's buttons, test whether they can be hit and drag them into view.
 */
#include "menus/MenuGame.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "app/SceneTable.h"
#include "core/World.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

namespace fennimo {
namespace {

// Keeps the type it was made for, which launched() reads back.
class BlankGame : public PLOVA_PageLayer {
 public:
  explicit BlankGame(int sceneType) : sceneType(sceneType) {}
  const int sceneType;
};

// Fills the table with blank games from type 0 up without a gap, so that a page's index is its
// type and the real pages can be put over them by type. Each lambda has its own number built in
// and captures nothing.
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

// If the page stays, the answer is false at once, without a wait for input on the old page.
bool MenuGame::waitForNextPage() { return !staysOnPage() && waitForInput(); }

// The reference keeps the old page alive once another has replaced it, so that it can still be
// asked. A true answer costs the full two seconds of game time.
bool MenuGame::staysOnPage() {
  const RefPtr<Node> first = page();
  return !waitUntil([&] { return !first->isRunning(); }, 2);
}

int MenuGame::launched() const { return page<BlankGame>() ? page<BlankGame>()->sceneType : -1; }

// The member hides the free function of the same name, so the call has to be qualified.
void MenuGame::pull(Vec2 from, float dx) { fennimo::pull(*this, from, dx); }

Node* MenuGame::shown(const std::string& picture) const {
  Node* found = nullptr;
  for (Sprite* sprite : findAll<Sprite>(*page())) {
    if (sprite->getFileName() == picture && sprite->isVisible()) found = sprite;
  }
  return found;
}

// A skeleton is measured by its figure as currently posed, other nodes by their own box.
Rect touchBox(const Node& button) {
  const auto* figure = dynamic_cast<const PLOVA_SkeletonNode*>(&button);
  return figure ? figure->getSkeleton()->getWorldBoundingBox() : button.getWorldBoundingBox();
}

void pull(Stage& stage, Vec2 from, float dx) {
  stage.press(from);
  stage.slide(from + Vec2{dx, 0}, 24);
  stage.step(2);
  stage.release();
}

std::vector<Node*> controlsOf(WorldMenu& menu) {
  std::vector<Node*> controls(menu.getMascots().begin(), menu.getMascots().end());
  for (auto* object : findAll<PLOVA_TouchObject>(menu)) {
    if (object->isVisible() && !dynamic_cast<PLOVA_SwipeScroll*>(object->getParent()))
      controls.push_back(object);
  }
  return controls;
}

std::map<int, Node*> buttonsOf(WorldMenu& menu) {
  std::map<int, Node*> buttons;
  for (Node* control : controlsOf(menu)) {
    // emplace() keeps the first entry of a key. Mascots lead the list, so a mascot wins over
    // another control with its tag.
    if (control->getTag() > 0) buttons.emplace(control->getTag(), control);
  }
  return buttons;
}

bool isInView(const Node& button) {
  const Rect box = touchBox(button), window{{0, 0}, winSize()};
  // Leaves out 5 percent at each side: a button 100 wide may stick out by 5 pixels.
  return window.contains(box.middle() - box.size.at(0.45f, 0.45f)) &&
         window.contains(box.middle() + box.size.at(0.45f, 0.45f));
}

bool isClear(WorldMenu& menu, const Node& button) {
  return std::ranges::none_of(controlsOf(menu), [&](const Node* other) {
    // Controls with the same tag do not count, which also leaves out the button itself.
    return other->getTag() != button.getTag() && touchBox(*other).contains(touchBox(button).middle());
  });
}

void dragIntoView(Stage& stage, const Node& button) {
  const Size screen = winSize();
  for (int drags = 0; drags < 12 && !isInView(button); ++drags) {
    // One drag covers at most 45 percent of the width, so the finger stays inside the window. At
    // 1280, a button at 2000 comes to 1424 and then to 848. After twelve drags the loop gives up,
    // so the caller has to check the result.
    const float way = screen.width / 2 - touchBox(button).middle().x;
    pull(stage, screen.at(0.5f, 0.97f), std::clamp(way, -0.45f * screen.width, 0.45f * screen.width));
    stage.wait(1);  // For the spring at the map's ends.
  }
}

std::string buttonFile(const std::string& keys) { return "<menuButtonsPos>" + keys + "</menuButtonsPos>"; }

std::string buttonAt(int key, int x, int y) {
  return fmt::format(R"(<key id="{}"><xValue>{}</xValue><yValue>{}</yValue></key>)", key, x, y);
}

}  // namespace fennimo
