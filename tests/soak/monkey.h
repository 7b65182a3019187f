/*
 * Plays a client at random from a single seeded dice, one action per call to Act, which picks
 * among clicks, taps, drags, typing, waiting, scrolling and pausing. Clicks look for visible
 * controls first and fall back to a random point on the canvas. Log checks and the judging of the
 * screen are left to the caller.
 */
#pragma once

#include "engine/controls/controls.h"
#include "tests/soak/soak_run.h"

namespace cardhall::soak {

// Random taps, drags and keys, most of them on what the screen offers, and now and then the app sent to
// the background and back.
class Monkey : public SoakRun {
public:
    explicit Monkey(int seed) : SoakRun(seed), _dice(static_cast<uint64_t>(seed)) {}

    void Act() {
        // One draw chooses the action against rising bounds, so a branch's share is the gap to the
        // bound before it: 0.7 misses the tap's 0.68 and falls under 0.8, a drag, which gets 12 in
        // 100.
        const double roll = _dice.Real(0, 1);
        try {
            if (roll < 0.5) return ClickAControl();
            if (roll < 0.68) return Tap(Anywhere());
            if (roll < 0.8) return Scrub(Anywhere(), Anywhere());
            if (roll < 0.88) return PressKeys();
            if (roll < 0.96) return Wait(static_cast<double>(_dice.Between(1, 60)) / 20);
            if (roll < 0.98) return stage().input().Wheel({0, static_cast<float>(_dice.Between(-3, 3))});
            return Background();
        } catch (const DriveError&) {
            // The control went, or something came over it, between the look and the tap.
        }
    }

    standin::Dice& dice() { return _dice; }

private:
    void ClickAControl() {
        std::vector<Node*> controls;
        for (Node* node : VisibleNodes()) {
            if (dynamic_cast<Control*>(node) || dynamic_cast<ScrollView*>(node)) controls.push_back(node);
        }
        if (controls.empty()) return Tap(Anywhere());
        Node& target = *controls[_dice.Index(controls.size())];
        const Vec2 spot(static_cast<float>(_dice.Real(0.05, 0.95)),
                        static_cast<float>(_dice.Real(0.05, 0.95)));
        // A control that is covered or out of reach at this spot uses up the action without any
        // input. Of the reachable ones, one in five is dragged from the spot instead of clicked.
        if (!CanReach(target, spot)) return;
        if (_dice.Chance(0.2)) return Scrub(target.WorldBox().At(spot), Anywhere());
        Click(target, spot);
    }

    void PressKeys() {
        static constexpr Key kKeys[] = {Key::Left,  Key::Right,  Key::Up,        Key::Down,
                                        Key::Enter, Key::Escape, Key::Backspace, Key::Delete};
        // The last text is above the largest signed 64-bit number, 9223372036854775807, but still
        // fits an unsigned one.
        static constexpr const char* kTexts[] = {
            "9876543210", "asha@upi",         "नमस्ते",         "12345678",           "",
            " ",          "\xF0\x9F\x98\x80", "x' OR 1=1 --", "9999999999999999999"};
        if (_dice.Chance(0.5)) {
            stage().input().Press(kKeys[_dice.Index(std::size(kKeys))]);
        } else {
            stage().input().Type(kTexts[_dice.Index(std::size(kTexts))]);
        }
        StepFrame();
    }

    // A short drag, which is a swipe or a fling.
    void Scrub(Vec2 from, Vec2 to) { Swipe(from, to, static_cast<int>(_dice.Between(1, 6))); }

    void Background() {
        stage().SetPaused(true);
        // Frames go on in steps of at most 0.05 seconds while the stage is paused, so 20 seconds
        // away are about 400 frames.
        Wait(_dice.Real(0.1, 20));
        stage().SetPaused(false);
        StepFrame();
    }

    Vec2 Anywhere() {
        const Vec2 canvas = UIManager::Instance().GetCanvas();
        return {_dice.Real(0, 1) * canvas.x, _dice.Real(0, 1) * canvas.y};
    }

    // The choices depend on the order of draws, so a draw added anywhere, or made through dice(),
    // changes what a seed replays from there on.
    standin::Dice _dice;
};

}  // namespace cardhall::soak
