/*
 * Takes the client from its first screen to a game's room by the clicks a player would make. The
 * steps build on each other: ReachLobby goes through ReachLogin and DismissNotices, and EnterRoom
 * through ClickRoom and ChooseTab. Each waits for the screen it needs, and a wait that runs out
 * throws.
 */
#include "tools/drive/steps.h"

#include "net/games.h"
#include "net/net_login_manager.h"

namespace cardhall::steps {
namespace {

// Longer than any reply or fold of a dialog takes.
constexpr double kMoment = 0.3;
constexpr int kMostDrags = 20;

std::string TabOf(E_g_game_type game) {
    switch (game) {
        case E_g_game_type::teen_patti: return "UIMain/TpToggle";
        case E_g_game_type::rummy: return "UIMain/RummyToggle";
        case E_g_game_type::poker: return "UIMain/PokerToggle";
        case E_g_game_type::andar_bahar: return "UIMain/AbToggle";
        case E_g_game_type::dongwu_caipiao: return "UIMain/DwcpToggle";
    }
    throw DriveError("there is no such game");
}

}  // namespace

void ReachLogin(Driver& driver, LanguageEnum language) {
    // The language is asked for only while none is chosen, so a restart on the same data may skip
    // this.
    if (!Localization::Instance().IsChosen()) {
        driver.ClickWhenReady(fmt::format("_languageParent/{}", static_cast<int>(language)));
    }
    // Either screen will do, since the client may pass the login and go straight to the lobby.
    driver.Until("the login screen", [&] { return driver.Sees("UILogin") || driver.Sees("UIMain"); });
}

void ReachLobby(Driver& driver, LanguageEnum language) {
    ReachLogin(driver, language);
    if (driver.Sees("UILogin")) driver.ClickWhenReady("UILogin/TouristBtn");
    DismissNotices(driver);
}

void DismissNotices(Driver& driver) {
    driver.Until("UIMain");
    driver.UntilGone("UIMain/Shadow");
    // Notices can follow one another, so after each is closed it waits 0.6 s and looks again; it
    // ends when none is visible.
    for (driver.Step(kMoment); driver.Sees("UIPopupNotice"); driver.Step(2 * kMoment)) {
        driver.ClickWhenReady("UIPopupNotice/CloseBtn");
    }
}

void ChooseTab(Driver& driver, E_g_game_type game) {
    driver.Until("UIMain");
    // The tab may be folded away behind one of two buttons, and whichever is visible opens it.
    if (!driver.Sees(TabOf(game))) {
        driver.ClickWhenReady(driver.Sees("UIMain/moreGameBtn") ? "UIMain/moreGameBtn"
                                                                : "UIMain/pokerGameBtn");
    }
    driver.ClickWhenReady(TabOf(game));
}

void ClickRoom(Driver& driver, E_g_game_type game, int room) {
    ChooseTab(driver, game);
    const std::string tile = fmt::format("UIMain/Room{}", room);
    // Drags the list until the tile can be pressed, 20 times at most. If it is still out of reach,
    // the click below fails and says why.
    for (int drags = 0; drags < kMostDrags && !driver.CanReach(driver.At(tile)); ++drags) {
        // A tile to the right is brought in by dragging the list 200 to the left, and the other
        // way round.
        const bool toTheRight = driver.At(tile).Position().x > driver.At("UIMain/RoomRect").Position().x;
        driver.Drag("UIMain/RoomRect", {toTheRight ? -200 : 200, 0});
        driver.Step(1);
    }
    driver.Click(tile);
}

void EnterRoom(Driver& driver, E_g_game_type game, int room) {
    const GameEntry* entry = FindGame(game);
    // The entry names the panel whose appearance shows that the room is open.
    if (!entry) throw DriveError("the game has not registered itself");
    ClickRoom(driver, game, room);
    driver.Until(entry->panel);
}

void ScratchCardOff(Driver& driver) {
    // The strokes run at 70% and 30% of the height, from 5% to 95% of the width: on a coating 200
    // wide, from 10 to 190.
    const Box coating = driver.At("GGL/ReadWritePng1").WorldBox();
    for (const float height : {0.7f, 0.3f})
        driver.Swipe(coating.At({0.05f, height}), coating.At({0.95f, height}));
}

void CutAndRelogin(Driver& driver) {
    driver.server().CutLinks();
    // The loss has to be seen first, or the wait for the relogin would be met at once by the old
    // login.
    driver.Until("the connection to end", [] { return !NetLoginManager::Instance().LoginSuccess(); });
    driver.Until("the relogin", [] { return NetLoginManager::Instance().LoginSuccess(); });
}

}  // namespace cardhall::steps
