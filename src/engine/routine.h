#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/task.h"

namespace cardhall {

// What a routine waits for. It is looked at once a frame, from the next frame on.
struct Pending {
    explicit Pending(std::function<bool()> isOver, bool overAlready = false)
        : isOver(std::move(isOver)), overAlready(overAlready) {}

    std::function<bool()> isOver;
    bool overAlready;
};

Pending NextFrame();
// Of game time.
Pending Seconds(float seconds);
Pending RealSeconds(float seconds);

// Waits until the condition holds; not at all if it does already.
Pending Until(std::function<bool()> condition);

// A coroutine stepped by the frame loop. It can await NextFrame, Seconds, RealSeconds, Until and other
// routines. Write one as a function that takes its arguments by value: a lambda's captures would not outlive
// the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct Suspension {
        bool skip;
        bool await_ready() const noexcept { return skip; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    struct promise_type {
        std::function<bool()> isOver;
        std::exception_ptr failure;
        const Job* job = nullptr;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        Suspension await_transform(Pending&& pending);
        Suspension await_transform(Routine&& inner);
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    ~Routine();

    // Runs up to the next wait if the last one is over; true once the routine has ended.
    bool Step(const Job& job);

private:
    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

// Runs the routine up to its first wait now, and on from there until it or its owner ends.
Task Start(Owner owner, Routine routine);

}  // namespace cardhall
