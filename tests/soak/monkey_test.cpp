#include "tests/soak/monkey.h"
#include "tools/drive/steps.h"

namespace cardhall::soak {
namespace {

constexpr int kSeeds = 16;
// Between two looks at whether the player could still go on.
constexpr int kActionsPerLook = 400;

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
    // Half of the seeds play in Hindi.
    const bool hindi = seed % 2 == 0;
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
