#pragma once

namespace fennimo {

/// Decides when a menu interrupts play with the promotion popup or a request for a rating.
class PLOVA_PopupManager {
 public:
  /// Games to be opened between two popups, in all and since the app last came to the foreground.
  static constexpr int kGamesInTotal = 8;
  static constexpr int kGamesInSession = 2;

  static PLOVA_PopupManager& sharedInstance();

  /// Counts one opened game.
  void actionEvent();
  /// Shows at most one popup on the running page, if a game was opened since the last call and one is due.
  void chooseAndShowPopup();

 private:
  bool actionHappened_ = false;
};

}  // namespace fennimo
