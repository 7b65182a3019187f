/*
 * Drives picture downloads and the byte cache against a small make-believe web. The platform's
 * fetch hook logs the address in asked and answers from web. Download goes through the picture
 * manager and is judged by the view's texture; Request goes through the cache and returns the
 * bytes delivered. Time moves by Step or Advance, and Restart separates what memory held from what
 * lies on disk.
 */
#include "core/download_cache.h"
#include "core/web_raw_image_manager.h"
#include "engine/assets.h"
#include "engine/platform/files.h"
#include "engine/platform/image_codec.h"
#include "tests/support/journey.h"
#include "ui/player_icon.h"

namespace cardhall {
namespace {

using testing::ElementsAre;

class Downloads : public Journey, public Tracked {
protected:
    Downloads() {
        // The page is looked up when the request is made, so a test can change web between two
        // requests to tell a fresh fetch from a kept copy.
        platform().onFetch = [this](const WebRequest& request) -> std::optional<WebResponse> {
            asked.push_back(request.url);
            const auto page = web.find(request.url);
            return page == web.end() ? std::nullopt : std::optional(page->second);
        };
    }

    // Encodes a real picture two pixels high by saving it and reading the file back. The same file
    // is overwritten by the next call, which does no harm because the bytes have already been
    // copied into the response.
    WebResponse Png(int width) {
        const auto file = platform().DataDir() / "picture.png";
        SavePng(Bitmap({width, 2}), file);
        return {200, *ReadWholeFile(file)};
    }

    Ref<Picture> NewView() { return stage().Root().AddChild<Picture>(); }

    Ref<Picture> Download(const std::string& url, bool save) {
        const Ref<Picture> view = NewView();
        WebRawImageManager::Instance().AddImage(view, url, save);
        return view;
    }

    // Bytes that have not arrived after 0.2 seconds leave the word nothing as the result, which is
    // how a refused reply shows.
    std::string Request(const std::string& url) {
        std::string delivered = "nothing";
        DownloadCache::Instance().Request(url, {this, [&](const std::string& bytes) { delivered = bytes; }});
        Step(0.2);
        return delivered;
    }

    // An address that is not here stalls.
    std::map<std::string, WebResponse> web;
    std::vector<std::string> asked;
};

TEST_F(Downloads, OnlySavedPicturesAreFetchedOnce) {
    web = {{"http://a/kept", Png(3)}, {"http://a/notice", Png(4)}};
    // All four views are queued before a frame is stepped, so a single fetch of the kept address
    // has to serve two views, while the unsaved address is fetched for each of its views.
    const Ref<Picture> views[] = {Download("http://a/kept", true), Download("http://a/kept", true),
                                  Download("http://a/notice", false), Download("http://a/notice", false)};
    Step(1);
    EXPECT_THAT(asked, ElementsAre("http://a/kept", "http://a/notice", "http://a/notice"));
    for (const auto& view : views) ASSERT_TRUE(view->GetTexture());
    EXPECT_EQ(views[1]->GetTexture()->Size().x, 3);
}

TEST_F(Downloads, NoBadPictureIsShownOrHoldsUpTheQueue) {
    // Apart from the plain text, the refused replies carry a valid picture, so something else must
    // rule them out: the status 404, a width of 3000 pixels, 5 MiB of trailing blanks, or an
    // address that is not http.
    web = {{"http://a/error", {404, Png(3).body}},
           {"http://a/text", {200, "no picture"}},
           {"http://a/wide", Png(3000)},
           {"http://a/long", {200, Png(3).body + std::string(5 << 20, ' ')}},
           {"file:///picture", Png(3)},
           {"http://a/good", Png(3)}};
    std::vector<Ref<Picture>> refused;
    for (const char* url : {"http://a/stalls", "http://a/error", "http://a/text", "http://a/wide",
                            "http://a/long", "file:///picture"}) {
        refused.push_back(Download(url, true));
    }
    // Queued last on purpose: it shows up only if the stalled and refused requests before it give
    // way.
    const Ref<Picture> last = Download("http://a/good", true);
    Until("the last picture", [&] { return last->GetTexture() != nullptr; });
    for (const auto& view : refused) EXPECT_FALSE(view->GetTexture());
}

TEST_F(Downloads, ALatePictureLeavesAViewThatHasGoneOrShowsAnotherPlayer) {
    web = {{"http://a/first", Png(3)}, {"http://a/second", Png(3)}};
    for (const bool destroyed : {false, true}) {
        const Ref<Picture> seat = NewView();
        // Each round has its own address, so the second cannot be served from what the first one
        // left behind.
        Util::SetPlayerIcon(seat, {.icon = 250, .fb_icon = destroyed ? "http://a/first" : "http://a/second"});
        EXPECT_TRUE(seat->GetSprite()) << "the default portrait stands in";
        // The exchange empties the log while polling it, so the next round waits for its own
        // request.
        Until("the request", [&] { return !std::exchange(asked, {}).empty(); });

        destroyed ? seat->Destroy() : Util::SetPlayerIcon(seat, {.icon = 2});
        Step(0.5);
        // A destroyed seat is not looked at, because the left side ends the test early. That round
        // checks that the late picture does no harm.
        EXPECT_TRUE(destroyed || seat->GetSprite() == FindSprite("icons/icon_2"));
    }
}

TEST_F(Downloads, BytesAreKeptAMinuteInMemoryAndADayOnDisk) {
    const auto cache = platform().DataDir() / "cache";
    web["http://a/data"] = {200, "old"};
    EXPECT_EQ(Request("http://a/data"), "old");
    web["http://a/data"] = {200, "new"};

    // 86000 seconds is just short of a day's 86400, and the restart drops the copy in memory, so
    // the old bytes can come only from disk.
    platform().Advance(86000);
    Restart();
    EXPECT_EQ(Request("http://a/data"), "old");

    // Now 86500 seconds have passed. The outdated file must be gone after the restart, before
    // anything is requested.
    platform().Advance(500);
    Restart();
    EXPECT_TRUE(std::filesystem::is_empty(cache));
    EXPECT_EQ(Request("http://a/data"), "new");

    // With the files removed, memory is the one place that can still deliver the previous bytes.
    // After 121 more seconds that copy has lapsed too, and the fetch brings the latest page.
    std::filesystem::remove_all(cache);
    web["http://a/data"] = {200, "newest"};
    EXPECT_EQ(Request("http://a/data"), "new");
    Step(121);
    EXPECT_EQ(Request("http://a/data"), "newest");
}

TEST_F(Downloads, AnErrorPageIsNeitherDeliveredNorKept) {
    // An empty body counts as a failure even with status 200, so neither reply may leave a file in
    // the cache.
    web = {{"http://a/error", {500, "<h1>Oops</h1>"}}, {"http://a/empty", {200, ""}}};
    EXPECT_EQ(Request("http://a/error"), "nothing");
    EXPECT_EQ(Request("http://a/empty"), "nothing");
    EXPECT_TRUE(std::filesystem::is_empty(platform().DataDir() / "cache"));
}

}  // namespace
}  // namespace cardhall
