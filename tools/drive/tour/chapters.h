/*
 * Ties each chapter's name to its function in one table, which PlayTour walks from top to bottom,
 * so the order of the rows is the order of play. The name selects a single chapter and also marks
 * its error lines. A new chapter needs a row besides its declaration, or it is never played.
 */
#pragma once

#include "tools/drive/tour.h"

// The chapters of the tour, each in a file of this folder.
namespace cardhall::tour {

struct Chapter {
    std::string_view name;
    void (*play)(Tour&);
};

void Boot(Tour& tour);
void Dialogs(Tour& tour);
void Lobby(Tour& tour);
void Profile(Tour& tour);
void TeenPatti(Tour& tour);
void FriendRoom(Tour& tour);
void Rummy(Tour& tour);
void Store(Tour& tour);
void Wallet(Tour& tour);
void Rewards(Tour& tour);
void Prizes(Tour& tour);
void AndarBahar(Tour& tour);
void Wheel(Tour& tour);
void Poker(Tour& tour);

// clang-format off
inline constexpr Chapter kChapters[] = {
    {"boot", Boot},
    {"dialogs", Dialogs},
    {"lobby", Lobby},
    {"profile", Profile},
    {"teen-patti", TeenPatti},
    {"friend-room", FriendRoom},
    {"rummy", Rummy},
    {"store", Store},
    {"wallet", Wallet},
    {"rewards", Rewards},
    {"prizes", Prizes},
    {"andar-bahar", AndarBahar},
    {"wheel", Wheel},
    {"poker", Poker},
};
// clang-format on

}  // namespace cardhall::tour
