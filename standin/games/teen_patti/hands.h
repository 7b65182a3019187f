#pragma once

#include <array>
#include <vector>

#include "protocol/common.h"
#include "tables/keys.h"

namespace cardhall::standin::teenpatti {

// What three cards are worth. The greater value wins.
struct HandValue {
    E_g_tp_card_type Type() const { return static_cast<E_g_tp_card_type>(-kind); }
    auto operator<=>(const HandValue&) const = default;

    // The type's number, negated, since type 1 is the best.
    int kind = 0;
    // What decides between hands of one type, most telling first.
    std::array<int, 3> ranks{};
};

// Of the sequences, A-K-Q is the highest and A-2-3 the next.
HandValue ValueOf(const std::vector<cs_com_card>& cards);

// Roughly the share of all hands that this one beats, from 0 to 1.
double Strength(const HandValue& hand);

}  // namespace cardhall::standin::teenpatti
