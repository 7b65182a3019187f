/*
 * Runs the client in its lobby against a simulated server and breaks the link in different ways.
 * Each test injects a fault, steps frames and then compares the number of connection attempts, the
 * login state, the visible screens and the count of spinners. Attempts are compared with a count
 * taken before the fault, since the way into the lobby has already made some.
 */
#include "core/event_manager.h"
#include "net/net_login_manager.h"
#include "net/net_manager.h"
#include "tables/local_text.h"
#include "tests/support/lobby_journey.h"

namespace cardhall {
namespace {

constexpr auto kStatistics = cs_pt_request_type::get_game_info;

class Connection : public LobbyJourney {
protected:
    static bool LoggedIn() { return NetLoginManager::Instance().LoginSuccess(); }

    void ExpectOneReconnect() {
        // Taken before stepping, so exactly one attempt has to fall within the next 1.5 seconds.
        const int attempts = link().ConnectAttempts;
        Step(1.5);
        EXPECT_EQ(link().ConnectAttempts, attempts + 1);
        EXPECT_TRUE(LoggedIn());
        EXPECT_TRUE(Sees("UIMain"));
        EXPECT_EQ(Spinners(), 0);
    }

    Tracked owner;
};

TEST_F(Connection, AClosedConnectionIsReplacedAtOnceAndShowsWhatChangedMeanwhile) {
    int disconnects = 0, relogins = 0;
    EventManager::Subscribe(SCEvent::Net_Disconnect, &owner, [&] { ++disconnects; });
    EventManager::Subscribe(SCEvent::ReloginSuccess, &owner, [&] { ++relogins; });

    server().CutLinks();
    // The gold changes while no link is up, so the new figure can reach the screen only through
    // the relogin.
    player().SetGold(777);
    ExpectOneReconnect();
    EXPECT_EQ(TextOf("UIMain/Money"), "777");
    EXPECT_THAT(link().WebRequests.back().url, testing::EndsWith(":20004/disconnect"));
    EXPECT_EQ(disconnects, 1);
    EXPECT_EQ(relogins, 1);
}

TEST_F(Connection, AnImpossibleLengthOrAFailingCallbackMakesANewConnection) {
    // A length counts the two code bytes, so 0 and 1 are too small; 0xFFFF is one above the
    // longest frame the client accepts.
    for (const Bytes& length : {Bytes{0, 0}, Bytes{0, 1}, Bytes{0xFF, 0xFF}}) {
        server().Inject(length);
        ExpectOneReconnect();
    }
    NetManager::SendPlatform(kStatistics, Awaited(&owner, [] { throw std::runtime_error("no such luck"); }));
    ExpectOneReconnect();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("no such luck")));
}

TEST_F(Connection, AServerThatKeepsClosingIsAskedOnceASecond) {
    const int attempts = link().ConnectAttempts;
    for (int frame = 0; frame < 330; ++frame) {
        // Cut before each frame, so no replacement lasts. Six attempts in 330 frames show that
        // they are paced and not made once a frame.
        server().CutLinks();
        StepFrame();
    }
    EXPECT_EQ(link().ConnectAttempts - attempts, 6);
    Until("the relogin", LoggedIn);
}

TEST_F(Connection, TwentyOneFailuresInARowAskThePlayer) {
    server().Faults.RefuseConnections = true;
    server().CutLinks();
    Until("UIMessage");
    EXPECT_EQ(TextOf("UIMessage/_content"), LocalText("connect_faild"));
    EXPECT_EQ(Spinners(), 0);

    const int attempts = link().ConnectAttempts;
    Click("UIMessage/_okBtn");
    Step(5);
    // Another full round of 21 shows that OK starts the count afresh, and that the client then
    // waits for the player again.
    EXPECT_EQ(link().ConnectAttempts - attempts, 21);

    server().Faults.RefuseConnections = false;
    Click("UIMessage/_okBtn");
    Until("the relogin", LoggedIn);

    server().Faults.RefuseConnections = true;
    server().CutLinks();
    ClickWhenReady("UIMessage/_cancelBtn");
    EXPECT_TRUE(stage().IsQuitting());
}

TEST_F(Connection, AConnectGivesUpAtItsStep455) {
    server().Faults.StallConnections = true;
    NetManager::Instance().Reconnect();
    // Starts at 1 so that Reconnect counts as the first step; 455 is therefore reached after 454
    // frames. The bound of 1000 ends the loop if the message never comes.
    int steps = 1;
    for (; !Logged("connect overtime!") && steps < 1000; ++steps) StepFrame();
    EXPECT_EQ(steps, 455);
    EXPECT_TRUE(Sees("UIConnection"));
}

// The coroutine keeps its own copy of owner but only a reference to answers, so the counter must
// outlive the routine.
Routine AskAfterAFrame(Owner owner, int& answers) {
    co_await NextFrame();
    NetManager::SendPlatform(kStatistics, Awaited(owner, [&answers] { ++answers; }));
}

TEST_F(Connection, ARequestLeavesWithTheFrameThatMadeIt) {
    // The routine asks in the first frame, after the frame has read and sent; the server answers in the next.
    int answers = 0;
    const Task asking = Start(&owner, AskAfterAFrame(&owner, answers));
    StepFrame();
    EXPECT_EQ(answers, 0);
    // Had the request waited for the next frame's send, its answer would come a frame later than
    // this.
    StepFrame();
    EXPECT_EQ(answers, 1);
}

TEST_F(Connection, TheSpinnerEndsWithItsRequestWhateverBecomesOfIt) {
    int answers = 0;
    const auto ask = [&](Owner asker) {
        NetManager::SendPlatform(kStatistics, Awaited(asker, [&] { ++answers; }));
    };
    server().Faults.HoldFrames = {kStatistics};

    ask(&owner);
    // The first request is still queued, so this one is dropped and must not leave a second
    // spinner behind.
    ask(&owner);
    EXPECT_EQ(Spinners(), 1) << "dropped as a duplicate";
    Settle();

    auto screen = std::make_unique<Tracked>();
    // The first request has been sent and waits. This one takes over its reply, so one spinner
    // ends as another begins.
    ask(screen.get());
    Settle();
    EXPECT_EQ(Spinners(), 1) << "replaced while waiting";

    screen.reset();
    server().ReleaseHeld();
    Settle();
    EXPECT_EQ(Spinners(), 0) << "answered after its screen closed";

    server().Faults.DropFrames = {kStatistics};
    // This request gets no answer at all; the lost connection has to end its spinner, which
    // ExpectOneReconnect checks.
    ask(&owner);
    Settle();
    server().CutLinks();
    ExpectOneReconnect();
    EXPECT_EQ(answers, 0);
}

TEST_F(Connection, ComingBackFromTheBackgroundReconnectsUnlessToldNotTo) {
    const int attempts = link().ConnectAttempts;
    for (const bool keep : {false, true, true}) {
        // The flag is only ever turned on: the first round reconnects, and the next two must leave
        // the count at that one attempt.
        NetLoginManager::Instance().DontDisConn |= keep;
        stage().SetPaused(true);
        stage().SetPaused(false);
        Step(1);
        EXPECT_EQ(link().ConnectAttempts, attempts + 1);
        EXPECT_TRUE(LoggedIn());
    }
}

}  // namespace
}  // namespace cardhall
