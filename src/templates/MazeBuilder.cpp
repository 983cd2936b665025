/*
 * Turns a level's data into placed walkers, blocks, targets, prizes and path pieces. `buildMaze`
 * picks `byShape` or `byColour` by the model's mode, and either one fills `maze_` and moves it
 * out, so a `Builder` serves for one level. Both make targets before the blocks that need them,
 * and a shared tag ties the two together. `addPath` then adds all that belongs to one path.
 */
#include "templates/MazeBuilder.h"

#include "core/effects/Mascots.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"

namespace fennimo {
namespace {

using Cell = configLabirintoCasella;
using Path = configLabirintoPercorso;
using Object = configLabirintoOggetto;

// With the share below, the grid spans 0.1 to 0.95 of the width and 0.05 to 0.9 of the height.
constexpr Vec2 kGridOrigin{0.1f, 0.05f};  ///< Fractions of the screen.
constexpr float kGridShare = 0.85f;       ///< Of the screen's width and of its height.
constexpr int kFirstTag = 100;

// These values index the rows and columns of `kPieces`, so the order of both must match.
enum LabDirection { kLeft, kRight, kUp, kDown };

// Meant for neighbouring cells, with rows growing upwards. A diagonal step, or one that stays in
// its cell, counts as rightwards.
LabDirection directionOf(Cell from, Cell to) {
  if (from.r == to.r && to.c < from.c) return kLeft;
  if (from.c == to.c && to.r != from.r) return to.r > from.r ? kUp : kDown;
  return kRight;
}

/// The number of a path piece's picture, by the direction into its cell and the direction out of it.
/// There is none for turning back.
constexpr int kNoPiece = 0;
constexpr int kPieces[4][4] = {
    {6, kNoPiece, 4, 1},  // Leftwards in; out left, right, up, down.
    {kNoPiece, 6, 3, 2},  // Rightwards.
    {2, 1, 5, kNoPiece},  // Upwards.
    {3, 4, kNoPiece, 5},  // Downwards.
};

template <class T>
T takeAtRandom(std::vector<T>& pool) {
  // The pool must not be empty. The item is copied out before the erasure, which would shift
  // others into its place.
  const auto chosen = pool.begin() + randomBelow(static_cast<int>(pool.size()));
  T item = *chosen;
  pool.erase(chosen);
  return item;
}

/// At most `nCat` of the level's categories, in the order of their first objects.
std::vector<int> chooseCategories(const configLabirintoLivello& level) {
  // Objects of categories 3, 1, 3, 2 give the list 3, 1, 2; with `nCat` 2 one of them is dropped
  // at random, and the rest keep their order.
  std::vector<int> categories;
  for (const Object& object : level.oggetti) {
    if (!contains(categories, object.cat)) categories.push_back(object.cat);
  }
  while (std::ssize(categories) > level.nCat) takeAtRandom(categories);
  return categories;
}

class Builder {
 public:
  Builder(const modelPackConfigLabirinto& model, float backgroundScale)
      : model_(model), scale_(backgroundScale * kGridShare) {}

  /// Every object has a target in its cell, and each path is blocked by the objects of one category.
  Maze byShape(const configLabirintoLivello& level) {
    maze_.blockScale = scale_;
    // With `nCat` at 0 or below, categories play no part and any kind may block any path.
    const bool filtered = level.nCat > 0;
    const std::vector<int> categories = filtered ? chooseCategories(level) : std::vector<int>{};

    std::vector<Kind> kinds;
    for (int tag = kFirstTag; const Object& object : level.oggetti) {
      // The tag advances for objects that are then left out too, so the third object has 102
      // whatever becomes of the second.
      const Kind kind{&object, tag++};
      if (filtered && !contains(categories, object.cat)) continue;
      // Only an object whose target was made may supply blocks, so that each block has somewhere
      // to go.
      if (isInGrid({object.r, object.c}) && addTarget(kind)) kinds.push_back(kind);
    }

    for (std::size_t p = 0; p < level.percorsi.size(); ++p) {
      const Path& path = level.percorsi[p];
      if (!isWalkable(path)) continue;
      std::vector<Kind> own = kinds;
      std::erase_if(own, [&](const Kind& kind) {
        // Path number `p` gets category number `p`, counting unwalkable paths too. With two
        // categories, the third path gets no blocks.
        return filtered && (p >= categories.size() || kind.object->cat != categories[p]);
      });
      addPath(path, path.colorPercorso, path.imgPremio, own);
    }
    return std::move(maze_);
  }

  /// Each path draws an object of its own, which gives it its target, its blocks, its colour and its prize.
  Maze byColour(const configLabirintoLivello& level) {
    maze_.blockScale = 0.9f * scale_;
    // A copy, since objects are used up as they are drawn. Once it is empty, the remaining paths
    // are left out.
    std::vector<Object> unused = level.oggetti;
    for (std::size_t p = 0; p < level.percorsi.size() && !unused.empty(); ++p) {
      const Path& path = level.percorsi[p];
      const Object object = takeAtRandom(unused);
      const Kind kind{&object, kFirstTag + static_cast<int>(p)};
      // A target is made only for a walkable path, and a path without its target is skipped, which
      // keeps targets and walkers in the same order. `kind` points to the local `object`, which
      // outlives the call.
      if (isWalkable(path) && addTarget(kind)) addPath(path, object.colorPercorso, object.imgPremio, {kind});
    }
    return std::move(maze_);
  }

 private:
  /// An object of the level, and the tag that its target and its blocks share.
  struct Kind {
    const Object* object;
    int tag;
  };

  bool isInGrid(Cell cell) const {
    return cell.r >= 0 && cell.r < model_.rows && cell.c >= 0 && cell.c < model_.columns;
  }

  bool isWalkable(const Path& path) const {
    // `addPieces` needs the two cells: it takes a step from the first cell and subtracts 2 from
    // the unsigned size.
    return path.caselle.size() >= 2 &&
           std::ranges::all_of(path.caselle, [this](Cell cell) { return isInGrid(cell); });
  }

  Vec2 cellSize() const { return winSize().at(kGridShare / model_.columns, kGridShare / model_.rows); }
  // The half puts the point in the cell's middle: with 10 columns, column 0 lies at 0.1 + 0.5 *
  // 0.085 = 0.1425 of the width.
  Vec2 middleOf(Cell cell) const {
    return winSize().at(kGridOrigin) + Vec2(cell.c + 0.5f, cell.r + 0.5f) * cellSize();
  }

  /// Null without the picture.
  LabirintoObject* addObject(LabirintoObjects& list, const std::string& file, int tag, Cell cell,
                             float scale) {
    const auto object = create<LabirintoObject>(file);
    if (!object) return nullptr;
    object->setTag(tag);
    object->setScale(scale);
    object->setPosition(middleOf(cell));
    // `isBlocked` looks at this position and not at the current one, which changes in a drag.
    object->setFinalPos(middleOf(cell));
    return list.emplace_back(object);
  }

  bool addTarget(const Kind& kind) {
    return addObject(maze_.targets, kind.object->imgB, kind.tag, {kind.object->r, kind.object->c}, scale_);
  }

  void addPath(const Path& path, Color colour, const std::string& prizeFile, const std::vector<Kind>& kinds) {
    addWalker(path);
    addPieces(path, colour);
    if (!kinds.empty()) addBlocks(path, kinds);

    const auto prize = makeSprite(prizeFile);
    prize->setScale(1.25f * scale_);
    prize->setPosition(middleOf(path.caselle.back()));
    maze_.prizes.push_back(prize);
  }

  void addWalker(const Path& path) {
    const Cell start = path.caselle.front();
    const auto character = makeMascot(path.atlas + ".skel", path.atlas + ".atlas", path.skinPersonaggio);
    character->setIdPercorso(path.id);
    character->setScale(0.16f * scale_);
    character->setPosition(middleOf(start));
    // Mirrored as soon as one cell of the path lies to the right of the start.
    character->setMirrored(std::ranges::any_of(path.caselle, [&](Cell cell) { return cell.c > start.c; }));
    character->startFSM();

    std::deque<Vec2> ahead;
    // The start is left out, as the walker already stands there: 4 cells give 3 points.
    for (std::size_t i = 1; i < path.caselle.size(); ++i) ahead.push_back(middleOf(path.caselle[i]));
    maze_.walkers.push_back({character, std::move(ahead)});
  }

  void addPieces(const Path& path, Color colour) {
    const std::vector<Cell>& cells = path.caselle;
    const auto stepFrom = [&](std::size_t i) { return directionOf(cells[i], cells[i + 1]); };
    // For a path one cell right and then one up, the cells get 6 (right, right), 3 (right, up) and
    // 5 (up, up).
    for (std::size_t i = 0; i < cells.size(); ++i) {
      // The two ends run straight.
      const int number = kPieces[stepFrom(i > 0 ? i - 1 : 0)][stepFrom(std::min(i, cells.size() - 2))];
      if (number == kNoPiece) continue;
      const auto piece = create<Sprite>(fmt::format("path_{}_{}.png", path.id, number));
      if (!piece) continue;
      // Width and height are scaled apart, so a piece fills its cell whatever the cell's shape.
      const Vec2 scale = cellSize() / piece->getContentSize().at(1, 1);
      piece->setScale(scale.x, scale.y);
      piece->setPosition(middleOf(cells[i]));
      piece->setColor(colour);
      maze_.pathPieces.push_back(piece);
    }
  }

  /// No kind comes twice before all have come once.
  void addBlocks(const Path& path, const std::vector<Kind>& kinds) {
    std::vector<Kind> candidates;
    // The first and last cells stay free for the walker and the prize.
    for (std::size_t i = 1; i + 1 < path.caselle.size(); ++i) {
      const Cell cell = path.caselle[i];
      // Where paths cross, the block of the path laid first stays and no second one is added.
      if (maze_.isBlocked(middleOf(cell))) continue;
      // Two kinds over three cells: both come once, in random order, then either again. `kinds`
      // must not be empty, which `addPath` checks.
      if (candidates.empty()) candidates = kinds;
      const Kind kind = takeAtRandom(candidates);
      if (auto* block = addObject(maze_.blocks, kind.object->imgA, kind.tag, cell, maze_.blockScale))
        block->setIdPercorso(path.id);
    }
  }

  const modelPackConfigLabirinto& model_;
  const float scale_;
  Maze maze_;
};

}  // namespace

bool Maze::isBlocked(Vec2 cell) const {
  // Exact equality holds because both points come from the same sum in `middleOf`; a point worked
  // out another way might miss by a rounding error.
  return std::ranges::any_of(blocks, [&](const auto& block) { return block->getFinalPos() == cell; });
}

Maze buildMaze(const modelPackConfigLabirinto& model, const configLabirintoLivello& level,
               float backgroundScale) {
  Builder builder(model, backgroundScale);
  return model.mode == modelPackConfigLabirinto::Mode::Forma ? builder.byShape(level)
                                                             : builder.byColour(level);
}

}  // namespace fennimo
