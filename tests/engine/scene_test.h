/*
 * The shared fixture for scene tests: it builds nodes from layout text, moves a virtual clock,
 * sends pointer input and gathers notes and logged errors. Time passes only through Frame, which
 * Pass and Swipe call in turn, so a test decides exactly how many frames run.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>

#include "engine/engine.h"
#include "engine/platform/virtual_platform.h"
#include "engine/stage.h"

namespace cardhall {

MATCHER_P2(IsAt, x, y, fmt::format("is at ({}, {})", x, y)) {
    *result_listener << fmt::format("which is ({}, {})", arg.x, arg.y);
    return glm::distance(Vec2(arg), Vec2(x, y)) < 0.01f;
}

// An empty stage on a virtual clock. The test fails if it leaves a logged error untaken.
class SceneTest : public testing::Test {
protected:
    ~SceneTest() override { EXPECT_THAT(errors, testing::IsEmpty()); }

    // The root's anchor is the middle of the canvas, (640, 360).
    template <class T = Node>
    Ref<T> Load(const std::string& xml) {
        // A deque does not move its elements as it grows, so earlier layouts stay in place when a
        // test loads more.
        return stage.Root().Adopt(_layouts.emplace_back(Blueprint::Parse("Test", xml)).Build())->Get<T>();
    }

    void Frame(double seconds = Stage::kFrameSeconds) {
        platform.Advance(seconds);
        stage.Frame();
    }

    void Pass(double seconds) {
        // Rounds to whole frames, so less than half a frame runs none.
        for (long frames = std::lround(seconds / Stage::kFrameSeconds); frames > 0; --frames) Frame();
    }

    void Tap(Vec2 position) {
        stage.input().PointerDown(position);
        stage.input().PointerUp(position);
    }

    void Swipe(Vec2 from, Vec2 to) {
        stage.input().PointerDown(from);
        for (int step = 1; step <= 10; ++step) {
            stage.input().PointerMove(Mix(from, to, step / 10.f));
            Frame();
        }
        stage.input().PointerUp(to);
    }

    // A callback that notes its name in `calls`.
    std::function<void()> Note(std::string name) {
        // The callback holds `this`, so it must not outlive the fixture.
        return [this, name] { calls.push_back(name); };
    }

private:
    std::deque<Blueprint> _layouts;

protected:
    // Declared before the listener and the stage, and so destroyed after them: a callback or an
    // error during the stage's teardown still has a list to write to.
    std::vector<std::string> calls, errors;
    Log::Listener listener{[this](const LogEntry& entry) {
        if (entry.severity >= Severity::Error) errors.push_back(entry.message);
    }};
    VirtualPlatform platform{testing::TempDir() + "cardhall-scene"};
    Stage stage{platform};
};

}  // namespace cardhall
