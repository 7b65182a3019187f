/*
 * Posts notices on the test server and checks what the player sees of them, first as popups after
 * a login and then as text scrolling through the lobby. Popups have to be on the server before the
 * login, while marquee notices are posted and removed as the client runs. The scrolling text is
 * observed by sampling its position, so the expected lists depend on the intervals and on the time
 * stepped beforehand.
 */
#include "standin/platform/notices.h"

#include "tests/support/lobby_journey.h"

namespace cardhall {
namespace {

using standin::Bilingual;
using testing::ElementsAre;

class PopupNotices : public Journey {
protected:
    // Returns with the first popup open. It waits for that panel, so the list must hold at least
    // one notice.
    void LogInTo(std::vector<cs_com_popup_notice> notices, LanguageEnum language = LanguageEnum::English) {
        server().Get<standin::Notices>().Popups = std::move(notices);
        steps::ReachLogin(*this, language);
        Click("TouristBtn");
        Until("UIPopupNotice");
        Step(0.5);
    }

    void Press(std::string_view path) {
        Click(path);
        Step(0.5);
    }
};

TEST_F(PopupNotices, ShowByIdAndTheBonusFollowsTheLast) {
    server().AccountOf({cs_pt_login_type::tourist, platform().DeviceId()}).AddBonus(500, "");
    // The ids 5, 2 and 9 are shown as 2, 5, 9. The title of 9 cannot be read as bilingual text and
    // comes out empty, but the notice still takes its turn.
    LogInTo({{.id = 5, .title = Bilingual("five", "")},
             {.id = 2, .title = Bilingual("two", "")},
             {.id = 9, .title = "{"}});

    for (const char* title : {"two", "five", ""}) {
        EXPECT_EQ(TextOf("TextTip/Title"), title);
        EXPECT_FALSE(Logged("UILottery"));
        Press("UIPopupNotice/CloseBtn");
    }
    EXPECT_FALSE(Sees("UIPopupNotice"));
    EXPECT_TRUE(Logged("UILottery"));
}

TEST_F(PopupNotices, APictureComesInThePlayersLanguageAndLeadsOnlyWhereThereIsAWayBack) {
    std::vector<cs_com_popup_notice> notices;
    for (const char* target : {"", "../Tables/g_item_table", "UIMoney", "UITeenPattiPanel", "UIHelp"}) {
        notices.push_back({.url = "http://127.0.0.1/a_/b_.png", .open_interface = target});
    }
    LogInTo(notices, LanguageEnum::India1);
    // Each underscore gets the language suffix, in the folder as well as in the file name:
    // a_/b_.png becomes a_ind/b_ind.png.
    EXPECT_EQ(link().WebRequests.back().url, "http://127.0.0.1/a_ind/b_ind.png");

    // The first four targets must leave lobby and popup in place when clicked; only the fifth,
    // UIHelp, may replace them.
    for (size_t shown = 1; shown < notices.size(); ++shown) {
        Press("ImageTip/Image");
        ASSERT_TRUE(Sees("UIMain") && Sees("UIPopupNotice")) << shown;
        Press("UIPopupNotice/CloseBtn");
    }
    Press("ImageTip/Image");
    EXPECT_TRUE(Sees("UIHelp") && !Sees("UIMain") && !Sees("UIPopupNotice"));
}

class Marquee : public LobbyJourney {
protected:
    Marquee() {
        // Walks a copy, because Remove may change the list. The 20 seconds then let a text that is
        // already scrolling leave the strip.
        for (const cs_com_notice& notice : std::vector(player().State.notices)) notices.Remove(notice.id);
        Step(20);
    }

    // Overwrites the id, end and content of the notice passed in; the end is set so late that no
    // notice expires during a test.
    void Post(uint32_t id, std::string_view text, cs_com_notice notice) {
        notice.id = id;
        notice.end_ts = UINT32_MAX;
        notice.content = Bilingual(text, "");
        notices.Post(notice);
    }

    // The texts that enter the strip in that time.
    std::vector<std::string> Watch(double seconds) {
        std::vector<std::string> texts;
        const Node& content = At("UIRollNotice/Content");
        for (double waited = 0; waited < seconds; waited += 0.5) {
            const float before = content.LocalPosition().x;
            Step(0.5);
            // The text scrolls to the left, so a jump to the right between two samples means that
            // a new one has entered. Two entries within one half second would count as one.
            if (content.LocalPosition().x > before) texts.push_back(TextOf("UIRollNotice/Content"));
        }
        return texts;
    }

    bool IsInSight() { return At("Marquee").WorldBox().Overlaps(At("UIRollNotice").WorldBox()); }

    standin::Notices& notices = server().Get<standin::Notices>();
};

TEST_F(Marquee, PlaysWhatIsMeantForItAtItsInterval) {
    EXPECT_FALSE(IsInSight());
    Post(101, "lobby", {.interval = 60, .play_pos = 1, .times = 1});
    Post(102, "table", {.play_pos = 3, .times = 1});
    // Position 2 does play in the lobby, as the next test shows, so times = 0 alone holds this one
    // back.
    Post(103, "never", {.play_pos = 2, .times = 0});
    EXPECT_THAT(Watch(5), ElementsAre("lobby"));
    EXPECT_TRUE(IsInSight());

    Post(101, "replaced", {.interval = 60, .play_pos = 1, .times = 1});
    // Nothing enters until 73 seconds after the first post, so the 60 seconds do not run from the
    // moment the text entered.
    EXPECT_THAT(Watch(68), ElementsAre());
    EXPECT_FALSE(IsInSight());
    EXPECT_THAT(Watch(10), ElementsAre("replaced"));
}

TEST_F(Marquee, AnInsertedNoticeGoesNextAndRunsOut) {
    Post(101, "first", {.interval = 999, .play_pos = 1, .times = 1});
    Post(102, "second", {.interval = 999, .play_pos = 2, .times = 1});
    Step(3);
    // "first" entered during the three seconds before and is not in the list; "urgent" overtakes
    // "second", which was posted earlier.
    Post(103, "urgent", {.play_pos = 1, .is_insert = true, .times = 3});
    EXPECT_THAT(Watch(100), ElementsAre("urgent", "second", "urgent"));
}

TEST_F(Marquee, DeletingTheNoticeThatScrollsCostsNoOtherItsTurn) {
    for (const uint32_t id : {101, 102, 103})
        Post(id, std::to_string(id), {.interval = 999, .play_pos = 1, .times = 1});
    Step(3);
    notices.Remove(101);
    EXPECT_THAT(Watch(35), ElementsAre("102", "103"));
    notices.Remove(103);
    EXPECT_THAT(Watch(20), ElementsAre());
}

TEST_F(Marquee, ANoticeDeletedBeforeItsScrollStartsIsNotShown) {
    // Steps of a hundredth of a second stop right after the text is set, before it comes into
    // sight.
    Post(101, "gone", {.interval = 999, .play_pos = 1, .times = 1});
    while (TextOf("UIRollNotice/Content") != "gone") Step(0.01);
    notices.Remove(101);
    EXPECT_THAT(Watch(20), ElementsAre());
    EXPECT_FALSE(IsInSight());
}

}  // namespace
}  // namespace cardhall
