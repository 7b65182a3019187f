#pragma once

#include "tools/drive/tour.h"

// The chapters of the tour, each in a file of this folder.
namespace cardhall::tour {

struct Chapter {
    std::string_view name;
    void (*play)(Tour&);
};

void Boot(Tour& tour);

inline constexpr Chapter kChapters[] = {
    {"boot", Boot},
};

}  // namespace cardhall::tour
