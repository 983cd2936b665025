#pragma once

#include <optional>

#include "PLOVA/controls/PLOVA_MenuButtonPosObj.h"
#include "PLOVA/controls/PLOVA_SkeletonNode.h"
#include "PLOVA/controls/PLOVA_TouchObject.h"
#include "core/SceneTypes.h"

namespace fennimo {

/// Who stands on a slot of the hub, and where the slot leads.
struct HubWorld {
  const char* skeleton;  ///< The skeleton's and the atlas's file, without extension.
  const char* skin;
  scenes::SceneTypes menu;
  std::optional<int> card;  ///< For a menu that several slots share: the part of it to show.
};

/// A world in the hub's carousel: its picture, its character, its title, and a mark that tells whether it is
/// ready to play.
class HubSlot : public PLOVA_TouchObject {
 public:
  enum class Status { Ready, Missing, Downloading };

  HubSlot(PLOVA_MenuButtonPosObj record, const HubWorld& world);
  bool init() override;

  const PLOVA_MenuButtonPosObj& getRecord() const { return record_; }
  const HubWorld& getWorld() const { return world_; }
  Status getStatus() const { return status_; }

  /// Asks the host whether the world's files are here.
  void refreshButtonStatus();
  /// Has the host fetch them.
  void startDownload();
  /// Until the world is ready only the download button takes taps.
  void setSelectorDownload(Handler handler);

  /// The character makes its entrance, with sounds, and then goes on playing.
  void greet();
  /// The character just breathes.
  void rest();

 private:
  void addMarks();
  void setStatus(Status status);

  PLOVA_MenuButtonPosObj record_;
  HubWorld world_;
  Status status_ = Status::Missing;
  RefPtr<skeleton::AnimationNode> character_;
  RefPtr<Node> playMark_;
  RefPtr<PLOVA_TouchObject> downloadButton_;
  RefPtr<Node> downloadingFrame_;
  RefPtr<Node> progressBar_;
};

}  // namespace fennimo
