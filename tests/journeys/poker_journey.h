#pragma once

#include "core/number_format.h"
#include "games/poker/poker_manager.h"
#include "games/poker/ui_poker_card.h"
#include "tests/support/lobby_journey.h"
#include "tools/drive/poker_steps.h"

namespace cardhall {

// A journey to the first Poker room, where the blinds are 25 and 50.
class PokerJourney : public LobbyJourney {
protected:
    using Ask = cs_poker_request_type;
    using Push = cs_poker_push_type;
    using Phase = cs_poker_room_state;
    using Names = std::vector<std::string>;

    using LobbyJourney::LobbyJourney;

    standin::PokerGame& game() { return server().Get<standin::PokerGame>(); }
    standin::PokerRoom& room() { return steps::poker::Room(*this); }
    standin::PokerPlayer& me() { return *room().Find(player().Id()); }

    // Comes in to watch two robots who always call.
    void Enter() {
        game().Robots = 2;
        game().Lively = false;
        steps::EnterRoom(*this, E_g_game_type::poker, 1);
        room().RobotsPlay = steps::poker::AlwaysCall;
    }

    // Buys in for 10,500 before the first hand. The robot at Pos4 deals, the one at Pos5 has the small blind,
    // and the player the big one; the cards go to Pos5, the player, Pos4 and the board.
    void SitDown(std::string_view cards = "7C 2D AS AH KC QD AD 9S 5H 5C JD", uint64_t dealerStack = 20'000,
                 uint64_t smallBlindStack = 20'000) {
        game().Deck.Stack(standin::Cards(cards));
        Enter();
        room().Everyone()[0]->stack = dealerStack;
        room().Everyone()[1]->stack = smallBlindStack;
        steps::poker::BuyIn(*this);
    }

    void Peek() { steps::poker::Peek(*this); }
    void AwaitTurn() { steps::poker::AwaitTurn(*this); }
    void StayIn(int turns = 1) {
        for (; turns > 0; --turns) steps::poker::StayIn(*this);
    }
    void AwaitState(Phase state) {
        steps::poker::AwaitState(*this, state);
        Step(0.3);
    }
    // Until the showdown has cleared the table, which is before the server sends the true stacks.
    void AwaitPayout() {
        AwaitState(Phase::audit);
        Until("an empty pot", [&] { return TextOf("totalBetText") == "0"; });
        ASSERT_EQ(room().State(), Phase::audit);
    }

    template <class Body>
    void Inject(Push push, const Body& body) {
        server().Inject(BuildFrame(push, Encode(body)));
        Settle();
    }

    // The cards seen there: "AS", or "?" for a back. One in the showdown's frame is "[AS]".
    Names CardsAt(std::string_view path) {
        Names names;
        for (const Node* node : VisibleNodes(path)) {
            const Card* card = node->Get<Card>();
            if (!card) continue;
            const Node* frame = node->FindChild("win");
            names.push_back(frame && frame->IsActive() ? '[' + NameOf(*card) + ']' : NameOf(*card));
        }
        return names;
    }

    void ExpectTrueStacks() {
        size_t seated = 0;
        for (const standin::PokerPlayer* member : room().Everyone()) {
            if (!member->IsSeated()) continue;
            ++seated;
            const auto seat = PokerManager::Instance().GetPlayer(member->Id());
            ASSERT_TRUE(seat);
            EXPECT_EQ(TextOf(seat->node().Name() + "/Money"), Util::FormatGold(member->stack));
            EXPECT_EQ(PokerManager::Instance().GetServerPlayer(member->Id())->play_gold, member->stack);
        }
        EXPECT_EQ(PokerManager::Instance().Players().size(), seated);
    }

    bool Heard(std::string_view sound) {
        return std::ranges::any_of(platform().soundsPlayed,
                                   [&](const auto& played) { return played.name.starts_with(sound); });
    }

private:
    static std::string NameOf(const Card& card) {
        if (!card.FontObj->IsActive()) return "?";
        if (card.FontObj->WorldPlacement().basis[0].x < 0) return "mirrored";
        const cs_com_card& face = card.Data();
        return (face.num > 10 ? std::string(1, "JQKA"[face.num - 11]) : std::to_string(face.num)) +
               "CDHS"[face.color - 1];
    }
};

}  // namespace cardhall
