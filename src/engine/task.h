#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/ref.h"

namespace cardhall {

// Work that goes on over frames: a timeline, a delayed call or a routine. It ends with its owner.
class Job {
public:
    explicit Job(Owner owner) : _owner(std::move(owner)) {}
    virtual ~Job() = default;

    bool IsRunning() const { return !_stopped && _owner; }
    void Stop() { _stopped = true; }
    // Called once a frame while it runs.
    virtual void Advance() = 0;
    virtual void Finish() { Stop(); }

private:
    Owner _owner;
    bool _stopped = false;
};

// The handle of a job. Dropping it lets the job run on; putting another job into it stops the one it held.
class Task {
public:
    Task() = default;
    explicit Task(std::weak_ptr<Job> job) : _job(std::move(job)) {}
    Task(Task&&) = default;
    Task& operator=(Task&& other) noexcept;

    bool IsPlaying() const;
    // Leaves everything where it is and runs no further call. Harmless if the job has ended.
    void Stop();
    // Plays what is left of a timeline's pass at once, calls and all. Any other job just stops.
    void Finish();

private:
    std::weak_ptr<Job> _job;
};

// Advances the jobs of a stage in the order in which they began.
class Scheduler {
public:
    Task Add(std::shared_ptr<Job> job);
    void Advance();
    void DropEnded();
    size_t Count() const { return _jobs.size(); }

private:
    std::vector<std::shared_ptr<Job>> _jobs;
};

// Calls once, after that much game time.
Task After(Owner owner, float seconds, std::function<void()> call);
// Calls after `first` seconds, and then every `period` seconds, at most once a frame.
Task Every(Owner owner, float first, float period, std::function<void()> call);

}  // namespace cardhall
