#pragma once

#include "PLOVA/controls/PLOVA_SwipeScroll.h"
#include "menus/MenuPage.h"

namespace fennimo {

class HubSlot;
class IconBar;

/// The hub: a carousel of the worlds. The back key asks before it ends the game.
class mainPageLayer : public MenuPage {
 public:
  mainPageLayer();
  ~mainPageLayer() override;
  bool init() override;
  void onEnter() override;
  void onBtnBackClick() override;

  PLOVA_SwipeScroll& getCarousel() const { return *carousel_; }

 private:
  void addWorlds(float scale);
  void addSettingsButton(float scale);
  void addOtherGamesButton(float scale);
  std::vector<HubSlot*> slots() const;

  void eventSwipeScrollChangedSlot(Node* current);
  void eventSwipeScrollPressedSlot(Node* sender);
  void openWorld(const HubSlot& slot);
  void onDemandResourcesNotified(const std::any& payload);
  /// For the slots of `world`, or with no name for all.
  void refreshButtonStatus(const std::string& world = {});
  void infoButtonPressed();

  RefPtr<PLOVA_SwipeScroll> carousel_;
  RefPtr<IconBar> iconBar_;
  RefPtr<PLOVA_MessageBox> exitBox_;
  Subscription packs_;
};

}  // namespace fennimo
