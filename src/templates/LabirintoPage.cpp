/*
 * Runs a maze level from its building to the last prize. `nextStep` picks a level and
 * `replaceMaze` swaps it in; from then on `update` judges the current drag and sends waiting
 * characters on, cell by cell. Dragging, hints and walking share `maze_`, which a delivered block
 * leaves, and `arrivals_` counts the characters at their prizes until the level is over. The
 * background must be loaded before the first `nextStep`, which reads its scale.
 */
#include "templates/LabirintoPage.h"

#include "PLOVA/host/StoreKeys.h"
#include "core/GameManager.h"

namespace fennimo {
namespace {

constexpr float kSecondsPerCell = 0.8f;

/// True the first time that it is ever asked about the current game key.
bool takeFirstRun() {
  const std::string name = keys::kGameFirstRunPrefix + std::to_string(GameManager::sharedInstance().getKey());
  const StoreKey<bool> firstRun{name, true};
  if (!store().get(firstRun)) return false;
  store().set(firstRun, false);
  store().flush();
  return true;
}

}  // namespace

bool LabirintoPage::init() {
  if (!DragPage::init()) return false;
  configuration_.loadConfiguration(GameManager::sharedInstance().getKey());
  return true;
}

// The drag comes first, so a block delivered in this frame has left the maze before the walkers
// look. Nothing called from the loop may run `replaceMaze` directly, as that would replace the
// walkers while they are being visited.
void LabirintoPage::update(float) {
  if (drag_.isActive()) judgeDrag();
  for (Maze::Walker& walker : maze_.walkers) checkMaze(walker);
}

// Levels.

bool LabirintoPage::nextStep() {
  while (const configLabirintoStep* step = findStep(configuration_.steps, ++nstep_)) {
    // The flag is asked before `diff`, so the first step looked at uses it up whatever its `diff`
    // is. With steps of `diff` 0, 1 and 2, a key's first run can play all three, while later runs
    // begin with 1.
    if (!takeFirstRun() && step->diff == 0) continue;
    const configLabirintoLivello* level = takeLevel(step->diff);
    if (!level) continue;
    Maze maze = buildMaze(configuration_, *level, getSfondo()->getScale());
    // A level ends by counting arrivals, so one without walkers would never finish.
    if (maze.walkers.empty()) continue;
    replaceMaze(std::move(maze));
    return true;
  }
  eventGameEnded();
  return false;
}

// Picks at random among the levels of this `diff` that the page has not taken yet, and gives null
// once they run out. The remembered pointers lead into `configuration_.levels`, so that list must
// not change after the first step.
const configLabirintoLivello* LabirintoPage::takeLevel(int diff) {
  std::vector<const configLabirintoLivello*> candidates;
  for (const configLabirintoLivello& level : configuration_.levels) {
    if (level.diff == diff && std::ranges::count(playedLevels_, &level) == 0) candidates.push_back(&level);
  }
  return candidates.empty() ? nullptr : playedLevels_.emplace_back(randomOf(candidates));
}

void LabirintoPage::replaceMaze(Maze maze) {
  const auto removeAll = [](const auto& nodes) {
    for (const auto& node : nodes) node->removeFromParent();
  };
  removeAll(maze_.blocks);
  removeAll(maze_.targets);
  removeAll(getPersonaggiList());
  removeAll(maze_.prizes);
  removeAll(maze_.pathPieces);

  maze_ = std::move(maze);
  arrivals_ = 0;
  for (const auto& piece : maze_.pathPieces) addChild(piece);
  for (const auto& prize : maze_.prizes) addChild(prize);
}

void LabirintoPage::popUpBlocks() {
  for (int i = 0; const auto& block : maze_.blocks) {
    block->setScale(0.001f * maze_.blockScale);
    addChild(block);
    // Block 0 starts to grow after 0.8 s, block 2 after 0.8 + 0.15 * 2 = 1.1 s.
    block->runAction(sequence(delay(0.8f + 0.15f * i++), call(playSoundMainButton),
                              elasticOut(scaleTo(1.f, maze_.blockScale), 0.5f)));
  }
}

void LabirintoPage::eventShowHint() {
  // A block that is still popping up has an action running and is passed over. The pulse lasts 0.8
  // s, runs three times and ends at the normal scale.
  const auto resting = std::ranges::find(maze_.blocks, 0, &Node::getNumberOfRunningActions);
  if (resting == maze_.blocks.end()) return;
  const float scale = maze_.blockScale;
  (*resting)->runAction(
      repeat(sequence(scaleTo(0.2f, 1.1f * scale), scaleTo(0.4f, 0.9f * scale), scaleTo(0.2f, scale)), 3),
      kHintTag);
}

void LabirintoPage::eventLevelEnded() {
  runAfter(2, [this] { nextStep(); });
}

void LabirintoPage::eventGameEnded() {
  for (BruminoObject* character : getPersonaggiList()) startDancing(*character);
  ActivityPage::eventGameEnded();
}

void LabirintoPage::eventHappyEndingFinished() {
  ActivityPage::eventHappyEndingFinished();
  for (BruminoObject* character : getPersonaggiList()) character->handleInput(INPUT_DANCE3);
}

// Dragging.

Node* LabirintoPage::draggableAt(Vec2 world) const {
  for (const auto& block : maze_.blocks) {
    if (block->getParent() && block->containsWorldPoint(world)) return block;
  }
  return nullptr;
}

LabirintoObject* LabirintoPage::targetOf(const Node& block) const {
  for (const auto& target : maze_.targets) {
    if (target->getParent() && target->getTag() == block.getTag()) return target;
  }
  return nullptr;
}

bool LabirintoPage::isCopyOn(const LabirintoObject& target) const {
  return target.getParent() && isInFinalPosition(target.worldPosition());
}

void LabirintoPage::startDrag(Node& draggable, const Touch& touch) {
  auto& block = static_cast<LabirintoObject&>(draggable);
  const DragCopy::Look look{.picture = block.getFileName(), .scale = 0.85f * getSfondo()->getScale(), .z = 0};
  if (!drag_.lift(*this, block, look, touch)) return;
  stopHint(&block);
  // A hint cut short may have left the block larger or smaller than its normal scale.
  block.setScale(maze_.blockScale);
  block.setVisible(false);
  eventAssociationTouchBegan(&block);
}

void LabirintoPage::judgeDrag() {
  LabirintoObject* block = draggedBlock();
  // The right target is tested before the others, so a copy that touches both is not judged a
  // mistake.
  if (LabirintoObject* target = targetOf(*block); target && isCopyOn(*target)) return reachTarget(*target);
  // A copy that was waiting on a target that has moved away has no finger left to carry it.
  if (isCopyAdrift()) return releaseDrag();

  const auto wrong = std::ranges::find_if(maze_.targets, [&](const auto& t) { return isCopyOn(*t); });
  if (drag_.hover(wrong != maze_.targets.end())) eventAssociationUncorrected(block, *wrong);
}

void LabirintoPage::reachTarget(LabirintoObject& target) {
  if (!admitCopy(target.worldPosition())) return;
  LabirintoObject* block = draggedBlock();
  Node* copy = drag_.detach();
  copy->setCascadeOpacityEnabled(true);
  copy->runAction(
      sequence(moveTo(0.1f, convertToNodeSpace(target.worldPosition())), fadeOut(0.4f), removeSelf()));
  block->removeFromParent();
  std::erase_if(maze_.blocks, [&](const auto& other) { return other.get() == block; });
  eventAssociationOk(block, &target);
  startHint();
}

void LabirintoPage::releaseDrag() {
  // The block is captured now, because the drag may no longer hold it when the landing is
  // reported.
  sendObjectHome({.onLanded = [this, block = draggedBlock()] { eventAssociationTouchEnded(block); }});
}

// Walking.

std::vector<BruminoObject*> LabirintoPage::getPersonaggiList() const {
  std::vector<BruminoObject*> characters;
  for (const Maze::Walker& walker : maze_.walkers) characters.push_back(walker.character);
  return characters;
}

void LabirintoPage::checkMaze(Maze::Walker& walker) {
  BruminoObject& character = *walker.character;
  if (character.getWalking() || walker.cellsAhead.empty()) return;
  const Vec2 cell = walker.cellsAhead.front();
  if (maze_.isBlocked(cell)) return;
  // Taken off before the walk starts, so that `last` below is true just for the final cell: with
  // two cells left, the first walk gives false and the second true.
  walker.cellsAhead.pop_front();

  character.setRandomIdleEnabled(false);
  character.startWalking();
  if (cell.x != character.getPositionX()) character.setMirrored(cell.x > character.getPositionX());
  const auto arrive = [this, &character, last = walker.cellsAhead.empty()] {
    endRunAnimation(character, last);
  };
  character.runAction(sequence(moveTo(kSecondsPerCell, cell), call(arrive)));
}

void LabirintoPage::endRunAnimation(BruminoObject& character, bool atPrize) {
  character.stopWalking();
  character.setRandomIdleEnabled(true);
  if (!atPrize) return;
  eventPercorsoEnded(&character);
  // A walker gets here once per level, as it has no cells left afterwards. With two walkers, the
  // second arrival makes 2 == 2 and ends the level.
  if (++arrivals_ == maze_.walkers.size()) eventLevelEnded();
}

}  // namespace fennimo
