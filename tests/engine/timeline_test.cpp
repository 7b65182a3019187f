/*
 * Checks timelines, tasks, timers and coroutines by moving the test clock and then reading the
 * node and the list `calls`. The notes record what ran and in which order, with the node's x where
 * the moment matters, so a call made too early, twice or never changes the list.
 */
#include "tests/engine/scene_test.h"

namespace cardhall {
namespace {

using testing::ElementsAre;

class Timelines : public SceneTest {
protected:
    // Reads x when the call runs, not when the timeline is built, so the text shows how far the
    // tweens had come.
    std::function<void()> NoteX() {
        return [this] { calls.push_back(fmt::format("{}", node->LocalPosition().x)); };
    }

    Ref<Image> node = Load<Image>(R"(<Image anchor="bottom-left"/>)");
};

TEST_F(Timelines, ALongFrameRunsEveryCallOnceWithTheTweensBeforeItComplete) {
    // Halfway through a tween of 1 second, inner notes 75 under the default easing (0 to 100) and
    // 200 under the linear one (100 to 300).
    const Timeline inner = Timeline().Pause(0.5f).Call(NoteX());
    const Task task = Timeline(node)
                          .Call(NoteX())
                          .Then(MoveLocalX(node, 100, 1))
                          .With(inner)
                          .Call(NoteX())
                          .Then(MoveLocalX(node, 300, 1).Eased(Ease::Linear))
                          .With(inner)
                          .Call(NoteX())
                          .Play();
    Frame(10);
    Frame();
    EXPECT_THAT(calls, ElementsAre("0", "75", "100", "200", "300"));
    EXPECT_FALSE(task.IsPlaying());
}

TEST_F(Timelines, StoppingOrReplacingLeavesEverythingWhereItIs) {
    Task task = Timeline(node).Then(MoveLocalX(node, 100, 1)).Call(Note("first")).Play();
    Pass(0.5);
    // The call runs after the assignment, when `task` already holds this timeline, so it stops
    // itself before "second". The first one, replaced halfway, leaves the node at 75.
    task = Timeline(node).Call([&] { task.Stop(); }).Call(Note("second")).Play();
    Pass(1);
    EXPECT_THAT(node->LocalPosition(), IsAt(75, 0));
    EXPECT_THAT(calls, testing::IsEmpty());
}

TEST_F(Timelines, FinishingPlaysTheRestAtOnceAndOnlyOnce) {
    Task task = Timeline(node).Then(MoveLocalX(node, 100, 1)).Pause(5).Call(NoteX()).Play();
    Pass(0.5);
    task.Finish();
    EXPECT_THAT(calls, ElementsAre("100"));
    task.Finish();
    // Longer than the 5.5 seconds that were left, so a call still waiting would show.
    Pass(6);
    EXPECT_THAT(calls, ElementsAre("100"));
}

TEST_F(Timelines, ALoopReplaysFromItsStart) {
    Timeline(node).Then(MoveLocalX(node, 100, 1).Eased(Ease::Linear)).Call(NoteX()).Loop(3).Play();
    // The second pass starts from 0 again, not from 100, and is a quarter through: x is 25.
    Frame(1.25);
    EXPECT_THAT(node->LocalPosition(), IsAt(25, 0));
    Frame(9);
    EXPECT_THAT(calls, ElementsAre("100", "100", "100"));
}

TEST_F(Timelines, RotationsTakeTheShortWayUnlessTheySpin) {
    node->SetLocalRotation({0, 0, 350});
    Timeline(node)
        .Then(Rotate(node, {0, 0, 10}, 1).Eased(Ease::Linear))
        .Then(Spin(node, {0, 0, -710}, 1).Eased(Ease::Linear))
        .Play();
    // The short way from 350 to 10 is +20, so three quarters give 365, which is 5. Spin takes its
    // target literally: from 10 to -710 is -720, an eighth of that is -90, and -80 reads as 280.
    Frame(0.75);
    EXPECT_NEAR(node->Rotation().z, 5, 0.01);
    Frame(0.375);
    EXPECT_NEAR(node->Rotation().z, 280, 0.01);
}

TEST_F(Timelines, ATweenWhoseTargetIsGoneIsSkipped) {
    const Ref<Image> other = Load<Image>("<Image/>");
    Timeline(node).Then(FadeOut(other, 1)).Then(Scale(other, 2, 1)).Call(Note("end")).Play();
    Pass(0.5);
    other->Destroy();
    // With the 0.5 before it this makes 2.1 seconds, more than both tweens take together.
    Pass(1.6);
    EXPECT_THAT(calls, ElementsAre("end"));
}

// The parameters are taken by value because the coroutine outlives the call, and references to
// temporaries would dangle.
Routine Wait(Pending pending, std::function<void()> then) {
    co_await std::move(pending);
    then();
}

struct TickCounter : Component {
    int ticks = 0;
    void OnTick() override { ++ticks; }
};

TEST_F(Timelines, TheTimeScaleHoldsGameTimeButNotRealTime) {
    const TickCounter& counter = node->Add<TickCounter>();
    Task repeating = Every(node, 0.25f, 0.5f, Note("every"));
    After(node, 1, Note("after"));
    Start(node, Wait(Seconds(0.5f), Note("game")));
    Start(node, Wait(RealSeconds(0.5f), Note("real")));

    Clock::SetTimeScale(0);
    Pass(2);
    Clock::SetTimeScale(1);
    // Game time starts only now: "every" falls at 0.25 and 0.75, "game" at 0.5 and "after" at 1.
    // "real" came while the scale was 0, and the 50 ticks all belong to this pass.
    Pass(1.01);
    repeating.Stop();
    EXPECT_EQ(counter.ticks, 50);
    Pass(1);
    EXPECT_THAT(calls, ElementsAre("real", "every", "game", "every", "after"));
}

}  // namespace
}  // namespace cardhall
