/*
 * Checks how the configuration, adverts, banners and store travel from the service to the cache
 * and on to the game. A test serves lists, calls fetch(), and then looks at the requests sent, the
 * files written, the versions in store() and what `lists` offers. A list replaces the cached one
 * when its version is higher, and one that lacks pictures leaves the stored version at 0 so that
 * it can come again. serveEverything() and expectVersion() belong together, as both derive the
 * names of items from the version. The last test ends a child process during downloads.
 */
#include <filesystem>
#include <limits>
#include <optional>

#include "PLOVA/promo/PictureCache.h"
#include "PLOVA/promo/PromoGame.h"
#include "engine/base/Random.h"
#include "engine/io/Device.h"
#include "engine/io/Files.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Image.h"
#include "engine/scene/Sprite.h"

namespace fennimo {
namespace {

using Fault = WebService::Fault;

constexpr const char* kScripts[] = {"/getConfig_xml.php", "/getAdv_xml.php", "/getDataStore_xml.php",
                                    "/getBanner_xml.php"};

std::optional<std::string> cached(const std::string& name) {
  return Files::read(Files::writableFolder() + name);
}

class RemoteLists : public testing::Test {
 protected:
  /// One advert, one banner, and a store with a banner and an icon, all named after `version`.
  void serveEverything(int version) { serveEverything(version, version); }
  /// The same lists, which say `check` where their version belongs.
  void serveEverything(int version, const Check& check) {
    // The version names the items while `check` may say something else, so expectVersion() can
    // tell which list was taken. Adverts are cached under the item's name, such as app3.png; the
    // store's pictures keep the file name of their address, so wide.jpg and icon.png stay the same
    // from version to version.
    const std::string name = fmt::format("app{}", version);
    game.serveConfig(element("configCode", std::to_string(version)));
    game.serveAdverts(check, advertItem(name, game.servePicture("/advert.png")));
    game.serveBanners(check, bannerItem(name, game.servePicture("/banner.jpg")));
    game.serveStore(check, storeBanner(name, game.servePicture("/wide.jpg")),
                    storeSection("", storeIcon(name, game.servePicture("/icons/icon.png"))));
  }

  /// That the lists of `version` are in use, and whole.
  void expectVersion(int version) {
    for (const auto& key : {keys::kDatacheckFileAdv, keys::kDatacheckFileBanner, keys::kDatacheckFileStore})
      EXPECT_EQ(store().get(key), version) << key.name;
    const std::string name = fmt::format("app{}", version);
    for (const char* file : {"list_adv.xml", "list_banner.xml", "list_store_en.xml"})
      EXPECT_THAT(cached(file).value_or(""), testing::HasSubstr(name)) << file;
    ASSERT_TRUE(lists.getCurrentBanner());
    EXPECT_EQ(lists.getCurrentBanner()->name, name);
    EXPECT_TRUE(lists.checkAdvImagesAndSetUDEF());
    EXPECT_TRUE(lists.checkStoreImagesAndSetUDEF());
  }

  PromoGame game;
  PLOVA_AdvManager& lists = game.lists;
};

TEST_F(RemoteLists, TheFirstFetchCachesTheListsAndTheirPictures) {
  serveEverything(3);
  game.fetch();

  // The banner's picture is not among the seven requests, nor among the six files, because it
  // waits for a page.
  EXPECT_THAT(game.service.takeRequests(),
              UnorderedElementsAre("POST /getConfig_xml.php lang=en&appId=com.orvane.fennimo",
                                   "POST /getBanner_xml.php lang=en&appId=com.orvane.fennimo",
                                   "POST /getAdv_xml.php lang=en", "POST /getDataStore_xml.php lang=en",
                                   "GET /advert.png", "GET /wide.jpg", "GET /icons/icon.png"));
  EXPECT_THAT(writtenFiles(), UnorderedElementsAre("list_adv.xml", "list_banner.xml", "list_store_en.xml",
                                                   "app3.png", "wide.jpg", "icon.png"));
  EXPECT_THAT(*cached("list_adv.xml"),
              testing::StartsWith("<?xml version=\"1.0\"?>\n<listAdvRoot>\n\t<check>3"));
  expectVersion(3);
}

TEST_F(RemoteLists, AreFetchedAtLaunchAndOnEveryReturnToTheForeground) {
  serveEverything(1);
  game.launch();
  game.waitForLists();
  expectVersion(1);

  game.goToBackground();
  serveEverything(2);
  game.comeToForeground();
  game.waitForLists();
  expectVersion(2);
}

TEST_F(RemoteLists, OnlyAHigherVersionReplacesAList) {
  serveEverything(3);
  game.fetch();
  expectVersion(3);
  game.service.takeRequests();
  store().set(keys::kPosNextAdv, 7);
  store().set(keys::kBannerClicked, true);
  store().set(keys::kBannerShowed, true);

  // An equal version counts as old, just like a lower one: the lists are asked for, no picture is,
  // and the place in the adverts and the banner's marks survive. Version 4 resets both.
  for (const int version : {3, 2}) {
    serveEverything(version);
    game.fetch();
    expectVersion(3);
    EXPECT_THAT(game.service.takeRequests(), testing::Each(testing::StartsWith("POST")));
    EXPECT_EQ(store().get(keys::kPosNextAdv), 7);
    EXPECT_TRUE(store().get(keys::kBannerClicked) && store().get(keys::kBannerShowed));
  }

  serveEverything(4);
  game.fetch();
  expectVersion(4);
  EXPECT_EQ(store().get(keys::kPosNextAdv), 0);
  EXPECT_FALSE(store().get(keys::kBannerClicked) || store().get(keys::kBannerShowed));
}

TEST_F(RemoteLists, AVersionThatIsNotAPlainNumberIsRefusedAndNothingIsStored) {
  const auto expectNothingCached = [] {
    for (const auto& key : {keys::kDatacheckFileAdv, keys::kDatacheckFileBanner, keys::kDatacheckFileStore})
      EXPECT_EQ(store().get(key), 0) << key.name;
    EXPECT_THAT(writtenFiles(), IsEmpty());
  };
  serveEverything(1, "99999999999999999999");
  game.fetch();
  expectNothingCached();
  EXPECT_FALSE(lists.getCurrentBanner());

  serveEverything(1);
  game.fetch();
  expectVersion(1);
  const auto files = writtenFiles();
  // Reading just the leading digits would turn 4abc and 4.5 into 4, which is higher than 1, and
  // the items named app2 would get in. 2147483647 is refused too although it fits an int. Spaces
  // and line breaks around a number do no harm, as the version 2 after the loop shows.
  for (const char* check :
       {"99999999999999999999", "2147483647", "-4", "+4", "4abc", "0x10", "1e3", "4.5", ""}) {
    SCOPED_TRACE(check);
    serveEverything(2, check);
    game.fetch();
    expectVersion(1);
    EXPECT_THAT(writtenFiles(), testing::UnorderedElementsAreArray(files));
  }
  serveEverything(2, "\n 2 ");
  game.fetch();
  expectVersion(2);

  SCOPED_TRACE("frozen by an earlier build, which kept any longer number as the largest");
  for (const auto& key : {keys::kDatacheckFileAdv, keys::kDatacheckFileBanner, keys::kDatacheckFileStore})
    store().set(key, std::numeric_limits<int>::max());
  // 3 is far below the stored 2147483647, yet it must win; by the plain rule of a higher version
  // the lists could not change again.
  serveEverything(3);
  game.fetch();
  expectVersion(3);
}

TEST_F(RemoteLists, WithoutANetworkOrAnAddressTheCachedListsServeAndNothingIsSent) {
  const std::string picture = game.servePicture("/a.png");
  Files::write(Files::writableFolder() + "list_banner.xml",
               element("listBannerRoot", element("arrayBanner", bannerItem("old", picture))));

  // The two causes are tried one at a time: first no network with an address, then a network with
  // no address. Showing a page counts as well, because that is when the banner's picture would be
  // asked for.
  for (const bool online : {false, true}) {
    game.setOnline(online);
    if (online) appSettings().serviceAddress.clear();
    game.request();
    game.showPage();
    EXPECT_EQ(HttpClient::pending(), 0);
    ASSERT_TRUE(lists.getCurrentBanner());
    EXPECT_EQ(lists.getCurrentBanner()->name, "old");
  }
  EXPECT_THAT(game.service.takeRequests(), IsEmpty());
}

TEST_F(RemoteLists, ABadAnswerLeavesTheCacheAsItWas) {
  serveEverything(1);
  game.fetch();
  const auto files = writtenFiles();
  const auto expectUnharmed = [&] {
    game.fetch();
    expectVersion(1);
    EXPECT_EQ(lists.getConfigCode(), 1);
    EXPECT_THAT(writtenFiles(), testing::UnorderedElementsAreArray(files));
  };
  // What any of the four handlers would take for news.
  std::string news = element("listConfigRoot", element("configCode", "9"));
  // All four documents travel in one text, each with the number 9, so a handler that ignored the
  // fault would find its own root in it, and the change would show.
  for (const char* root : {"listAdvRoot", "listBannerRoot", "listStoreDataRoot"})
    news += element(root, element("check", "9"));

  const std::pair<const char*, WebService::Reply> replies[] = {
      {"not found", {news, 404}},
      {"cut short", {news, 200, Fault::CutShort}},
      {"malformed", {news + "<open>"}},
      {"empty", {""}},
      {"another document", {"<html><check>9</check></html>"}},
  };
  for (const auto& [name, reply] : replies) {
    SCOPED_TRACE(name);
    for (const char* script : kScripts) game.service.serve(script, reply);
    expectUnharmed();
  }
  {
    SCOPED_TRACE("untrusted certificate");
    // The served text would be news if it were accepted. The empty list of requests shows that the
    // client gives up before it sends one.
    WebService impostor(WebService::Scheme::Https);
    for (const char* script : kScripts) impostor.serve(script, {news});
    appSettings().serviceAddress = impostor.address("/");
    expectUnharmed();
    EXPECT_THAT(impostor.takeRequests(), IsEmpty());
  }
  // The address still points to the impostor, which ended with its block, so this fetch finds no
  // server there.
  SCOPED_TRACE("server down");
  expectUnharmed();
}

TEST_F(RemoteLists, TheGamePlaysOnWhileTheServerStalls) {
  for (const char* script : kScripts) game.service.serve(script, {"", 200, Fault::Stall});
  game.request();
  // The first request() sends four. The second adds the configuration and the banners, while
  // adverts and store are still loading: 4 + 2 = 6.
  game.request();
  EXPECT_EQ(HttpClient::pending(), 6) << "adverts and store are asked for only once at a time";
  game.showPage(true);
  game.wait(5);
  EXPECT_FALSE(lists.checkAdvImagesAndSetUDEF());
  EXPECT_EQ(lists.loadCurrentAdvImage()->getFileName(), "advplaceholder.png");

  game.service.resume();
  game.waitFor([] { return HttpClient::pending() == 0; });
  serveEverything(1);
  game.fetch();
  expectVersion(1);
}

TEST_F(RemoteLists, AListThatCannotBeSavedIsNotCountedAsCached) {
  serveEverything(1);
  const std::string obstacle = Files::writableFolder() + "list_banner.xml";
  // A directory in the file's place makes the write fail. It stays empty, so remove() can take it
  // away again, and version 1 is accepted afterwards because the stored version was still 0.
  std::filesystem::create_directory(obstacle);
  game.fetch();
  EXPECT_EQ(store().get(keys::kDatacheckFileBanner), 0);

  std::filesystem::remove(obstacle);
  game.fetch();
  expectVersion(1);
}

TEST_F(RemoteLists, APictureThatDoesNotArriveWholeIsNotCachedAndIsFetchedAgain) {
  serveEverything(1);
  const std::string local = game.fixtures() + "local.png";
  Image(8, 8, kWhite).save(local);
  const std::string picture = *Files::read(local);
  // Three of the four replies are built on a whole picture, so it is the status, the cut or the
  // length that rules them out. 9 << 20 adds 9,437,184 spaces behind the picture.
  const std::pair<const char*, WebService::Reply> replies[] = {
      {"not found", {picture, 404}},
      {"cut short", {picture, 200, Fault::CutShort}},
      {"not a picture", {"<html></html>"}},
      {"too long", {picture + std::string(9 << 20, ' ')}},
  };
  // The lists themselves arrive well each time. With the stored version held at 0, the next fetch
  // takes version 1 again and asks for the pictures once more.
  const auto expectNoPictures = [&] {
    game.fetch();
    EXPECT_FALSE(cached("app1.png") || cached("icon.png"));
    EXPECT_FALSE(lists.checkAdvImagesAndSetUDEF());
    EXPECT_FALSE(lists.checkStoreImagesAndSetUDEF());
    EXPECT_EQ(store().get(keys::kDatacheckFileAdv), 0);
    EXPECT_EQ(store().get(keys::kDatacheckFileStore), 0);
  };
  for (const auto& [name, reply] : replies) {
    SCOPED_TRACE(name);
    for (const char* path : {"/advert.png", "/icons/icon.png"}) game.service.serve(path, reply);
    expectNoPictures();
  }
  game.serveAdverts(1, advertItem("app1", "file://" + local));
  expectNoPictures();

  serveEverything(1);
  game.fetch();
  expectVersion(1);
}

TEST_F(RemoteLists, APictureOfMorePixelsThanIsSaneIsNotCached) {
  // 8200 by 4100 are 33,620,000 pixels, but one colour packs into a small file, so it is the size
  // in pixels that counts here. The list is kept even so.
  game.serveAdverts(1, advertItem("huge", game.servePicture("/huge.jpg", 8200, 4100)));
  game.fetch();
  EXPECT_THAT(writtenFiles(), ElementsAre("list_adv.xml"));
}

TEST_F(RemoteLists, HostileNamesWriteNothing) {
  const std::string picture = game.servePicture("/good.png");
  std::string adverts = advertItem("good", picture), banners, icons = storeIcon("good", picture);
  // These names would lead out of the folder, break a line, be too long for a file name or leave
  // nothing of it. writtenFiles() looks one level above the folder as well, so ../out would show.
  for (const std::string& name : {std::string("../out"), std::string("..\\out"), game.fixtures() + "out",
                                  std::string("line&#10;feed"), std::string(300, 'x'), std::string()}) {
    adverts += advertItem(name, picture);
    banners += bannerItem(name, picture);
  }
  // The first two names are harmless as paths but belong to others: a texture of the game itself,
  // and list_banner, which with the address's ending would become list_banner.xml. The third has
  // dots in its folders alone, so its address gives no ending.
  adverts += advertItem("DrawingTexture", picture);
  adverts += advertItem("list_banner", game.servePicture("/list.xml"));
  adverts += advertItem("a", game.servePicture("/b.png/c.d/e"));
  // A store picture takes its name from the address, so here it is the path that varies; the last
  // one ends in a slash and leaves no file name.
  for (const char* path : {"/DrawingTexture.png", "/list_adv.xml", "/..png", "/a\\b.png", "/folder.png/"})
    icons += storeIcon("bad", game.servePicture(path));
  game.serveAdverts(1, adverts);
  game.serveBanners(1, banners);
  game.serveStore(1, storeBanner("good", picture), storeSection("", icons));
  game.fetch();

  EXPECT_THAT(writtenFiles(),
              UnorderedElementsAre("list_adv.xml", "list_banner.xml", "list_store_en.xml", "good.png"));
  EXPECT_FALSE(lists.getCurrentBanner());
  // Refused items do not count as missing pictures, so the good ones suffice.
  EXPECT_TRUE(lists.checkAdvImagesAndSetUDEF());
  EXPECT_TRUE(lists.checkStoreImagesAndSetUDEF());
}

TEST_F(RemoteLists, OnlyThePicturesThatThePanelsCanShowAreFetched) {
  const auto items = [&](size_t count, const char* kind,
                         std::string (*item)(const std::string&, const std::string&, const std::string&)) {
    std::string items;
    for (size_t n = 0; n < count; ++n) {
      const std::string name = fmt::format("{}{}", kind, n);
      items += item(name, game.servePicture(fmt::format("/{}.png", name), 8, 8), {});
    }
    return items;
  };
  const size_t icons = PLOVA_Store_Config::kMaxIcons;
  const auto advert = [](const std::string& name, const std::string& picture, const std::string&) {
    return advertItem(name, picture);
  };
  game.serveAdverts(1, items(PLOVA_Adv::kMaxAdverts + 5, "advert", advert));
  // The limit on icons spans the sections: the first uses up all but 10, the second gets 10 of its
  // 15, and the third gets none.
  game.serveStore(1, items(PLOVA_Store_Config::kMaxBanners + 5, "banner", storeBanner),
                  storeSection("", items(icons - 10, "icon", storeIcon)) +
                      storeSection("", items(15, "more", storeIcon)) +
                      storeSection("", items(5, "none", storeIcon)));
  game.fetch();

  const auto fetched = [requests = game.service.takeRequests()](const std::string& kind) {
    return std::ranges::count_if(requests,
                                 [&](const auto& line) { return line.starts_with("GET /" + kind); });
  };
  EXPECT_EQ(fetched("advert"), PLOVA_Adv::kMaxAdverts);
  EXPECT_EQ(fetched("banner"), PLOVA_Store_Config::kMaxBanners);
  EXPECT_EQ(fetched("icon") + fetched("more"), icons);
  EXPECT_EQ(fetched("more"), 10);
  EXPECT_EQ(fetched("none"), 0);
  EXPECT_EQ(writtenFiles().size(), 2 + PLOVA_Adv::kMaxAdverts + PLOVA_Store_Config::kMaxBanners + icons);
  EXPECT_TRUE(lists.checkAdvImagesAndSetUDEF());
  EXPECT_TRUE(lists.checkStoreImagesAndSetUDEF());
}

TEST_F(RemoteLists, PicturesThatNoListNamesAreRemoved) {
  serveEverything(1);
  game.fetch();
  game.showPage();
  game.waitFor([] { return cached("app1_banner.jpg").has_value(); });
  // An earlier build's, the game's own, and another language's store and its picture.
  for (const char* file :
       {"stray.png", "bytes\xff\xfe.png", "DrawingTexture.png", "found_bird.xml", "it.png"})
    Files::write(Files::writableFolder() + file, *cached("app1.png"));
  Files::write(
      Files::writableFolder() + "list_store_it.xml",
      element("listStoreDataRoot", element("arraySections", storeSection("", storeIcon("it", "a/it.png")))));

  serveEverything(2);
  game.fetch();
  // Gone are app1.png, app1_banner.jpg, stray.png and the file with odd bytes. it.png stays
  // because the Italian store still names it, and app2_banner.jpg is absent because no page has
  // been shown since the fetch.
  EXPECT_THAT(writtenFiles(), UnorderedElementsAre("list_adv.xml", "list_banner.xml", "list_store_en.xml",
                                                   "list_store_it.xml", "app2.png", "wide.jpg", "icon.png",
                                                   "DrawingTexture.png", "found_bird.xml", "it.png"));
  game.showPage();
  game.waitFor([] { return cached("app2_banner.jpg").has_value(); });
  expectVersion(2);
}

TEST_F(RemoteLists, TheCachedPicturesStayWithinTheirTotal) {
  // Another language's store names a picture that leaves room for a small one.
  const std::string folder = Files::writableFolder();
  // The list is needed because a picture that no list names would be removed, and the space it
  // takes up with it.
  Files::write(
      folder + "list_store_it.xml",
      element("listStoreDataRoot", element("arraySections", storeSection("", storeIcon("it", "a/it.png")))));
  Files::write(folder + "it.png", "");
  // Sets the length without writing the contents, and leaves 2000 bytes free. The small picture of
  // one colour fits in that.
  std::filesystem::resize_file(folder + "it.png", kMaxCachedPictureBytes - 2000);
  Image noise(100, 100);
  // Two random bytes in each pixel make 20,000 bytes that no encoder can shrink much, ten times
  // the space left.
  for (Color& pixel : noise.pixels()) pixel = {uint8_t(randomBelow(256)), uint8_t(randomBelow(256)), 0, 255};
  game.service.serve("/large.png", {*noise.encode("large.png")});
  game.serveAdverts(1, advertItem("small", game.servePicture("/small.png", 8, 8)) +
                           advertItem("large", game.service.address("/large.png")));
  game.fetch();

  EXPECT_TRUE(cached("small.png"));
  EXPECT_FALSE(cached("large.png"));
  EXPECT_FALSE(lists.checkAdvImagesAndSetUDEF());
}

TEST_F(RemoteLists, CachedNamesAreSafeAscii) {
  const std::pair<const char*, const char*> names[] = {
      {"https://a/b/caf\xc3\xa9.png", "caf%C3%A9.png"},
      {"https://a/b/bytes\xff\xfe.png", "bytes%FF%FE.png"},
      {"https://a/b/rub\x7f.jpg", "rub%7F.jpg"},
      {"https://a/b/plain name-1_2~(3).png", "plain name-1_2~(3).png"},
      {"https://a/b/caf%C3%A9.png", "caf%C3%A9.png"},
  };
  // Bytes beyond ASCII and the control code 7F are escaped, so é becomes %C3%A9. A percent sign is
  // left alone, hence an address that is already escaped gives the same name and not %25C3.
  for (const auto& [address, name] : names) EXPECT_EQ(cacheNameFromAddress(address), name) << address;

  game.serveAdverts(1, advertItem("bytes\xff\xfe", game.servePicture("/a.png")));
  game.fetch();
  EXPECT_THAT(writtenFiles(), UnorderedElementsAre("list_adv.xml", "bytes%FF%FE.png"));
  EXPECT_TRUE(lists.checkAdvImagesAndSetUDEF());
}

TEST_F(RemoteLists, ACachedListIsReadWhenFirstNeededAndOnlyOnce) {
  game.setOnline(false);
  const std::string picture = *Image(8, 8, kWhite).encode("a.png");
  const auto cacheAdvert = [&](const char* name) {
    Files::write(Files::writableFolder() + "list_adv.xml",
                 element("listAdvRoot", element("arrayAdv", advertItem(name, "https://a/advert.png"))));
    Files::write(cachedPicturePath(fmt::format("{}.png", name)), picture);
  };
  store().set(keys::kDatacheckFileAdv, 1);
  store().set(keys::kAdvImagesDownloaded, true);
  cacheAdvert("first");
  game.request();  // As the launch does.
  cacheAdvert("second");
  lists.loadCurrentAdvImage();
  EXPECT_EQ(store().get(keys::kLinkCurrentAdv), "market://second") << "the launch reads no list";

  cacheAdvert("third");
  game.request();  // As a return to the foreground does.
  lists.loadCurrentAdvImage();
  EXPECT_EQ(store().get(keys::kLinkCurrentAdv), "market://second")
      << "a list is read again only once replaced";
}

TEST_F(RemoteLists, TheUsableAdvertsTakeTurns) {
  const std::string unlinked =
      "<advItem><name>x</name><img>x.png</img><link_Android>null</link_Android></advItem>";
  // Two of the four cannot be shown: one has the link null, the other names this game. The widths
  // 10 and 20 tell the remaining two apart, and the third call wraps round to the first.
  game.serveAdverts(1, advertItem("a", game.servePicture("/a.png", 10)) + unlinked +
                           advertItem("com.orvane.fennimo", game.servePicture("/own.png")) +
                           advertItem("b", game.servePicture("/v1.2/b.jpg", 20)));
  game.fetch();

  for (const auto& [link, width] : {std::pair{"market://a", 10}, {"market://b", 20}, {"market://a", 10}}) {
    EXPECT_EQ(lists.loadCurrentAdvImage()->getContentSize().width, width);
    EXPECT_EQ(store().get(keys::kLinkCurrentAdv), link);
  }
}

TEST_F(RemoteLists, ADamagedAdvertGivesWayToThePlaceholderUntilItIsFetchedAgain) {
  serveEverything(1);
  game.fetch();
  // Version 1 is still on offer, so the fetch after this shows that the damage alone is enough for
  // the picture to be loaded again.
  Files::write(cachedPicturePath("app1.png"), "damaged");
  EXPECT_EQ(lists.loadCurrentAdvImage()->getFileName(), "advplaceholder.png");

  game.fetch();
  EXPECT_EQ(lists.loadCurrentAdvImage()->getContentSize().width, 64);

  game.serveAdverts(2, advertItem("app1", game.servePicture("/advert.png", 32)));
  game.fetch();
  EXPECT_EQ(lists.loadCurrentAdvImage()->getContentSize().width, 32)
      << "a new picture of the same name shows";
}

TEST_F(RemoteLists, ABannerIsExclusiveToItsOwnAppOrElseForTheOthers) {
  const std::string own = "com.orvane.fennimo", exclusive = element("exclusive", "1");
  // A case counts as shown when it is chosen over the plain item `next` behind it. An item for
  // this game needs `exclusive` and no discount; one for another game must not be exclusive. The
  // link null takes effect because it stands before the default link.
  const struct {
    std::string item;
    bool shown;
  } cases[] = {
      {bannerItem("other", "a.png"), true},
      {bannerItem("other", "a.png", exclusive), false},
      {bannerItem("other", "a.png", element("link_Android", "null")), false},
      {bannerItem(own, "a.png"), false},
      {bannerItem(own, "a.png", exclusive), true},
      {bannerItem(own, "a.png", exclusive + element("discount", "1")), false},
  };
  int version = 0;
  for (const auto& [item, shown] : cases) {
    game.serveBanners(++version, item + bannerItem("next", "b.png"));
    game.fetch();
    EXPECT_EQ(lists.getCurrentBanner()->name != "next", shown) << item;
  }
}

TEST(RemoteBanner, TakesThePictureThatSuitsTheWindowAndFetchesItOnce) {
  PromoGame game({720, 1280});
  const std::string portrait = game.servePicture("/tall.jpg");
  game.serveBanners(1, bannerItem("app", game.servePicture("/wide.png"), element("imgPortrait", portrait)));
  game.fetch();
  game.service.takeRequests();

  // Three pages in a row, with no step of the game between them, would each ask for the picture if
  // a running download were not taken into account. The fourth page finds it cached.
  for (int page = 0; page < 3; ++page) create<BlankPage>(false);
  game.waitFor([] { return cached("app_banner.jpg").has_value(); });
  game.showPage();
  EXPECT_THAT(game.service.takeRequests(), ElementsAre("GET /tall.jpg"));
}

TEST_F(RemoteLists, TheStoreNeedsABannerAndAnIcon) {
  const std::string picture = game.servePicture("/a.png");
  const std::string banner = storeBanner("a", picture), section = storeSection("", storeIcon("a", picture));
  // One icon belongs to this game and the other has an empty link, so the section has pictures but
  // nothing to show.
  const std::string useless =
      storeSection("", storeIcon("com.orvane.fennimo", picture) + storeIcon("b", picture, "<link_Android/>"));
  for (const auto& [banners, sections] : {std::pair{banner, useless}, {"", section}}) {
    game.serveStore(1, banners, sections);
    game.fetch();
    EXPECT_FALSE(lists.checkStoreImagesAndSetUDEF());
    EXPECT_EQ(store().get(keys::kDatacheckFileStore), 0);
  }
}

TEST_F(RemoteLists, AnotherLanguageFetchesItsOwnStore) {
  serveEverything(1);
  game.fetch();
  expectVersion(1);
  setDeviceLanguage("it");
  clearLocalizedString();
  EXPECT_FALSE(lists.checkStoreImagesAndSetUDEF());

  // The service still offers version 1, which was already taken for English; the new language has
  // to be fetched all the same.
  game.fetch();
  EXPECT_TRUE(lists.checkStoreImagesAndSetUDEF());
  EXPECT_TRUE(cached("list_store_it.xml"));
}

TEST_F(RemoteLists, TheConfigurationChangesOnlyWhatItNames) {
  game.serveConfig(
      "<configCode>7</configCode><configValue>8</configValue><configRange>181</configRange>"
      "<configSequenceCount>4</configSequenceCount><configDebugMode>1</configDebugMode>");
  store().set(keys::kDebugMode, true);
  game.fetch();
  EXPECT_FALSE(store().get(keys::kBannerDisabled));

  // An empty element and a missing one both leave a value alone: the code stays 7 and the count 4,
  // while the value turns to 9. `configRange` is the exception, as its absence disables the
  // banner.
  game.serveConfig("<configCode/><configValue>9</configValue>");
  game.fetch();
  EXPECT_EQ(lists.getConfigCode(), 7);
  EXPECT_EQ(lists.getConfigValue(), 9);
  EXPECT_EQ(lists.getConfigSequenceCount(), 4);
  EXPECT_TRUE(lists.getConfigTrackEnabled());
  EXPECT_TRUE(store().get(keys::kDebugMode));
  EXPECT_TRUE(store().get(keys::kBannerDisabled)) << "the popup must be asked for every time";

  // Numbers below 0 and above 100 are accepted too: -5 turns tracking off as 1 does, and 250 turns
  // it on like 100.
  for (const auto& [volume, tracks] : {std::pair{"1", false}, {"100", true}, {"-5", false}, {"250", true}}) {
    game.serveConfig(element("configTrackVolume", volume));
    game.fetch();
    EXPECT_EQ(lists.getConfigTrackEnabled(), tracks) << volume;
  }
}

TEST_F(RemoteLists, AnInstallStaysInItsFirstTestGroups) {
  // The steps run in one install, so each row builds on the one before. -1 means that no group is
  // set yet. The second step sets home to 1 and sequence to 0; the later 0 for home and 1 for
  // sequence change nothing, while the variant turns to 1 when `configHomeID` first comes.
  const struct {
    const char* config;
    int home, variant, sequence;
  } steps[] = {
      {"", -1, 0, -1},
      {"<configTestHome>1</configTestHome><configTestSequence>0</configTestSequence>", 1, 0, 0},
      {"<configTestHome>0</configTestHome><configHomeID>3;4</configHomeID>", 1, 1, 0},
      {"<configTestSequence>1</configTestSequence>", 1, 1, 0},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.config);
    game.serveConfig(step.config);
    game.fetch();
    EXPECT_EQ(store().get(keys::kMultiHomepageTestEnabled), step.home);
    EXPECT_EQ(store().get(keys::kMultiHomepage), step.variant);
    EXPECT_EQ(store().get(keys::kSequenceScenesTestEnabled), step.sequence);
  }
}

TEST(PictureDownloadDeathTest, TheProcessCanEndWhileWorkersRun) {
  // In this style the child process runs the test again from its start instead of going on from a
  // fork, which matters here because other threads are running.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  PromoGame game;
  game.service.serve("/stalled.png", {"", 200, Fault::Stall});
  game.servePicture("/big.png", 900, 900);
  // The child process repeats the lines above, but uses its parent's server: its own would end with it.
  setenv("FENNIMO_PARENT_SERVICE", game.service.address().c_str(), 0);
  // The last argument of setenv() keeps a value that exists, so the child, which inherits its
  // parent's variables, reads the parent's address here.
  const std::string service = std::getenv("FENNIMO_PARENT_SERVICE");

  const auto quitWhileBusy = [&] {
    // One download hangs and a thousand more queue up. Once big.png has arrived the workers have
    // surely started, so the exit below meets them at work.
    downloadPictures({{service + "/stalled.png", "stalled.png"}}, [] {});
    downloadPictures(std::vector<PictureDownload>(1000, {service + "/big.png", "big.png"}), [] {});
    game.waitFor([] { return cached("big.png").has_value(); });
    std::error_code ignored;
    // std::exit() does not destroy local objects such as `game`, so the folders are removed by
    // hand. The error code keeps a failure from throwing, since workers may still be writing
    // there.
    std::filesystem::remove_all(std::filesystem::path(game.fixtures()).parent_path().parent_path(), ignored);
    std::exit(0);
  };
  EXPECT_EXIT(quitWhileBusy(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace fennimo
