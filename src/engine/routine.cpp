/*
 * Runs coroutines along with the frames. Start wraps a routine in a job, whose Advance calls Step
 * at most once a frame, and Step resumes the coroutine when the condition that its last wait left
 * in the promise holds. An awaited routine becomes such a condition itself, so asking whether the
 * outer one's wait is over is what steps the inner one.
 */
#include "engine/routine.h"

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/stage.h"

namespace cardhall {
namespace {

class RoutineJob : public Job {
public:
    RoutineJob(Owner owner, Routine routine) : Job(std::move(owner)), _routine(std::move(routine)) {}

    void Advance() override {
        const uint64_t frame = Stage::Current().FrameNumber();
        if (std::exchange(_lastFrame, frame) == frame) return;
        // Stays true if Step throws, so that a routine that failed is stopped too.
        bool ended = true;
        Log::Guarded("a routine", [&] { ended = _routine.Step(*this); });
        if (ended) Stop();
    }

private:
    Routine _routine;
    uint64_t _lastFrame = UINT64_MAX;
};

}  // namespace

Pending NextFrame() {
    return Pending([] { return true; });
}

Pending Seconds(float seconds) {
    return Pending([end = Clock::Game() + seconds] { return Clock::Game() >= end; });
}

Pending RealSeconds(float seconds) {
    return Pending([end = Clock::Real() + seconds] { return Clock::Real() >= end; });
}

Pending Until(std::function<bool()> condition) {
    const bool holds = condition();
    return Pending(std::move(condition), holds);
}

Routine::Suspension Routine::promise_type::await_transform(Pending&& pending) {
    isOver = std::move(pending.isOver);
    return {pending.overAlready};
}

Routine::Suspension Routine::promise_type::await_transform(Routine&& inner) {
    // The inner routine may end the owner, and then the outer one must not go on.
    auto held = std::make_shared<Routine>(std::move(inner));
    // Until asks at once, so the inner routine runs to its first wait now, and one that never
    // waits does not hold up the outer.
    return await_transform(Until([held, job = job] { return held->Step(*job) && job->IsRunning(); }));
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

bool Routine::Step(const Job& job) {
    promise_type& promise = _handle.promise();
    // Set before resuming, because awaiting another routine reads it.
    promise.job = &job;
    if (promise.isOver && !promise.isOver()) return false;
    _handle.resume();
    if (promise.failure) std::rethrow_exception(promise.failure);
    return _handle.done();
}

Task Start(Owner owner, Routine routine) {
    const auto job = std::make_shared<RoutineJob>(std::move(owner), std::move(routine));
    Task task = Stage::Current().scheduler().Add(job);
    // The frame check in Advance keeps a second call in this same frame from stepping it again.
    if (job->IsRunning()) job->Advance();
    return task;
}

}  // namespace cardhall
