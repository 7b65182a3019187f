/*
 * Lays steps out along a line of whole microseconds and plays them as a job of the stage's
 * scheduler. Then, With, Pause and Call only record steps; Play hands a copy of them to a Player,
 * so one storyboard can be played several times. On each advance the Player works out how far the
 * pass has come, begins the steps that are due in order of start, and moves the running tweens.
 */
#include "engine/timeline.h"

#include <algorithm>
#include <cmath>

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/stage.h"

namespace cardhall {
namespace {

constexpr double kMomentsPerSecond = 1e6;

// Zero and negative times give 0; 0.25 seconds gives 250000.
int64_t Moments(double seconds) {
    return seconds > 0 ? std::llround(seconds * kMomentsPerSecond) : 0;
}

float Eased(Ease ease, float t) {
    constexpr float kOvershoot = 1.70158f;
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
        case Ease::OutCubic: return 1 - left * left * left;
        // Goes past the end and comes back: at t = 0.5 it gives about 1.088.
        case Ease::OutBack: return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
    }
    return t;
}

}  // namespace

class Timeline::Player : public Job {
public:
    explicit Player(const Timeline& timeline)
        : Job(timeline._owner),
          _steps(timeline._steps),
          _setters(_steps.size()),
          _length(timeline._length),
          _passesLeft(timeline._loops),
          _passBegan(Clock::Game()) {
        // With can add a step that starts before ones already listed. Steps that share a start
        // keep the order in which they were added.
        std::ranges::stable_sort(_steps, {}, &Step::start);
    }

    void Advance() override {
        while (IsRunning()) {
            const Moment now = Moments(Clock::Game() - _passBegan);
            RunUpTo(std::min(now, _length));
            if (now < _length) return;
            if (_passesLeft != kForever && --_passesLeft <= 0) return Stop();
            _next = 0;
            // Moves on by the pass's length, not to the present, so the time left over counts: a
            // looped pass of 1 second, reached 2.3 seconds late, plays twice and then up to 0.3.
            _passBegan += _length / kMomentsPerSecond;
            // An endless timeline of no length would never leave the loop, so it plays one pass a
            // frame.
            if (_length == 0) return;
        }
    }

    // Completes the present pass only; further loops are not played.
    void Finish() override {
        RunUpTo(_length);
        Stop();
    }

private:
    static bool IsWanted(const Step& step) {
        return (step.call || step.tween.target) &&
               std::ranges::all_of(step.owners, [](const Owner& owner) { return bool(owner); });
    }

    void RunUpTo(Moment now) {
        while (IsRunning() && _next < _steps.size() && _steps[_next].start <= now) {
            // Earlier tweens are brought to this step's start first, so a call sees them complete
            // and a tween reads the value they left.
            MoveTweensTo(_steps[_next].start);
            Begin(_next++);
        }
        MoveTweensTo(now);
    }

    void Begin(size_t index) {
        const Step& step = _steps[index];
        if (!IsRunning() || !IsWanted(step)) return;
        if (step.call) return Log::Guarded("a timeline", step.call);
        // The setter holds the starting value, so keeping it sends a looped tween back to where
        // its first pass began.
        if (!_setters[index] || step.tween.beginsAfresh) _setters[index] = step.tween.begin();
        _moving.push_back(index);
    }

    void MoveTweensTo(Moment now) {
        std::erase_if(_moving, [&](size_t index) {
            const Step& step = _steps[index];
            if (!IsRunning() || !IsWanted(step)) return true;
            const Moment elapsed = now - step.start;
            const bool complete = elapsed >= step.length;
            if (complete) {
                // Exactly 1, whatever the ease. Tweens of no length end here too, so the division
                // below never meets a zero.
                _setters[index](1);
            } else if (elapsed > 0) {
                _setters[index](Eased(step.tween.ease, static_cast<float>(elapsed) / step.length));
            }
            return complete;
        });
    }

    std::vector<Step> _steps;
    std::vector<Tween::Setter> _setters;
    std::vector<size_t> _moving;
    size_t _next = 0;
    Moment _length;
    int _passesLeft;
    double _passBegan;
};

Timeline& Timeline::Occupy(Moment start, Moment length) {
    _lastStart = start;
    // A shorter step beside a longer one does not pull the end back: 1 second With 0.5 still lasts
    // 1.
    _length = std::max(_length, start + length);
    return *this;
}

Timeline& Timeline::Place(Moment start, Tween tween) {
    const Moment length = Moments(tween.seconds);
    _steps.push_back({.start = start, .length = length, .tween = std::move(tween)});
    return Occupy(start, length);
}

Timeline& Timeline::Place(Moment start, const Timeline& inner) {
    if (inner._loops == kForever) throw std::logic_error("an endless timeline cannot be a step of another");
    for (int pass = 0; pass < inner._loops; ++pass) {
        for (Step step : inner._steps) {
            // An inner timeline of 0.5 seconds, looped 3 times and placed at 1, has its passes
            // shifted to 1, 1.5 and 2.
            step.start += start + pass * inner._length;
            if (inner._hasOwner) step.owners.push_back(inner._owner);
            _steps.push_back(std::move(step));
        }
    }
    return Occupy(start, inner._loops * inner._length);
}

Timeline& Timeline::Pause(float seconds) {
    return Occupy(_length, Moments(seconds));
}

Timeline& Timeline::Call(std::function<void()> call) {
    if (call) _steps.push_back({.start = _length, .call = std::move(call)});
    return Occupy(_length, 0);
}

Timeline& Timeline::Loop(int times) {
    _loops = times;
    return *this;
}

float Timeline::Duration() const {
    return static_cast<float>(_length / kMomentsPerSecond);
}

Task Timeline::Play() const {
    if (!_hasOwner) throw std::logic_error("a timeline needs an owner to be played");
    return Stage::Current().scheduler().Add(std::make_shared<Player>(*this));
}

}  // namespace cardhall
