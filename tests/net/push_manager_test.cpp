/*
 * Checks how pushes travel from the connection through a PushManager to its own handler and then
 * to the screens, and how ServerTimer counts. Push injects a frame, the manager either runs it at
 * once or queues it, and the queue gives up one push a frame. Nothing is kept before the snapshot
 * has come.
 */
#include "net/push_manager.h"

#include "net/server_timer.h"
#include "tests/support/lobby_journey.h"

namespace cardhall {
namespace {

using testing::ElementsAre;

enum class TestPush : uint8_t { snapshot, move, for_screens, unbound };
constexpr uint8_t kFamily = 21;

// Runs its snapshot at once and queues the rest, as the card games do.
class TestManager : public PushManager {
public:
    TestManager() : PushManager(cs_com_parent_protocol_type{kFamily}) {}

    std::vector<int> moves;

private:
    void RegistPush() override {
        // The three forms differ: no body and no handler, a handler whose parameter gives the body
        // type, and a body type alone for pushes that only screens hear. The fourth code, unbound,
        // is left out on purpose.
        Regist(TestPush::snapshot);
        Regist(TestPush::move, &TestManager::OnMove);
        Regist<cs_com_uint8>(TestPush::for_screens);
    }

    void ExcutePush(CommonPush push) override {
        // Only the chosen branch is evaluated, so the push is moved from only when it is queued.
        push.Is(TestPush::snapshot) ? Excute(push) : SaveMessage(std::move(push));
    }

    void OnMove(const cs_com_uint8& move) { moves.push_back(move.value); }
};

class Pushes : public LobbyJourney {
protected:
    // The manager is a member and exists by now; this frame lets it start before a test pushes
    // anything.
    Pushes() { StepFrame(); }

    void Push(TestPush child, uint8_t value = 0) {
        // Length 3 stands for the two codes and the value.
        server().Inject(Bytes{0, 3, kFamily, ToByte(child), value});
    }

    TestManager& manager = stage().Root().AddChild("Test").Add<TestManager>();
};

TEST_F(Pushes, AreDroppedUntilTheSnapshotAndThenRunOneAFrame) {
    Push(TestPush::move, 1);
    Push(TestPush::snapshot);
    for (const uint8_t move : {2, 3, 4}) Push(TestPush::move, move);

    // The snapshot and move 2 share the first frame, then 3 and 4 take one each. Move 1 came too
    // early and is gone.
    for (const size_t run : {1, 2, 3}) {
        StepFrame();
        EXPECT_EQ(manager.moves.size(), run);
    }
    EXPECT_THAT(manager.moves, ElementsAre(2, 3, 4));
}

TEST_F(Pushes, ReachScreensAfterTheManagerForAsLongAsTheyLive) {
    Tracked staying;
    auto leaving = std::make_unique<Tracked>();
    // Screens write into the manager's own list, so the result shows who heard a push first.
    std::vector<int>& heard = manager.moves;
    manager.RegistPanelPush(TestPush::move, leaving.get(),
                            [&](const cs_com_uint8& m) { heard.push_back(10 + m.value); });
    manager.RegistPanelPush(TestPush::move, &staying, [&] { heard.push_back(20); });
    manager.RegistPanelPush(TestPush::for_screens, &staying,
                            [&](const cs_com_uint8& m) { heard.push_back(m.value); });
    manager.RegistPanelPush(TestPush::unbound, &staying, [&] { heard.push_back(-1); });

    Push(TestPush::snapshot);
    Push(TestPush::move, 1);
    Settle();
    leaving.reset();
    Push(TestPush::move, 2);
    Push(TestPush::unbound);
    Push(TestPush::for_screens, 99);
    Settle();
    // Move 1 gives 1, 11 and 20: manager, then screens in the order they registered. After leaving
    // is gone, move 2 gives only 2 and 20. The unbound push reaches nobody.
    EXPECT_THAT(heard, ElementsAre(1, 11, 20, 2, 20, 99));
}

using ServerTimers = LobbyJourney;

TEST_F(ServerTimers, CountWholeSecondsOnTheServersClock) {
    const ServerTimer turn = Util::NewServerTimer(15);
    EXPECT_NEAR(turn.startTS(), server().Clock.Now(), 2);
    // A start 1000 seconds ahead counts as nothing passed, so the full 15 remain below.
    const ServerTimer later(turn.startTS() + 1000, 15);

    Step(10);
    EXPECT_EQ(turn.passed(), 10u);
    EXPECT_EQ(turn.remain(), 5u);
    EXPECT_FALSE(turn.isTimeout());
    EXPECT_EQ(later.remain(), 15u);

    Step(10);
    EXPECT_TRUE(turn.isTimeout());
    // 20 seconds have gone by, but the passed time stops at the duration.
    EXPECT_EQ(turn.passedStr(), "00:00:15");

    EXPECT_TRUE(ServerTimer(turn.startTS(), 0).isTimeout());
    // A duration of zero gives a full scale and no division by zero.
    EXPECT_EQ(ServerTimer(turn.startTS(), 0).scale(), 1);
    EXPECT_EQ(ServerTimer(0, 3725).durationStr(), "01:02:05");
    // 90000 seconds are one day of 86400 and one hour; the day is written before a dot.
    EXPECT_EQ(ServerTimer(0, 90000).durationStr(), "1.01:00:00");
}

}  // namespace
}  // namespace cardhall
