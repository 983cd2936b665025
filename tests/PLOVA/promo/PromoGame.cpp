/*
 * Builds the XML lists that the maker's services would send, serves them from a local web service,
 * and steps the game until they have been taken in. Serving comes before request() or fetch(), as
 * a script answers with whatever was set for it last. The rest acts for a player: control() finds
 * a touch object by its picture, and passGate() uses that to answer the parental gate.
 */
#include "PLOVA/promo/PromoGame.h"

#include <chrono>
#include <filesystem>
#include <thread>

#include "PLOVA/controls/PLOVA_Button.h"
#include "PLOVA/controls/PLOVA_KidsControlPopUp.h"
#include "PLOVA/layers/PLOVA_MessageBox.h"
#include "engine/io/Files.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Image.h"

namespace fennimo {
namespace {

// `rest` comes before the default link, so a `link_Android` in it is read first and takes its
// place; tests switch an item off that way.
std::string item(const char* kind, const std::string& name, const std::string& rest) {
  return element(kind, element("name", name) + rest + element("link_Android", "market://" + name));
}

std::string list(const char* root, const Check& version, const std::string& rest) {
  return element(root, element("check", version.text) + rest);
}

}  // namespace

BlankPage::BlankPage(bool isGame) {
  popupActionOnInit_ = isGame;
  setEnablePageLayerAnimationOnEnter(false);
}

PromoGame::PromoGame(Size size) : Game({.size = size}) {
  appSettings().serviceAddress = service.address("/");
  appSettings().newsletterAddress = service.address();
}

BlankPage& PromoGame::showPage(bool isGame) { return *show(create<BlankPage>(isGame)); }

std::string PromoGame::servePicture(const std::string& path, int width, int height, Color color) {
  // The ending of `path` picks the format: JPEG for .jpg and PNG for anything else, even
  // /list.xml. The picture goes through a file, which is removed again.
  const std::string file = fixtures() + (path.ends_with(".jpg") ? "served.jpg" : "served.png");
  Image(width, height, color).save(file);
  service.serve(path, {Files::read(file).value()});
  Files::remove(file);
  return service.address(path);
}

void PromoGame::serveAdverts(const Check& version, const std::string& items) {
  service.serve("/getAdv_xml.php", {list("listAdvRoot", version, element("arrayAdv", items))});
}

void PromoGame::serveBanners(const Check& version, const std::string& items) {
  service.serve("/getBanner_xml.php", {list("listBannerRoot", version, element("arrayBanner", items))});
}

void PromoGame::serveStore(const Check& version, const std::string& banners, const std::string& sections) {
  const std::string arrays = element("arrayBanners", banners) + element("arraySections", sections);
  service.serve("/getDataStore_xml.php", {list("listStoreDataRoot", version, arrays)});
}

void PromoGame::serveConfig(const std::string& elements) {
  service.serve("/getConfig_xml.php", {element("listConfigRoot", elements)});
}

void PromoGame::request() {
  lists.loadPLOVA_Config();
  lists.loadPLOVA_Adv();
  lists.loadPLOVA_Store();
  lists.loadPLOVA_Banner();
}

void PromoGame::fetch() {
  request();
  waitForLists();
}

void PromoGame::waitForLists() {
  // The banner's picture is not covered: a page asks for it when it is created, so a test has to
  // wait for its file.
  waitFor([this] {
    return HttpClient::pending() == 0 && !lists.getIsLoadingAdvData() && !lists.getIsLoadingStoreData();
  });
}

void PromoGame::waitFor(const std::function<bool()>& done) {
  using namespace std::chrono_literals;
  // The limit is 30 seconds of real time, whatever the game's clock says. A failed assertion
  // leaves just this function, and the caller goes on, so its own checks still run.
  const auto deadline = std::chrono::steady_clock::now() + 30s;
  while (!done()) {
    ASSERT_LT(std::chrono::steady_clock::now(), deadline);
    std::this_thread::sleep_for(1ms);
    step();
  }
}

Node& PromoGame::control(const std::string& picture) const {
  // The first object whose file name ends in `picture` wins, so a short name may match more than
  // was meant.
  for (auto* object : findAll<PLOVA_TouchObject>(*page())) {
    if (object->getfilename().ends_with(picture)) return *object;
  }
  throw std::runtime_error("there is no control " + picture);
}

std::vector<std::string> PromoGame::texts(Node& root) {
  std::vector<std::string> found;
  for (const Label* label : findAll<Label>(root)) found.push_back(label->getString());
  return found;
}

bool PromoGame::showsMessage(const std::string& key) const {
  auto* box = find<PLOVA_MessageBox>();
  return box && texts(*box) == std::vector{PLOVA_LocalizedString(key)};
}

bool PromoGame::isGateOpen() const { return find<PLOVA_KidsControlPopUp>(); }

void PromoGame::passGate() {
  ASSERT_TRUE(isGateOpen());
  wait(1.1f);
  // An answer of 7, for example, means a tap on kidscontrol_btn_7.png.
  tap(control(fmt::format("kidscontrol_btn_{}.png", find<PLOVA_KidsControlPopUp>()->getAnswer())));
  ASSERT_TRUE(waitUntil([this] { return !isGateOpen(); }));
}

std::string element(const std::string& name, const std::string& content) {
  // Nothing is escaped, so `content` may hold further elements or entities.
  return fmt::format("<{0}>{1}</{0}>", name, content);
}

std::string advertItem(const std::string& name, const std::string& picture) {
  return item("advItem", name, element("img", picture));
}

std::string bannerItem(const std::string& name, const std::string& picture, const std::string& more) {
  return item("bannerItem", name, element("imgLandscape", picture) + more);
}

std::string storeBanner(const std::string& name, const std::string& picture, const std::string& more) {
  return item("bannerItem", name, element("img", picture) + more);
}

std::string storeIcon(const std::string& name, const std::string& picture, const std::string& more) {
  return item("iconItem", name, element("img", picture) + more);
}

std::string storeSection(const std::string& title, const std::string& icons) {
  return element("sectionItem", element("sectionTitle", title) + element("section_Icons", icons));
}

std::vector<std::string> writtenFiles() {
  // The folder's path ends in a slash, so the first parent_path() drops that and the second goes
  // one level up. A file written beside the folder is thus found too, under a name such as ../out.
  const std::filesystem::path folder = Files::writableFolder();
  std::vector<std::string> names;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(folder.parent_path().parent_path())) {
    if (entry.is_regular_file() && entry.path().filename() != "store.xml")
      names.push_back(entry.path().lexically_relative(folder));
  }
  return names;
}

}  // namespace fennimo
