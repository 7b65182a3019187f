#pragma once

#include "games/rummy/manager.h"
#include "tests/support/lobby_journey.h"
#include "tools/drive/rummy_steps.h"

namespace cardhall {

// A journey at a Rummy table of ten gold a point, for a player with 20,000 gold.
class RummyJourney : public LobbyJourney {
protected:
    using State = cs_rummy_room_state;
    using Push = cs_rummy_push_type;
    using Request = cs_rummy_request_type;

    // With a pure sequence, but far from a show.
    static constexpr std::string_view kSlowHand = "AC 2C 3C 9C QC 2D 5D JD 8H QH 2S 6S QS";

    using LobbyJourney::LobbyJourney;

    static uint8_t Id(std::string_view name) { return standin::RummyCardOf(name); }
    static RummyManager& Model() { return RummyManager::Instance(); }

    // Against one robot, who deals, up to the first turn.
    void StartDeal(std::string_view stock = "5C", std::string_view rival = kSlowHand) {
        table.Stack({table.kCut, table.kOpen, table.kHand, rival, stock});
        table.Enter(1);
        table.AwaitTurn();
    }

    bool CardsAreTheServers() {
        const standin::RummyCards& pile = table.Room().Pile();
        return std::ranges::is_permutation(table.Hand(), table.Own().deal.hand.Cards()) &&
               Model().discardPile == pile && table.PileTop() == (pile.empty() ? 0 : pile.front()) &&
               !Model().dontDragCard;
    }

    bool Heard(std::string_view sound) {
        return std::ranges::count(platform().soundsPlayed, sound, &VirtualPlatform::PlayedSound::name) > 0;
    }

    const steps::RummyTable table{*this};
};

}  // namespace cardhall
