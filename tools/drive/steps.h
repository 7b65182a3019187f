#pragma once

#include "core/localization.h"
#include "tools/drive/driver.h"

// The ways that most journeys begin with, all by real clicks.
namespace cardhall::steps {

// From a first run's boot screen to the login screen. Where the language is stored already, it only waits.
void ReachLogin(Driver& driver, LanguageEnum language = LanguageEnum::English);
// From there, or from the boot screen, into the lobby as a guest, with the popup notices closed.
void ReachLobby(Driver& driver, LanguageEnum language = LanguageEnum::English);
// Waits for the lobby's first popups, and closes the notices among them.
void DismissNotices(Driver& driver);

void ChooseTab(Driver& driver, E_g_game_type game);
// Chooses the tab, drags the list to the room's tile, and clicks it.
void ClickRoom(Driver& driver, E_g_game_type game, int room);
// The same, and waits for the game's table.
void EnterRoom(Driver& driver, E_g_game_type game, int room);

// Rubs the open scratch card twice across, which is enough to finish it.
void ScratchCardOff(Driver& driver);

// Cuts the connection, and waits until the client has logged in again by itself.
void CutAndRelogin(Driver& driver);

}  // namespace cardhall::steps
