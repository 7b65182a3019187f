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
void Rummy(Tour& tour);

inline constexpr Chapter kChapters[] = {
    {"boot", Boot}, {"dialogs", Dialogs}, {"lobby", Lobby}, {"profile", Profile}, {"rummy", Rummy},
};

}  // namespace cardhall::tour
