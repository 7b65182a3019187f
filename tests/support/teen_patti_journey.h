#pragma once

#include <gmock/gmock.h>

#include "core/number_format.h"
#include "games/teenpatti/teen_patti_manager.h"
#include "tests/support/journey.h"
#include "tools/drive/teen_patti_steps.h"
#include "ui/ui_manager.h"

namespace cardhall {

// A player in the lobby, about to sit down at the Teen Patti table whose boot is 100.
class TeenPattiJourney : public Journey {
protected:
    using State = cs_game_tp_room_state;
    using Move = standin::teenpatti::Move;
    static constexpr int kRoom = 2;

    explicit TeenPattiJourney(uint32_t seed = 1) : Journey({}, seed) { steps::ReachLobby(*this); }

    standin::teenpatti::Game& Game() { return steps::TeenPatti(*this); }
    standin::Account& Player() { return _player ? *_player : *(_player = &server().Player()); }
    standin::teenpatti::Table& Table() { return *Game().RoomOf(Player()); }

    void Sit(int robots, std::string_view cards, std::vector<Move> moves = {}) {
        steps::ArrangeTeenPatti(*this, robots, cards, std::move(moves));
        steps::EnterRoom(*this, E_g_game_type::teen_patti, kRoom);
    }

    void Play(std::string_view button) { steps::PlayTeenPatti(*this, button); }

    void UntilState(State state) {
        Until(
            "the state", [&] { return TeenPattiManager::Instance().Status == state; }, 4 * kPatience);
    }

    // The ranks that a node's cards show, as "14 13 12": "-" for a back, and "!" after a mirrored face.
    std::string FacesOf(std::string_view path) {
        std::string faces;
        for (const Ref<Node>& child : At(path).Children()) {
            const Card& card = *child->Get<Card>();
            if (!faces.empty()) faces += ' ';
            faces += card.FontObj->IsActive() ? std::to_string(card.Data().num) : "-";
            if (card.FontObj->IsActive() && card.FontObj->WorldPlacement().basis[0].x < 0) faces += '!';
        }
        return faces;
    }

    // Faces on screen that read back to front.
    int MirroredFaces() {
        int mirrored = 0;
        for (Node* node : VisibleNodes()) {
            const bool isFace = node->Name() == "FontObj" && node->Parent() && node->Parent()->Get<Card>();
            if (isFace && node->WorldPlacement().basis[0].x < 0) ++mirrored;
        }
        return mirrored;
    }

    bool Heard(std::string_view sound) {
        return std::ranges::any_of(platform().soundsPlayed,
                                   [&](const auto& played) { return played.name == sound; });
    }

    // Every seat shows its player's gold as the stand-in has it, to the last coin in the model.
    void ExpectTrueGold() {
        const TeenPattiManager& room = TeenPattiManager::Instance();
        EXPECT_EQ(room.GetServerPlayerCount(), std::ssize(Table().Everyone()));
        for (const auto* player : Table().Everyone()) {
            const auto seat = room.GetPlayer(player->Id());
            ASSERT_TRUE(seat);
            EXPECT_EQ(room.GetServerPlayer(player->Id())->gold, player->account->Gold());
            EXPECT_EQ(TextOf(seat->node().Name() + "/Money"), Util::FormatGold(player->account->Gold()));
        }
    }

private:
    standin::Account* _player = nullptr;
};

}  // namespace cardhall
