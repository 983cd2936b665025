#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "PLOVA/host/AppSettings.h"
#include "PLOVA/host/Localization.h"
#include "PLOVA/host/StoreKeys.h"
#include "PLOVA/promo/PLOVA_AdvManager.h"
#include "support/Game.h"
#include "support/WebService.h"

namespace fennimo {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// A page with nothing on it, which counts as a game or as a menu.
class BlankPage : public PLOVA_PageLayer {
 public:
  explicit BlankPage(bool isGame);
};

/// The text of a list's "check": a version, or anything else that a service may send there.
struct Check {
  Check(int version) : text(std::to_string(version)) {}
  Check(const char* text) : text(text) {}
  std::string text;
};

/// The game with the maker's services on the loopback interface, and a grown-up to pass the gate.
class PromoGame : public Game {
 public:
  explicit PromoGame(Size size = {1280, 720});

  WebService service;
  PLOVA_AdvManager& lists = PLOVA_AdvManager::sharedInstance();

  BlankPage& showPage(bool isGame = false);
  void setOnline(bool online) { host.returns("startGetConnectionStatus", online ? 1 : 0); }

  /// Serves a picture of one colour at `path` and gives its address.
  std::string servePicture(const std::string& path, int width = 64, int height = 64,
                           Color color = {200, 0, 0});
  // Each serves a list of `version` that holds the given elements.
  void serveAdverts(const Check& version, const std::string& items);
  void serveBanners(const Check& version, const std::string& items);
  void serveStore(const Check& version, const std::string& banners, const std::string& sections);
  void serveConfig(const std::string& elements);

  /// Sends the four requests, as the launch does.
  void request();
  /// Waits for their answers and pictures.
  void waitForLists();
  /// Both of the above.
  void fetch();
  /// Steps the game until `done`, which depends on other threads; fails the test if that takes too long.
  void waitFor(const std::function<bool()>& done);

  /// The one `T` on stage, or null.
  template <class T>
  T* find() const {
    const auto found = findAll<T>(*page());
    return found.empty() ? nullptr : found.front();
  }
  /// The touch object on stage that was made from `picture`.
  Node& control(const std::string& picture) const;
  /// The texts of the labels under `root`.
  static std::vector<std::string> texts(Node& root);
  /// Whether a message box shows the localised text of `key`.
  bool showsMessage(const std::string& key) const;
  bool isGateOpen() const;
  /// Answers the parental gate, which must be open, and waits until it has gone.
  void passGate();
};

std::string element(const std::string& name, const std::string& content);
/// A list's item, whose link is "market://" and its name.
std::string advertItem(const std::string& name, const std::string& picture);
std::string bannerItem(const std::string& name, const std::string& picture, const std::string& more = {});
std::string storeBanner(const std::string& name, const std::string& picture, const std::string& more = {});
std::string storeIcon(const std::string& name, const std::string& picture, const std::string& more = {});
std::string storeSection(const std::string& title, const std::string& icons);

/// The names of the files in the writable folder and around it, apart from the key-value store's.
std::vector<std::string> writtenFiles();

}  // namespace fennimo
