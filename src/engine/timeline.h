#pragma once

#include "engine/task.h"

namespace cardhall {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, OutBack };

// One property's way to an end value. See tweens.h.
struct Tween {
    // Moves the property to a point of its way, from 0 to 1.
    using Setter = std::function<void(float)>;

    // The tween is skipped once this is gone.
    Owner target;
    float seconds = 0;
    // Reads the starting value when the tween's turn comes.
    std::function<Setter()> begin;
    Ease ease = Ease::OutQuad;
    // In a loop, a tween goes back to its first starting value unless this is set.
    bool beginsAfresh = false;

    Tween Eased(Ease how) && {
        ease = how;
        return std::move(*this);
    }
};

// The storyboard of an animation: tweens, pauses, calls and other timelines along one line of game time.
// However long a frame is, every call runs once, in order, with the tweens before it complete.
class Timeline {
public:
    // Without an owner it can only be a step of another timeline.
    Timeline() = default;
    explicit Timeline(Owner owner) : _owner(std::move(owner)), _hasOwner(true) {}

    // After everything so far.
    Timeline& Then(Tween tween) { return Place(_length, std::move(tween)); }
    Timeline& Then(const Timeline& inner) { return Place(_length, inner); }
    // Together with the step added last.
    Timeline& With(Tween tween) { return Place(_lastStart, std::move(tween)); }
    Timeline& With(const Timeline& inner) { return Place(_lastStart, inner); }
    Timeline& Pause(float seconds);
    Timeline& Call(std::function<void()> call);

    static constexpr int kForever = -1;
    // Plays that many times in all. An endless timeline cannot be a step of another.
    Timeline& Loop(int times = kForever);

    // Of one pass, in seconds.
    float Duration() const;

    // The first step runs when the stage next advances its timelines.
    Task Play() const;

private:
    class Player;
    // Whole microseconds, so that steps which meet do so exactly.
    using Moment = int64_t;

    struct Step {
        Moment start = 0, length = 0;
        Tween tween;
        std::function<void()> call;
        // The owners of the timelines that the step came in with.
        std::vector<Owner> owners;
    };

    Timeline& Place(Moment start, Tween tween);
    Timeline& Place(Moment start, const Timeline& inner);
    Timeline& Occupy(Moment start, Moment length);

    Owner _owner;
    bool _hasOwner = false;
    std::vector<Step> _steps;
    Moment _length = 0, _lastStart = 0;
    int _loops = 1;
};

}  // namespace cardhall
