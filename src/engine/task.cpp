#include "engine/task.h"

#include <optional>

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/stage.h"

namespace cardhall {
namespace {

class TimedCall : public Job {
public:
    TimedCall(Owner owner, float first, std::optional<float> period, std::function<void()> call)
        : Job(std::move(owner)), _due(Clock::Game() + first), _period(period), _call(std::move(call)) {}

    void Advance() override {
        // Frame times that add up to the delay must reach it, however they round.
        constexpr double kSlack = 1e-6;
        if (Clock::Game() + kSlack < _due) return;
        if (_period) {
            _due = std::max(_due + *_period, Clock::Game());
        } else {
            Stop();
        }
        _call();
    }

private:
    double _due;
    std::optional<float> _period;
    std::function<void()> _call;
};

}  // namespace

Task& Task::operator=(Task&& other) noexcept {
    if (this != &other) {
        Stop();
        _job = std::move(other._job);
    }
    return *this;
}

bool Task::IsPlaying() const {
    const auto job = _job.lock();
    return job && job->IsRunning();
}

void Task::Stop() {
    if (const auto job = _job.lock()) job->Stop();
}

void Task::Finish() {
    if (const auto job = _job.lock(); job && job->IsRunning()) job->Finish();
}

Task Scheduler::Add(std::shared_ptr<Job> job) {
    return Task(_jobs.emplace_back(std::move(job)));
}

void Scheduler::Advance() {
    // A job that begins during the walk waits for the next frame.
    for (size_t i = 0, count = _jobs.size(); i < count; ++i) {
        Job& job = *_jobs[i];
        if (job.IsRunning()) Log::Guarded("a timed call", [&] { job.Advance(); });
    }
}

void Scheduler::DropEnded() {
    // What a job holds may begin other jobs as it goes, so the list is whole before any is freed.
    std::vector<std::shared_ptr<Job>> ended;
    for (auto& job : _jobs) {
        if (!job->IsRunning()) ended.push_back(std::move(job));
    }
    std::erase(_jobs, nullptr);
}

Task After(Owner owner, float seconds, std::function<void()> call) {
    return Stage::Current().scheduler().Add(
        std::make_shared<TimedCall>(std::move(owner), seconds, std::nullopt, std::move(call)));
}

Task Every(Owner owner, float first, float period, std::function<void()> call) {
    return Stage::Current().scheduler().Add(
        std::make_shared<TimedCall>(std::move(owner), first, period, std::move(call)));
}

}  // namespace cardhall
