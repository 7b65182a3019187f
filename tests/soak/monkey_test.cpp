#include "engine/controls/controls.h"
#include "tests/soak/soak_run.h"
#include "tools/drive/steps.h"

namespace cardhall::soak {
namespace {

constexpr int kSeeds = 16;
// Between two looks at whether the player could still go on.
constexpr int kActionsPerLook = 400;
constexpr double kHindiShare = 0.5;

// Random taps, drags and keys, most of them on what the screen offers, and now and then the app sent to
// the background and back.
class Monkey : public Run {
public:
    explicit Monkey(int seed) : Run(seed), _dice(static_cast<uint64_t>(seed)) {}

    void Act() {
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
        if (!CanReach(target, spot)) return;
        if (_dice.Chance(0.2)) return Scrub(target.WorldBox().At(spot), Anywhere());
        Click(target, spot);
    }

    void PressKeys() {
        static constexpr Key kKeys[] = {Key::Left,  Key::Right,  Key::Up,        Key::Down,
                                        Key::Enter, Key::Escape, Key::Backspace, Key::Delete};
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
    void Scrub(Vec2 from, Vec2 to) {
        const auto frames = static_cast<int>(_dice.Between(1, 6));
        stage().input().PointerDown(from);
        StepFrame();
        for (int frame = 1; frame <= frames; ++frame) {
            stage().input().PointerMove(Mix(from, to, float(frame) / frames));
            StepFrame();
        }
        stage().input().PointerUp(to);
        StepFrame();
    }

    void Background() {
        stage().SetPaused(true);
        Wait(_dice.Real(0.1, 20));
        stage().SetPaused(false);
        StepFrame();
    }

    Vec2 Anywhere() {
        const Vec2 canvas = UIManager::Instance().GetCanvas();
        return {_dice.Real(0, 1) * canvas.x, _dice.Real(0, 1) * canvas.y};
    }

    standin::Dice _dice;
};

// The panels and dialogs that are open, which the counts of one look are compared under.
std::string Screen(Monkey& monkey) {
    std::string screen;
    for (const Ref<Node>& panel : monkey.stage().Root().Require("Panels").Children()) {
        if (panel->IsActive()) screen += panel->Name() + " ";
    }
    for (const char* dialog : {"UIMessage", "UITipPanel", "UITipByImage"}) {
        if (monkey.Sees(dialog)) screen += dialog + std::string(" ");
    }
    return screen;
}

// The same screens hold no more in the second half of the run than in the first, give or take a fuller
// table, a longer list and the animations of the moment.
void ExpectNoPileUp(const std::map<std::string, std::vector<Census>>& looks) {
    const auto most = [](std::span<const Census> censuses) {
        Census most;
        for (const Census& census : censuses) {
            most.nodes = std::max(most.nodes, census.nodes);
            most.jobs = std::max(most.jobs, census.jobs);
            most.subscriptions = std::max(most.subscriptions, census.subscriptions);
        }
        return most;
    };
    for (const auto& [screen, censuses] : looks) {
        if (censuses.size() < 8) continue;
        const std::span all(censuses);
        const Census early = most(all.first(all.size() / 2)), late = most(all.subspan(all.size() / 2));
        SCOPED_TRACE(fmt::format("{}: early {}, late {}", screen, early.Describe(), late.Describe()));
        EXPECT_LE(late.nodes, early.nodes + early.nodes / 4 + 50);
        EXPECT_LE(late.jobs, early.jobs * 2 + 20);
        EXPECT_LE(late.subscriptions, early.subscriptions + 20);
    }
}

class MonkeyTest : public testing::TestWithParam<int> {};

TEST_P(MonkeyTest, RandomInputAnywhereLeavesAPlayableClient) {
    const int seed = GetParam();
    Monkey monkey(seed);
    const bool hindi = standin::Dice(static_cast<uint64_t>(seed) * 7919).Chance(kHindiShare);
    steps::ReachLobby(monkey, hindi ? LanguageEnum::India1 : LanguageEnum::English);
    const int actions = Share(1500, 1000000, kSeeds);

    std::map<std::string, std::vector<Census>> looks;
    std::set<std::string> seen;
    for (int step = 0; step < actions && !testing::Test::HasFailure(); ++step) {
        if (monkey.server().Player().Gold() < 1000) monkey.server().Player().SetGold(500000);
        monkey.Act();
        monkey.ExpectCleanLog(step);
        for (const Ref<Node>& panel : monkey.stage().Root().Require("Panels").Children()) {
            seen.insert(panel->Name());
        }
        if (monkey.stage().IsQuitting()) {
            monkey.Restart();
            looks.clear();
            steps::ReachLobby(monkey, hindi ? LanguageEnum::India1 : LanguageEnum::English);
        }
        if (step % kActionsPerLook != kActionsPerLook - 1) continue;

        monkey.ExpectPlayable(step);
        monkey.ExpectTrueLobbyGold(step);
        looks[Screen(monkey)].push_back(Take(monkey.stage()));
    }
    fmt::print("seed {}: {} actions, {} errors logged, {} screens looked at, panels {}\n", seed, actions,
               monkey.ErrorsLogged(), looks.size(), fmt::join(seen, " "));
    ExpectNoPileUp(looks);
}
INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::ValuesIn(Seeds(SoakRounds(2, kSeeds))));

}  // namespace
}  // namespace cardhall::soak
