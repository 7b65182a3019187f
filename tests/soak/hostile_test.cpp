/*
 * Drives the client on one of ten screens while the server's frames reach it spoilt, then checks
 * that it recovers. A case pairs a screen with a seed, which feeds both the run and the link's
 * dice. Login and opening the screen happen with the link off, and the checks wait until it is off
 * again.
 */
#include "tests/soak/hostile_link.h"
#include "tests/soak/soak_run.h"
#include "tools/drive/steps.h"

namespace cardhall::soak {
namespace {

constexpr int kSeeds = 4;

struct Screen {
    const char* name;
    void (*open)(SoakRun&);
    // Within the limits of the room that it opens.
    uint64_t gold = 20000;
};

void OpenPanel(const char* name) {
    UIManager::Instance().OpenPanel(name);
}

const Screen kScreens[] = {
    {"lobby", [](SoakRun&) {}},
    {"shop", [](SoakRun&) { OpenPanel(UIManager::UIShop); }},
    {"wallet", [](SoakRun&) { OpenPanel(UIManager::UIWithdraw); }},
    {"rewards", [](SoakRun&) { OpenPanel(UIManager::UIActivity); }},
    {"mail", [](SoakRun&) { OpenPanel(UIManager::UIMail); }},
    {"teen-patti", [](SoakRun& run) { steps::EnterRoom(run, E_g_game_type::teen_patti, 2); }, 300000},
    {"rummy", [](SoakRun& run) { steps::EnterRoom(run, E_g_game_type::rummy, 1); }},
    {"poker", [](SoakRun& run) { steps::EnterRoom(run, E_g_game_type::poker, 1); }},
    {"andar-bahar", [](SoakRun& run) { steps::EnterRoom(run, E_g_game_type::andar_bahar, 3); }, 300000},
    {"wheel", [](SoakRun& run) { steps::EnterRoom(run, E_g_game_type::dongwu_caipiao, 1); }},
};

struct Case {
    Screen screen;
    int seed;

    friend void PrintTo(const Case& c, std::ostream* out) { *out << c.screen.name << ", seed " << c.seed; }
};

std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const Screen& screen : kScreens) {
        // A short run takes seed 1 alone, ten cases in all, and a full one seeds 1 to 4, which
        // makes forty. CARDHALL_SEED replaces either list with its one seed.
        for (const int seed : Seeds(SoakRounds(1, kSeeds))) cases.push_back({screen, seed});
    }
    return cases;
}

class HostileServer : public testing::TestWithParam<Case> {};

// Once the replies and pushes are sound again, the client is still usable, and after a new login it shows
// the true gold.
TEST_P(HostileServer, LeavesAClientThatComesBackTrue) {
    const auto [screen, seed] = GetParam();
    SoakRun run(seed);
    // Must exist before the login, since only sockets connected after its constructor pass through
    // it. The bodies it sees while off are what it later makes wild copies of.
    HostileLink link(run.platform(), static_cast<uint64_t>(seed));
    steps::ReachLobby(run);
    run.server().Player().SetGold(screen.gold);
    run.Wait(0.5);
    screen.open(run);
    run.Wait(1);

    // A full run spoils 1000000 / (10 * 4) = 25000 frames per case, a short one 400. The loop
    // below counts spoilt frames, not steps, and stops at the first failure.
    const int64_t frames = Share(400, 1000000, std::ssize(kScreens) * kSeeds);
    link.On = true;
    for (int64_t step = 0; link.Spoilt < frames && !testing::Test::HasFailure(); ++step) {
        run.StepFrame(SoakRun::kWait);
        run.ExpectCleanLog(step);
    }
    link.On = false;

    run.ExpectPlayable(link.Spoilt);
    // Wild bytes may have left a false gold on the client, so the figures are compared only after
    // a fresh login. A client that is already logged out needs no cut.
    if (LoggedIn()) steps::CutAndRelogin(run);
    run.Until("the login", LoggedIn);
    run.Wait(2);
    EXPECT_EQ(Me().Ps.gold, run.server().Player().Gold()) << run.Where(link.Spoilt);
    run.ExpectTrueLobbyGold(link.Spoilt);
    run.ExpectPlayable(link.Spoilt);
    run.ExpectCleanLog(link.Spoilt);
    fmt::print("{}, seed {}: {} frames spoilt, {} warnings and {} errors logged\n", screen.name, seed,
               link.Spoilt, run.WarningsLogged(), run.ErrorsLogged());
}

INSTANTIATE_TEST_SUITE_P(Screens, HostileServer, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<Case>& info) {
                             std::string name = fmt::format("{}_{}", info.param.screen.name, info.param.seed);
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace cardhall::soak
