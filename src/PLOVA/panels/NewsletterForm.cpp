/*
 * Runs the newsletter form from opening to the report of its result. Return in the edit box closes
 * an empty form, posts a well-formed address, or shows an error and closes after a pause. An
 * answer from the server also shows its icon first and closes later. All these ways end in
 * closeEditbox, which resets the form and hands the last result to the owner.
 */
#include "PLOVA/panels/NewsletterForm.h"

#include "PLOVA/host/AppSettings.h"
#include "PLOVA/host/Localization.h"
#include "PLOVA/host/PLOVA_Bridge.h"
#include "PLOVA/panels/Fit.h"
#include "PLOVA/panels/MailAddress.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/EditBox.h"

namespace fennimo {
namespace {

/// The close that follows a malformed address, which editing calls off.
constexpr int kRejectedCloseTag = 1145;
constexpr float kResultSeconds = 2;

}  // namespace

bool NewsletterForm::init() {
  // Visibility is the open state that isOpen reports.
  setVisible(false);
  auto* strip = addChild(makeSprite("info_mail_bg.png"));
  fitWidth(*strip, 0.8f * winSize().width);
  strip->setPosition(winSize().at(0.5f, 0.66f));
  // Both icons share one place, since showResult shows at most one of them.
  const auto addIcon = [strip](const char* file) {
    auto* icon = strip->addChild(makeSprite(file));
    fitWidth(*icon, 0.1f * strip->getContentSize().width);
    icon->setAnchorPoint({1, 0.5f});
    icon->setPosition(strip->getContentSize().at(0.96f, 0.5f));
    return icon;
  };
  okIcon_ = addIcon("ok.png");
  errorIcon_ = addIcon("error.png");

  const Rect area = strip->getBoundingBox();
  editBox_ = addChild(create<EditBox>(Size{0.8f * area.size.width, 0.5f * area.size.height}, "editBox.png"));
  editBox_->setPosition(area.origin + area.size.at(0.44f, 0.5f));
  editBox_->setFontColor(kBlack);
  editBox_->setPlaceholder(PLOVA_LocalizedString("email"));
  editBox_->setMaxLength(40);
  editBox_->setEnabled(false);
  editBox_->onEditingBegan = callback(this, &NewsletterForm::editBoxEditingDidBegin);
  editBox_->onReturn = callback(this, &NewsletterForm::editBoxReturn);
  return true;
}

void NewsletterForm::onExit() {
  // An answer that comes after this finds no form to call.
  waiting_ = nullptr;
  Node::onExit();
}

void NewsletterForm::open() {
  setVisible(true);
  // This also resets the stored result, so a form closed without an answer does not report the one
  // from last time.
  showResult(Result::None);
  editBox_->setEnabled(true);
  editBox_->beginEditing();
}

void NewsletterForm::closeEditbox() {
  // The owner and a timer can both close the form; this guard keeps `closed_` to one call per
  // opening.
  if (!isOpen()) return;
  setVisible(false);
  // A timed close left running would shut a form that is opened again within the two seconds.
  stopAllActions();
  waiting_ = nullptr;
  editBox_->setText("");
  editBox_->setEnabled(false);
  closed_(result_);
}

void NewsletterForm::editBoxEditingDidBegin() {
  // The close that follows an answer has no tag and so is not called off here.
  if (!hasAction(kRejectedCloseTag)) return;
  stopActionByTag(kRejectedCloseTag);
  showResult(Result::None);
}

void NewsletterForm::editBoxReturn() {
  const std::string address = editBox_->getText();
  if (address.empty()) {
    closeEditbox();
  } else if (checkMail(address)) {
    postMail(address);
  } else {
    // The text stays in the box, so that it can be corrected before the timer runs out.
    showResult(Result::Failed);
    runAfter(
        kResultSeconds, [this] { closeEditbox(); }, kRejectedCloseTag);
  }
}

void NewsletterForm::postMail(const std::string& address) {
  const std::string& host = appSettings().newsletterAddress;
  // Without a server the attempt counts as failed at once, and nothing is sent.
  if (host.empty()) {
    closeEditboxWithResponse(false);
    return;
  }
  // A valid address may contain & or +, which would otherwise change the meaning of the form data.
  const auto encoded = HttpClient::percentEncoded;
  const std::string form = fmt::format("platform=android&appid={}&email={}&submit=Insert&state={}",
                                       encoded(PLOVA_Bridge::sharedBridge().getBundleIdentifier()),
                                       encoded(address), encoded(currentLanguage()));
  // A new token replaces that of an earlier request, whose answer then expires unheard. It owns
  // just a pointer to the form and does not keep the form alive.
  waiting_ = std::make_shared<NewsletterForm*>(this);
  HttpClient::send({.url = host + "/subscribe.php", .body = form},
                   [waiting = std::weak_ptr(waiting_)](const HttpResponse& response) {
                     // A completed transfer is not enough: the reply must also contain the digit
                     // 1.
                     const bool subscribed =
                         response.succeeded && response.body.find('1') != std::string::npos;
                     if (const auto self = waiting.lock()) (*self)->closeEditboxWithResponse(subscribed);
                   });
}

void NewsletterForm::closeEditboxWithResponse(bool subscribed) {
  showResult(subscribed ? Result::Subscribed : Result::Failed);
  // No more typing while the result is on show, so editing cannot start a second request.
  editBox_->setEnabled(false);
  runAfter(kResultSeconds, [this] { closeEditbox(); });
}

void NewsletterForm::showResult(Result result) {
  // This is the value that `closed_` receives later, so the owner hears what the icons showed.
  result_ = result;
  okIcon_->setVisible(result == Result::Subscribed);
  errorIcon_->setVisible(result == Result::Failed);
}

}  // namespace fennimo
