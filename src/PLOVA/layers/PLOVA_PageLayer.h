#pragma once

#include "PLOVA/layers/PLOVA_Layer.h"
#include "engine/base/Notifications.h"

namespace fennimo {

/// The base of every full screen, alone in its scene. It owns the road between screens: the curtain, the
/// back key, and the input that stays off while a page arrives or leaves.
class PLOVA_PageLayer : public PLOVA_Layer {
 public:
  /// Any other number is a very quick flip.
  enum class TransitionTypes {
    Curtain = 0,
    FlipAngular = 2,
    RotoZoom = 3,
    SlideInLeft = 6,
    SlideInRight = 7,
    SlideInBottom = 8,
    SlideInTop = 9,
  };

  bool init() override;
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onKeyReleased(Key key) override;

  /// Leaves for the page of `sceneType`. Only after the curtain can that page open a curtain of its own.
  void runScene(int sceneType, bool curtainOnNextPage = true,
                TransitionTypes transition = TransitionTypes::Curtain);

  /// True from `runScene` on.
  bool isLeaving() const { return leaving_; }

  /// The back button and the back key: to the menu of the current world.
  virtual void onBtnBackClick();
  /// To the hub.
  virtual void onBtnBackSubscriptionClick();

  /// Whether the page enters behind the curtain and opens it.
  bool getEnablePageLayerAnimationOnEnter() const { return enablePageLayerAnimationOnEnter_; }
  void setEnablePageLayerAnimationOnEnter(bool enable) { enablePageLayerAnimationOnEnter_ = enable; }
  /// True leaves it to the page to turn the event dispatcher and its back key on after entering.
  void setManuallyManageKeyBackAndDispatcher(bool manually) {
    manuallyManageKeyBackAndDispatcher_ = manually;
  }

  /// Opens the information panel, a child with the tag `PLOVA_InfoLayer::kTag`.
  void showInfoLayer();
  /// Opens the popup that asks for a rating.
  void showPopupVote();
  /// Opens the popup of the current banner, if that is due and its picture is here.
  bool showPopupPromoBanner();
  /// Opens the sister brand's web site.
  void openQuendorAppSite();

 protected:
  /// Whether opening the page counts towards the next popup. Menus clear it in their constructors.
  bool popupActionOnInit_ = true;

 private:
  void configTransitionScaleAndPosition();
  void openCurtain();
  void closeCurtain();
  void endAnimationOnEnter();
  void endAnimationOnExit();
  void handOverInput();
  void updatePromotion();
  void voteAppOnStore();
  void closePopupVote();

  RefPtr<Node> curtain_;
  Vec2 curtainUpPosition_;
  Vec2 curtainDownPosition_;
  int nextSceneType_ = 0;
  bool leaving_ = false;
  bool enablePageLayerAnimationOnEnter_ = true;
  bool manuallyManageKeyBackAndDispatcher_ = false;
  Subscription background_;
  Subscription foreground_;
};

}  // namespace fennimo
