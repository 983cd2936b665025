#pragma once

namespace fennimo {

/// Decides when a menu interrupts play with the promotion popup or a request for a rating.
class PLOVA_PopupManager {
 public:
  /// Minutes until the rating popup may return: once dismissed, and once the user has rated the app.
  static constexpr int kVoteAgainMinutes = 7 * 24 * 60;
  static constexpr int kVotedMinutes = 28 * 24 * 60;

  static PLOVA_PopupManager& sharedInstance();

  /// Counts one opened game.
  void actionEvent();
  /// Shows at most one popup on the running page, if a game was opened since the last call and one is due.
  void chooseAndShowPopup();
  /// Starts the wait for the next popup, in time and in games, from now. The caller flushes the store.
  static void restartSchedule();

 private:
  bool actionHappened_ = false;
};

}  // namespace fennimo
