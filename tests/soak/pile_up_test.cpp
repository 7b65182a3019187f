/*
 * Measures whether visiting screens leaves anything behind in the lobby. A round opens and closes
 * the panels, then enters and leaves the tables, and ends back in the lobby. The first round only
 * sets the baseline, so that what is built once and kept does not count as growth; later rounds
 * are held against it.
 */
#include "tests/soak/soak_run.h"
#include "tools/drive/steps.h"

namespace cardhall::soak {
namespace {

constexpr const char* kPanels[] = {UIManager::UIShop,    UIManager::UIWithdraw, UIManager::UIActivity,
                                   UIManager::UIMail,    UIManager::UIBag,      UIManager::UITask,
                                   UIManager::UISignin,  UIManager::UIShare,    UIManager::UIPlayerInfo,
                                   UIManager::UISetting, UIManager::UIHelp};

struct Table {
    E_g_game_type game;
    int room;
    const char* exit = "ExitBtn";
};

constexpr Table kTables[] = {{E_g_game_type::teen_patti, 2},
                             {E_g_game_type::andar_bahar, 3},
                             {E_g_game_type::dongwu_caipiao, 1, "ReturnBtn"},
                             {E_g_game_type::rummy, 1}};

// Every panel opened and closed, and every table sat at and left, back in the lobby.
void GoRound(SoakRun& run) {
    for (const char* panel : kPanels) {
        UIManager::Instance().OpenPanel(panel);
        run.Wait(1);
        UIManager::Instance().ClosePanel(panel);
        run.Wait(0.2);
    }
    for (const Table& table : kTables) {
        run.server().Player().SetGold(table.game == E_g_game_type::rummy ? 20000 : 300000);
        run.Wait(0.3);
        steps::EnterRoom(run, table.game, table.room);
        run.Wait(3);
        run.ClickWhenReady(table.exit);
        // The confirmation is answered only if it is up right after the click on the exit.
        if (run.Sees("UITipPanel/OkBtn")) run.Click("UITipPanel/OkBtn");
        run.Until("UIMain", 120);
        run.Wait(2);
    }
    // Lets animations and delayed jobs run out, as the census is taken right after the round.
    run.Wait(5);
}

// Going round the same screens again leaves the lobby holding what it held after the first time.
TEST(PileUp, TheLobbyHoldsNoMoreAfterEveryScreenHasComeAndGone) {
    SoakRun run(1);
    steps::ReachLobby(run);
    GoRound(run);
    const Census first = Take(run.stage());
    for (int round = 0; round < SoakRounds(2, 10); ++round) GoRound(run);
    const Census last = Take(run.stage());
    SCOPED_TRACE(fmt::format("first {}, last {}", first.Describe(), last.Describe()));
    EXPECT_LE(last.nodes, first.nodes);
    // Two jobs are allowed for what happens to be running at that moment. One job left per round
    // would thus pass the short run's 2 further rounds and fail the full run's 10.
    EXPECT_LE(last.jobs, first.jobs + 2);
    EXPECT_LE(last.subscriptions, first.subscriptions);
    run.ExpectCleanLog(0);
}

}  // namespace
}  // namespace cardhall::soak
