/*
 * Works the info panel as a player would and checks what reaches the store, the host and the web
 * service. PromoGame supplies the page, the clock and recorded host calls; the fixture opens the
 * panel and scrolls a control into view before tapping it. Newsletter adds the form inside the
 * panel, whose requests are answered by a local service. Settings and store values that shape the
 * panel have to be set before it is opened. A last test covers the address check on its own.
 */
#include "PLOVA/controls/PLOVA_Button.h"
#include "PLOVA/controls/PLOVA_CheckBox.h"
#include "PLOVA/layers/PLOVA_MessageBox.h"
#include "PLOVA/panels/MailAddress.h"
#include "PLOVA/panels/PLOVA_InfoLayer.h"
#include "PLOVA/promo/PromoGame.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/net/HttpClient.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ScrollView.h"

namespace fennimo {
namespace {

class InfoLayer : public testing::Test {
 protected:
  // Shows a fresh page each time, so pointers taken from an earlier panel must not be used
  // afterwards.
  PLOVA_InfoLayer& open() {
    game.showPage().showInfoLayer();
    game.wait(1.1f);
    return *game.page()->getChildByTag<PLOVA_InfoLayer>(PLOVA_InfoLayer::kTag);
  }

  /// The button that shows the localised text of `key`, or null.
  Node* button(const std::string& key) {
    for (auto* candidate : findAll<PLOVA_Button>(*game.page())) {
      // The button must show exactly one text, compared without regard to case.
      if (testing::Value(game.texts(*candidate), ElementsAre(testing::StrCaseEq(PLOVA_LocalizedString(key)))))
        return candidate;
    }
    return nullptr;
  }
  /// Scrolls until the middle of `control` is at the height `y` of the window.
  void scroll(const Node& control, float y) {
    auto* view = game.find<ScrollView>();
    // Shifts the content by the distance still missing: a control at height 200 that should be at
    // 300 moves the offset by 100.
    view->setContentOffset(view->getContentOffset() + Vec2{0, y - control.getWorldBoundingBox().middle().y});
  }
  void scrollAndTap(const Node* control) {
    // ASSERT_TRUE returns from the function on failure, which is why this returns void and why a
    // missing button does not get dereferenced below.
    ASSERT_TRUE(control);
    // Height 300 lies inside the view; at 30 or 600 a control cannot be pressed.
    scroll(*control, 300);
    game.tap(*control);
    game.wait(0.2f);
  }

  PromoGame game;
};

TEST_F(InfoLayer, OpensAtTheFlagsAndAFlagChangesTheVoices) {
  int changes = 0;
  open().setSelectorButtonChangeLanguageClicked([&] { ++changes; });
  EXPECT_THAT(takeBadAssets(), IsEmpty());
  EXPECT_THAT(game.host.screens(), ElementsAre("InfoLayer"));

  const struct {
    std::string code;
    // Counts the changes so far. A tap on the language already in use adds none, so the second
    // "it" stays at 1.
    int changes;
  } taps[] = {{"en", 0}, {"it", 1}, {"it", 1}, {"ja", 2}, {"en", 3}};
  for (const auto& tap : taps) {
    game.tap(game.control("flag_" + tap.code + ".png"));
    EXPECT_EQ(currentAudioLanguage(), tap.code);
    EXPECT_EQ(changes, tap.changes);
    for (const auto code : kAudioLanguages) {
      auto& flag = dynamic_cast<PLOVA_Button&>(game.control(fmt::format("flag_{}.png", code)));
      EXPECT_EQ(flag.getSwitchState(), code == tap.code) << code;
    }
  }
}

TEST_F(InfoLayer, TheSwitchesActAtOnce) {
  // The store holds what is disabled, the boxes show what is enabled, so true here means an
  // unchecked music box.
  store().set(keys::kMusicDisabled, true);
  const auto switches = findAll<PLOVA_CheckBox>(open());
  ASSERT_EQ(switches.size(), 2u);
  PLOVA_CheckBox *sounds = switches[0], *music = switches[1];
  EXPECT_TRUE(sounds->getChecked() && !music->getChecked());

  for (const bool on : {true, false}) {
    scrollAndTap(music);
    EXPECT_EQ(store().get(keys::kMusicDisabled), !on);
    EXPECT_EQ(SoundLog::playing("maintheme_2.mp3").has_value(), on);
  }
  scroll(*sounds, 300);
  // The finger goes down on the switch and is lifted elsewhere.
  game.drag(visibleMiddle(*sounds), {640, 300});
  EXPECT_FALSE(sounds->getChecked());
  EXPECT_TRUE(store().get(keys::kSfxDisabled)) << "a finger that slides off has still turned the switch";
}

TEST_F(InfoLayer, LinksComeFromTheSettingsAndDoNothingWithoutThem) {
  const auto tapAll = [&] {
    for (const char* text : {"Instagram Page", "Facebook Page", "Privacy Policy"}) scrollAndTap(button(text));
  };
  open();
  tapAll();
  EXPECT_THAT(game.host.links(), IsEmpty());
  EXPECT_THAT(game.host.callsOf("openFacebookUrlScheme"), IsEmpty());

  appSettings() = {.siteAddress = "https://maker.example",
                   .instagramAddress = "https://photos.example",
                   .facebookAddress = "https://social.example",
                   .facebookAppLink = "social://page",
                   .contactMail = "hello@maker.example",
                   .credit = "Maker"};
  game.host.forgetCalls();
  EXPECT_THAT(game.texts(open()), testing::IsSupersetOf({"INFO: hello@maker.example", "WEB: maker.example",
                                                         "Maker Version: 1.0"}));
  tapAll();
  scrollAndTap(button("maker.example"));
  // Facebook is missing here because it goes through its own host call, which gets the app link
  // and the web address together.
  EXPECT_THAT(game.host.links(), ElementsAre("https://photos.example", "https://maker.example/privacy",
                                             "https://maker.example/?appid=com.orvane.fennimo&source=cfg"));
  EXPECT_THAT(game.host.callsOf("openFacebookUrlScheme"),
              ElementsAre("social://page|https://social.example"));
  EXPECT_THAT(game.host.events(),
              ElementsAre("Instagram|InfoLayer|Goto Page|0", "Facebook|InfoLayer|Goto Page|0"));
}

TEST_F(InfoLayer, AControlOutsideTheViewCannotBePressed) {
  open();
  for (const float y : {30.f, 600.f}) {
    scroll(*button("vota_btn"), y);
    game.tap(*button("vota_btn"));
  }
  EXPECT_THAT(game.host.callsOf("openReviewsPage"), IsEmpty());

  // The close button still works, so it was the position that kept the earlier taps from acting,
  // not a blocked panel.
  game.tap(game.control("info_close_btn.png"));
  game.wait(0.5f);
  EXPECT_FALSE(game.find<PLOVA_InfoLayer>());
}

TEST_F(InfoLayer, AReviewNeedsANetworkAndPutsOffTheRatingPopup) {
  for (const bool online : {false, true}) {
    game.setOnline(online);
    open();
    scrollAndTap(button("vota_btn"));
    EXPECT_EQ(game.showsMessage("noconnessione"), !online);
    EXPECT_EQ(game.host.callsOf("openReviewsPage").size(), online ? 1u : 0u);
    EXPECT_EQ(store().get(keys::kIsVoted), online);
    // 40320 minutes are 28 days. Offline nothing is put off and the value stays 0.
    EXPECT_EQ(store().get(keys::kMinutesNextPopupVote), online ? minutesNow() + 40320 : 0);
  }
  // Two rounds, one event: the offline tap is not reported.
  EXPECT_THAT(game.host.events(), ElementsAre("Vote|InfoLayer|Vote Click|0"));
}

TEST_F(InfoLayer, TheMapIsResetOnlyWhereEnabledAndConfirmed) {
  open();
  EXPECT_FALSE(button("btn_reset"));

  const std::string progress = Files::writableFolder() + "found_bird.xml";
  Files::write(progress, "<found/>");
  // Set before the panel is opened again, since the first one came up without the button.
  store().set(keys::kInfoResetEnabled, true);
  int resets = 0;
  open().setSelectorButtonResetMapClicked([&] { ++resets; });
  for (const bool confirm : {false, true}) {
    scrollAndTap(button("btn_reset"));
    game.wait(1.5f);
    ASSERT_TRUE(game.showsMessage("are_you_sure"));
    game.tap(game.control(confirm ? "btnok.png" : "btncancel.png"));
    game.wait(1.5f);
    // Cancelling leaves the progress file and calls nobody; confirming deletes the file and makes
    // the one call.
    EXPECT_EQ(Files::exists(progress), !confirm);
    EXPECT_EQ(resets, confirm ? 1 : 0);
  }
}

class Newsletter : public InfoLayer {
 protected:
  void openForm() {
    open();
    scrollAndTap(button("sconti_iscriviti"));
  }
  static void submit(std::string_view text) {
    // The form must have focused its field by now, as the text goes to whichever input has the
    // focus.
    ASSERT_TRUE(TextInput::focused());
    TextInput::focused()->insertText(text);
    TextInput::focused()->pressReturn();
  }
  void waitForAnswer() {
    game.waitFor([] { return HttpClient::pending() == 0; });
  }
  // The form stays in the panel while closed, so this needs an open panel but not an open form.
  bool isFormOpen() { return game.find<NewsletterForm>()->isOpen(); }
};

TEST_F(Newsletter, PostsTheEncodedAddressAndReportsTheAnswer) {
  // Body and status both count: "0" fails with a good status, and "1" fails with status 500.
  const std::pair<WebService::Reply, const char*> answers[] = {
      {{"result=1"}, "newsletter_ok"}, {{"0"}, "newsletter_ko"}, {{"1", 500}, "newsletter_ko"}};
  for (const auto& [reply, message] : answers) {
    game.service.serve("/subscribe.php", reply);
    openForm();
    // The address contains + & = and @ on purpose. Encoded as %2B, %26, %3D and %40 they stay
    // inside the email field; a bare & would start a second state parameter.
    submit("a+b&state=x@maker.example");
    waitForAnswer();
    EXPECT_THAT(game.service.takeRequests(),
                ElementsAre("POST /subscribe.php platform=android&appid=com.orvane.fennimo"
                            "&email=a%2Bb%26state%3Dx%40maker.example&submit=Insert&state=en"));
    // The answer stays in the form for about 2 seconds: still open at 1.9, closed at 2.1 with the
    // message box up.
    game.wait(1.9f);
    EXPECT_TRUE(isFormOpen());
    game.wait(0.2f);
    EXPECT_FALSE(isFormOpen());
    EXPECT_TRUE(game.showsMessage(message)) << reply.body;
  }
}

TEST_F(Newsletter, SendsNothingOfflineOrWithoutAHost) {
  game.setOnline(false);
  openForm();
  EXPECT_FALSE(isFormOpen());
  EXPECT_TRUE(game.showsMessage("noconnessione"));

  game.setOnline(true);
  appSettings().newsletterAddress.clear();
  // Online again, the form does open; without an address the request is never started, and the
  // failure is reported after the usual 2 seconds.
  openForm();
  submit("me@maker.example");
  EXPECT_EQ(HttpClient::pending(), 0);
  game.wait(2.1f);
  EXPECT_TRUE(game.showsMessage("newsletter_ko"));
}

TEST_F(Newsletter, AMalformedAddressClosesTheFormUnlessItIsEdited) {
  openForm();
  submit("me@maker");
  game.wait(1);
  // Touching the field after 1 second calls off the closing that was due at about 2, so the form
  // is still open at 4.
  game.tap(*game.find<EditBox>());
  game.wait(3);
  ASSERT_TRUE(isFormOpen());

  submit(".x");
  EXPECT_EQ(HttpClient::pending(), 0);
  game.wait(2.1f);
  EXPECT_FALSE(isFormOpen());
  EXPECT_TRUE(game.showsMessage("newsletter_ko"));
}

TEST_F(Newsletter, TheFormHoldsThePanelUntilItIsLeftEmptyOrByTheBackKey) {
  openForm();
  scrollAndTap(button("vota_btn"));
  EXPECT_THAT(game.host.callsOf("openReviewsPage"), IsEmpty());
  // An empty text closes the form at once, without a message.
  submit("");
  EXPECT_FALSE(isFormOpen());

  scrollAndTap(button("sconti_iscriviti"));
  ASSERT_TRUE(isFormOpen());
  // The first back key closes just the form and drops the focus; the panel needs a second one.
  game.pressBack();
  game.wait(0.5f);
  EXPECT_FALSE(isFormOpen() || TextInput::focused() || game.find<PLOVA_MessageBox>());
  game.pressBack();
  game.wait(0.5f);
  EXPECT_FALSE(game.find<PLOVA_InfoLayer>());
}

TEST_F(Newsletter, AnAnswerToAClosedFormOrPanelIsDropped) {
  // The service holds back a good answer until resume, so the panel and later the form can close
  // while their requests are open.
  game.service.serve("/subscribe.php", {"1", 200, WebService::Fault::Stall});
  openForm();
  submit("panel@maker.example");
  game.tap(game.control("info_close_btn.png"));
  game.wait(0.5f);
  ASSERT_FALSE(game.find<PLOVA_InfoLayer>());

  openForm();
  submit("form@maker.example");
  game.pressBack();
  // Reopens the form in the same panel, where a late answer could be mistaken for its own;
  // openForm would show a new page instead.
  scrollAndTap(button("sconti_iscriviti"));
  game.service.resume();
  waitForAnswer();
  // Longer than the 2 seconds after which an answer would have closed the form.
  game.wait(3);
  EXPECT_TRUE(isFormOpen() && TextInput::focused());
  EXPECT_FALSE(game.find<PLOVA_MessageBox>());
}

TEST(MailAddress, FollowsTheRulesForBothParts) {
  // Unquoted, the first part may begin with a dot or double it, but not end with one. Quoted parts
  // may be empty, and a space inside them needs a backslash.
  for (const char* good :
       {"a@b.it", "a+b@c.d.org", ".a..b@c.it", R"("a\ b"@c.it)", R"(a."b@\"c".d@e.it)", R"(""@c.it)"})
    EXPECT_TRUE(checkMail(good)) << good;
  for (const char* bad : {"",           "a.it",         "@b.it",        "a.@b.it",
                          "a b@c.it",   "a,b@c.it",     "è@b.it",       R"("a b"@c.it)",
                          R"("a@b.it)", R"("a"b@c.it)", R"(a"b"@c.it)", R"("a\)",
                          R"("a")",     "a@",           "a@it",         "a@b.c",
                          "a@b.it.",    "a@.b.it",      "a@b..it",      "a@b@c.it",
                          "a@b c.it"})
    EXPECT_FALSE(checkMail(bad)) << bad;
}

}  // namespace
}  // namespace fennimo
