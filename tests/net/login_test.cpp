/*
 * Follows a login from the button through the web request and the game connection to the lobby,
 * and the relogin after a lost link. The web side answers with a JSON record whose session is then
 * presented on the game connection. Tests set a fault or a canned answer first, then click or cut
 * the link, and finally check the screens, the requests made and the frames the server received.
 * The seated tests add a game of their own to see where a relogin leads when the player has a
 * seat.
 */
#include "core/event_manager.h"
#include "net/games.h"
#include "net/local_player.h"
#include "net/net_login_manager.h"
#include "tables/local_text.h"
#include "tests/support/lobby_journey.h"

namespace cardhall {
namespace {

using standin::WebAnswer;
using testing::ElementsAre;
using testing::EndsWith;
using testing::SizeIs;

bool LoggedIn() {
    return NetLoginManager::Instance().LoginSuccess();
}

// Each entry breaks a different step. The 500 carries a complete record, so the status alone must
// condemn it; another has a session but no version, and one is not JSON. The last passes the web
// step and fails only later.
const WebAnswer kUselessAnswers[] = {
    {0, ""},
    {500, R"({"result":"ok","version":7,"session":"0123456789abcdef"})"},
    {200, ""},
    {200, R"({"result":"ok","session":"a"})"},
    {200, "<html>This is no login record at all.</html>"},
    {200, R"({"result":"no","version":-1,"session":"0123456789abcdef"})"},
    {200, R"({"result":"ok","version":7,"session":""})"},
    // The game connection refuses this one.
    {200, R"({"result":"ok","version":7,"session":"never handed out"})"},
};

class Login : public Journey {
protected:
    // The base is complete when this body runs, so each test begins on the login screen. A derived
    // fixture can pass settings of its own.
    explicit Login(Settings settings = {}) : Journey(std::move(settings)) { steps::ReachLogin(*this); }

    // Each useless answer ends in the tip, whose OK tries again.
    void ExpectRetriesUntilAnswered(const std::string& path, const std::function<void()>& begin) {
        // The first attempt is the caller's action; from then on it is the OK of the tip left by
        // the previous answer. The answer has to be in place before the attempt.
        std::function<void()> attempt = begin;
        for (const WebAnswer& answer : kUselessAnswers) {
            SCOPED_TRACE(answer.body);
            server().Faults.WebAnswers[path] = answer;
            attempt();
            Step(0.5);
            ASSERT_EQ(TextOf("UITipPanel/Content"), LocalText("connect_faild"));
            EXPECT_FALSE(Sees("UIConnection"));
            EXPECT_FALSE(LoggedIn());
            attempt = [this] { Click("UITipPanel/OkBtn"); };
        }
        server().Faults.WebAnswers.clear();
        // The faults are gone, so the OK of the last tip now leads to a proper login.
        attempt();
        Until("the login", LoggedIn);
    }
};

TEST_F(Login, AGuestPostsTheDeviceAndPresentsTheSessionWhichIsNeverLogged) {
    EXPECT_FALSE(Sees("TestObj"));
    EXPECT_THAT(TextOf("FacebookLoginTip"), testing::HasSubstr("10,000"));
    platform().deviceId = "phone-7";
    Click("TouristBtn");
    Until("UIMain");

    const WebRequest& post = link().WebRequests.back();
    EXPECT_EQ(post.url, "http://127.0.0.1:20004/login");
    EXPECT_EQ(post.method, "POST");
    EXPECT_EQ(post.body, R"({"user_id":"","token":"","channel":"0","device_id":"phone-7","type":0})");
    EXPECT_EQ(stage().preferences().GetInt("loginType", -1), 0);
    EXPECT_FALSE(Sees("UILogin") || Sees("BootStrap") || Sees("UIConnection"));

    const auto logins = server().Bodies({0, 1});
    ASSERT_THAT(logins, SizeIs(1));
    // The first byte of the body is the length of the session, so the text to look for begins
    // behind it.
    EXPECT_FALSE(Logged(std::string(logins[0].begin() + 1, logins[0].end())));
}

TEST_F(Login, ASocialLoginPostsItsTokenAndACancelledOneStaysOnTheScreen) {
    Click("FacebookBtn");
    ClickWhenReady("SimulatedSheet/CancelBtn");
    // Cancelling leaves one error in the log and the login screen open, so the button can be
    // clicked again.
    Step(0.5);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("login in facebook failed")));

    Click("UILogin/FacebookBtn");
    ClickWhenReady("SimulatedSheet/ConfirmBtn");
    Until("UIMain");
    const GameDefine& game = GameDefine::Instance();
    // The doubled braces are how fmt writes a literal brace.
    EXPECT_EQ(link().WebRequests.back().body,
              fmt::format(R"({{"user_id":"{}","token":"{}","channel":"0","device_id":"","type":1}})",
                          game.Facebook_userID, game.Facebook_tokern));
    EXPECT_FALSE(Logged(game.Facebook_tokern));
}

TEST_F(Login, EveryFailureOfAFirstLoginOrAReloginOffersARetry) {
    ExpectRetriesUntilAnswered("/login", [this] { Click("TouristBtn"); });
    steps::DismissNotices(*this);
    // The same answers now meet the relogin, which asks another path and is started by a cut link
    // and not by a button.
    ExpectRetriesUntilAnswered("/disconnect", [this] { server().CutLinks(); });
}

TEST_F(Login, TwoTapsWhileConnectingMakeOneLogin) {
    // Refusing comes before the cut, or the client would be connected again before the two logins
    // are made.
    server().Faults.RefuseConnections = true;
    server().CutLinks();
    Step(0.1);
    NetLoginManager::Instance().Login(cs_pt_login_type::tourist);
    NetLoginManager::Instance().Login(cs_pt_login_type::tourist);
    Step(0.1);
    server().Faults.RefuseConnections = false;
    Until("UIMain");
    EXPECT_THAT(link().WebRequests, SizeIs(2)) << "the version check and one login";
    EXPECT_THAT(server().Bodies({0, 1}), SizeIs(1));
}

TEST_F(Login, OneThatIsPausedOrNeverAnsweredStartsAgain) {
    server().Faults.DropFrames = {cs_pt_request_type::login};
    Click("TouristBtn");
    // No frame has run since the click, so the pause meets the login at its very start.
    stage().SetPaused(true);
    stage().SetPaused(false);
    Step(14);
    // Only one login has reached the server in all this time, and its answer is lost. With the
    // fault lifted the lobby must appear within a limit of 2 and without a click, so the client
    // has to start again by itself.
    EXPECT_THAT(server().Bodies({0, 1}), SizeIs(1));
    server().Faults.DropFrames.clear();
    Until("UIMain", 2);
}

TEST_F(Login, PushesBeforeItsReplyAreIgnored) {
    Step(0.1);
    // The length 11 covers the two codes and nine body bytes. The link is up but nobody has logged
    // in on it yet.
    server().Inject(Bytes{0, 11, 1, 27, 1, 50, 0, 0, 0, 0, 0, 0, 0});
    Step(0.1);
    EXPECT_FALSE(Sees("UITipPanel"));
}

TEST_F(Login, AReloginMeetsTheVersionCheck) {
    steps::ReachLobby(*this);
    // A version above the 7 used elsewhere leads to the store.
    server().Faults.WebAnswers["/disconnect"].body = R"({"version":8,"session":"0123456789abcdef"})";
    server().CutLinks();
    ClickWhenReady("UIMessage/_okBtn");
    EXPECT_EQ(platform().hostCalls.back().method, "OpenGooglePlay");
    ClickWhenReady("SimulatedSheet/ConfirmBtn");

    // Version 0 shows the text that came with the record, here the English one, and its OK quits.
    server().Faults.WebAnswers["/disconnect"].body =
        R"({"version":0,"content":{"en":"Back at six","ind":""}})";
    server().CutLinks();
    Step(2);
    EXPECT_EQ(TextOf("UIMessage/_content"), "Back at six");
    EXPECT_FALSE(Sees("UIConnection"));
    Click("UIMessage/_okBtn");
    EXPECT_TRUE(stage().IsQuitting());
}

TEST(LoginCutOff, AfterAnyFrameItEndsInTheLobbyWithoutAClick) {
    // A fresh Driver for each round keeps one cut from affecting the next. The cut moves one frame
    // further each time, so it falls at a different point of the login.
    for (int frames = 1; frames <= 6; ++frames) {
        SCOPED_TRACE(frames);
        Driver driver;
        driver.server().Faults.MostBytesPerRead = 7;
        steps::ReachLogin(driver);
        driver.server().Faults.CutAfterFrames = frames;
        driver.Click("TouristBtn");
        // The server clears the count when it makes the cut.
        driver.Until("the cut", [&] { return !driver.server().Faults.CutAfterFrames; });
        // Gives the client time to notice the cut; a login completed just before it could
        // otherwise still count as success.
        driver.Step(0.5);
        driver.Until("the login", LoggedIn);
        EXPECT_TRUE(driver.Sees("UIMain"));
        EXPECT_FALSE(driver.Sees("UIConnection"));
        EXPECT_THAT(driver.TakeErrors(), testing::IsEmpty());
    }
}

class DebugLogin : public Login {
protected:
    DebugLogin() : Login({.game = {.IS_DEBUG = true}}) {}
};

TEST_F(DebugLogin, ATestLoginNeedsANameAndRemembersIt) {
    Click("TestBtn");
    Step(0.3);
    // The one request is the version check, so the click without a name posted nothing.
    EXPECT_THAT(link().WebRequests, SizeIs(1));

    Type("InputText", "asha");
    Click("TestBtn");
    Until("UIMain");
    EXPECT_THAT(link().WebRequests.back().url, EndsWith("/test_login"));
    EXPECT_EQ(link().WebRequests.back().body, R"({"user_name":"asha"})");

    // The name has to come back after a restart, so it must have been stored outside the running
    // client.
    Restart();
    Until("UILogin");
    EXPECT_EQ(TextOf("InputText/Text"), "asha");
}

// A game of the test's own, whose table is the help panel. Its player is always seated in room 4.
class SeatedLogin : public LobbyJourney {
protected:
    static constexpr E_g_game_type kGame{9};
    static inline const FrameCodes kJoin{20, 0};

    struct Game : standin::Service {
        explicit Game(standin::Server& server) {
            // The handler reads verdict at each request, so a test can change it between two
            // joins.
            server.On(kJoin, [this](standin::Request& request) { request.Reply(verdict); });
        }
        std::optional<cs_com_uint8_double> SeatOf(const standin::Account&) const override {
            // The same seat is given for any account, so each login from now on reports room 4 of
            // this game.
            return cs_com_uint8_double{.value1 = ToByte(kGame), .value2 = 4};
        }

        cs_com_error_type verdict = cs_com_error_type::ok;
    };

    SeatedLogin() {
        // The base has already brought the player into the lobby, so the seat first shows at the
        // next login. That is why these tests begin with a relogin.
        server().Add<Game>();
        RegisterGame({kGame, UIManager::UIHelp, std::bind_front(RequestJoin, kJoin)});
    }
};

TEST_F(SeatedLogin, RejoinsTheTableOrRefreshesTheOneThatIsOpen) {
    steps::CutAndRelogin(*this);
    Until("UIHelp");
    EXPECT_FALSE(Sees("UIMain"));

    Tracked owner;
    std::vector<std::string> events;
    EventManager::Subscribe(SCEvent::Rest_connect, &owner, [&] { events.push_back("refresh"); });
    EventManager::Subscribe(SCEvent::ReloginSuccess, &owner, [&] { events.push_back("relogin"); });
    steps::CutAndRelogin(*this);
    Settle();
    EXPECT_THAT(events, ElementsAre("refresh", "relogin"));
    // One join in total, from the first relogin. With its table open, the second one only
    // publishes the refresh and then the relogin event.
    EXPECT_THAT(server().Bodies(kJoin), ElementsAre(Bytes{4}));
}

TEST_F(SeatedLogin, ARejoinThatIsLostIsMadeAgain) {
    // The relogin itself succeeds and only the join is lost, so the next relogin must not take the
    // player for seated already.
    server().Faults.DropRequests = {kJoin};
    steps::CutAndRelogin(*this);
    Settle();
    server().Faults.DropRequests.clear();
    steps::CutAndRelogin(*this);
    Until("UIHelp", 1);
}

TEST_F(SeatedLogin, ARefusedRejoinEndsInTheLobby) {
    for (const auto verdict : {cs_com_error_type::room_not_found, cs_com_error_type::game_maintained}) {
        // Closes the lobby too, so UIMain can be seen below only if the refusal opened it again.
        UIManager::Instance().CloseAll();
        server().Get<Game>().verdict = verdict;
        steps::CutAndRelogin(*this);
        Settle();
        // Maintenance is told in a tip that has to be confirmed first.
        if (verdict == cs_com_error_type::game_maintained) Click("UITipPanel/OkBtn");
        EXPECT_TRUE(Sees("UIMain"));
        EXPECT_EQ(Me().GameType, kInLobby);
        EXPECT_EQ(Spinners(), 0);
    }
}

}  // namespace
}  // namespace cardhall
