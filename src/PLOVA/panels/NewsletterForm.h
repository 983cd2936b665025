#pragma once

#include <functional>
#include <memory>
#include <string>

#include "PLOVA/Prelude.h"

namespace engine {
class EditBox;
}

namespace fennimo {

/// The strip in which a grown-up types an address for the newsletter. It is hidden until it is opened; it
/// checks the address, posts it, shows the result for a moment and closes.
class NewsletterForm : public Node {
 public:
  enum class Result { None, Subscribed, Failed };

  /// `closed` is told the result that the form showed last.
  explicit NewsletterForm(std::function<void(Result)> closed) : closed_(std::move(closed)) {}

  bool init() override;
  void onExit() override;

  bool isOpen() const { return isVisible(); }
  void open();
  /// An answer that is still on its way is dropped.
  void closeEditbox();

 private:
  void editBoxEditingDidBegin();
  void editBoxReturn();
  void postMail(const std::string& address);
  void closeEditboxWithResponse(bool subscribed);
  void showResult(Result result);

  std::function<void(Result)> closed_;
  RefPtr<EditBox> editBox_;
  RefPtr<Node> okIcon_;
  RefPtr<Node> errorIcon_;
  Result result_ = Result::None;
  /// The request in flight holds this weakly, and so finds the form only while it waits for that answer.
  std::shared_ptr<NewsletterForm*> waiting_;
};

}  // namespace fennimo
