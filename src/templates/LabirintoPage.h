#pragma once

#include "templates/DragPage.h"
#include "templates/MazeBuilder.h"

namespace fennimo {

/// The maze ("labirinto") template. Each path of a level leads a character to its prize, but every cell on
/// the way is blocked. The child drags the blocks to their targets, and a character walks on whenever its
/// next cell is free. The page puts blocks, targets and characters on stage and answers the hooks.
class LabirintoPage : public DragPage {
 public:
  bool init() override;
  void update(float seconds) override;

  /// The blocks that are left.
  const LabirintoObjects& getObjectsListA() const { return maze_.blocks; }
  /// The targets; each takes any number of blocks.
  const LabirintoObjects& getObjectsListB() const { return maze_.targets; }
  /// The characters ("personaggi"), in the order of their paths.
  std::vector<BruminoObject*> getPersonaggiList() const;
  /// The prizes ("premi"), in the same order.
  const Nodes& getPremiList() const { return maze_.prizes; }

  /// The target on stage that takes `block`, or a copy of it; null if there is none.
  LabirintoObject* targetOf(const Node& block) const;

 protected:
  /// Replaces the level with that of the next step, of which it adds the paths and the prizes to the page.
  /// When no step is left, ends the game and gives false. A step without a level to play is skipped.
  virtual bool nextStep();

  /// A drag of `block` starts.
  virtual void eventAssociationTouchBegan(LabirintoObject* /*block*/) {}
  /// `block` is back in its cell.
  virtual void eventAssociationTouchEnded(LabirintoObject* /*block*/) {}
  /// `block` has reached its target and left the maze.
  virtual void eventAssociationOk(LabirintoObject* /*block*/, LabirintoObject* /*target*/) {}
  /// `block` has been held over a wrong target for half a second.
  virtual void eventAssociationUncorrected(LabirintoObject* /*block*/, LabirintoObject* /*target*/) {}
  /// `character` has reached its prize.
  virtual void eventPercorsoEnded(BruminoObject* /*character*/) {}
  /// All characters have: the next step follows in two seconds.
  virtual void eventLevelEnded();

  void eventShowHint() override;
  void eventGameEnded() override;
  void eventHappyEndingFinished() override;

  /// The key's background, with side pieces on extra-wide screens.
  void loadSfondo() { ActivityPage::loadSfondo(configuration_.img, SidePieces::Yes); }
  /// Adds the blocks to the page, where they pop up one after the other.
  void popUpBlocks();

 private:
  const configLabirintoLivello* takeLevel(int diff);
  void replaceMaze(Maze maze);

  Node* draggableAt(Vec2 world) const override;
  LabirintoObject* draggedBlock() const { return static_cast<LabirintoObject*>(drag_.original()); }
  bool isCopyOn(const LabirintoObject& target) const;
  void startDrag(Node& draggable, const Touch& touch) override;
  void judgeDrag();
  void reachTarget(LabirintoObject& target);
  void releaseDrag() override;

  void checkMaze(Maze::Walker& walker);
  void endRunAnimation(BruminoObject& character, bool atPrize);

  modelPackConfigLabirinto configuration_;
  std::vector<const configLabirintoLivello*> playedLevels_;
  Maze maze_;
  std::size_t arrivals_ = 0;
};

}  // namespace fennimo
