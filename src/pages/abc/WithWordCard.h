#pragma once

#include <optional>

#include "core/GameManager.h"
#include "pages/abc/ABC_BookPanel.h"
#include "pages/abc/LetterFrame.h"

namespace fennimo {

/// Makes any activity template a game about the sequence's letter and word. After the last round the word
/// card opens, and the template's own ending follows when the card has gone.
template <class Template>
class WithWordCard : public Template {
 public:
  /// False without a current letter or a word for this game.
  bool init() override {
    const GameManager& game = GameManager::sharedInstance();
    if (!game.getCurrentLettera() || !game.getParolaGioco3()) return false;
    letter_ = game.getCurrentLettera()->getLettera();
    idPimbo_ = game.getCurrentLettera()->getIdPimbo();
    word_ = *game.getParolaGioco3();
    return Template::init();
  }

  const std::string& getLetter() const { return letter_; }
  /// The letter's character.
  int getIdPimbo() const { return idPimbo_; }
  const ParolaObj& getWord() const { return *word_; }

 protected:
  void eventGameEnded() override { openBook(); }

 private:
  void openBook() {
    if (book_ && book_->getParent()) return;
    book_ = create<ABC_BookPanel>(*word_);
    if (!book_) return closeBook();
    book_->setClosePanelSelector([this] { closeBook(); });
    this->addChild(book_, ABC_BookPanel::kZOrder);
  }

  void closeBook() {
    // The card also reports when it goes with the whole page, which is no end of the game.
    if (book_ && !this->isRunning()) return;
    Template::eventGameEnded();
  }

  // Copies: the dictionary may be loaded again while the page is on stage.
  std::string letter_;
  int idPimbo_ = 0;
  std::optional<ParolaObj> word_;
  RefPtr<ABC_BookPanel> book_;
};

}  // namespace fennimo
