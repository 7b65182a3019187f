/*
 * Plays the wheel room from the lobby through one round won and one lost, then opens the history
 * and the rules and bets with little gold, taking pictures along the way. WinARound expects
 * betting to be open already, so its caller waits for that; LoseARound waits for itself, and again
 * at its end for the steps that follow.
 */
#include "standin/games/wheel/wheel_game.h"
#include "tools/drive/steps.h"
#include "tools/drive/tour/chapters.h"
#include "tools/drive/wheel_steps.h"

namespace cardhall::tour {
namespace {

using namespace steps::wheel;

constexpr uint8_t kRedFrog = 1, kRedRooster = 3, kBlueSnake = 6, kBlueRooster = 7, kBluePig = 8;

void WinARound(Tour& tour) {
    Stake(tour, 100, kRedRooster);
    Stake(tour, 50, kBlueRooster);
    Stake(tour, 10, kBlueSnake);
    Stake(tour, 100, kRedFrog);
    tour.Step(0.4);
    tour.Picture("UIDwcpPanel");
    tour.Click("OkBtn");

    tour.Until("Needle");
    tour.Step(7.1);
    tour.Picture("UIDwcpPanel-spin");
    tour.Until("ResultAndHelp/Winner");
    tour.Picture("UIDwcpPanel-win");
    tour.Click("ResultAndHelp/CloseBtn");
}

void LoseARound(Tour& tour) {
    AwaitBetting(tour);
    Stake(tour, 100, kRedFrog);
    tour.Click("OkBtn");
    tour.Until("ResultAndHelp/Lose");
    tour.Picture("UIDwcpPanel-loss");
    tour.Click("LoseCountinueBtn");
    AwaitBetting(tour);
}

}  // namespace

void Wheel(Tour& tour) {
    steps::ReachLobby(tour, LanguageEnum(tour.Language));
    // Round one lands on 3, where WinARound stakes 100, and round two on 8, where LoseARound
    // stakes nothing.
    tour.server().Get<standin::WheelGame>().NextWinners = {kRedRooster, kBluePig};
    steps::EnterRoom(tour, E_g_game_type::dongwu_caipiao, 1);
    AwaitBetting(tour);
    WinARound(tour);
    LoseARound(tour);

    tour.ClickWhenReady("ListBtn");
    tour.Until("RecordObj/winNum");
    tour.Picture("UIDwcpPanel-history");
    tour.Click("RecordObj/CloseBtn");

    tour.Click("HelpBtn");
    tour.Picture("UIDwcpPanel-rules");
    tour.Click("ResultAndHelp/CloseBtn");

    tour.server().Player().SetGold(60);
    tour.Step(13);
    tour.Click(SectorOf(tour, kRedFrog));
    tour.Step(0.5);
    tour.Picture("UIDwcpPanel-no-gold");
}

}  // namespace cardhall::tour
