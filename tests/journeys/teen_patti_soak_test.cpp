#include "net/local_player.h"
#include "tests/support/soak.h"
#include "tests/support/teen_patti_journey.h"

namespace cardhall {
namespace {

constexpr int kSeeds = 2;

class TeenPattiSoak : public TeenPattiJourney, public testing::WithParamInterface<int> {
protected:
    TeenPattiSoak() : TeenPattiJourney(GetParam()) {}

    void ClickSomething() {
        if (Sees("UILottery")) return UIManager::Instance().ClosePanel(UIManager::UILottery);
        if (Sees("LookCard/Right") && CanReach(At("LookCard")))
            return Drag("LookCard", {_dice.Between(-100, 300), 0});
        if (_dice.Chance(0.01)) return TalkOrChange();
        std::vector<const char*> open;
        for (const char* button :
             {"SeeBtn", "PackBtn", "RaiseBtn", "ChaalBtn", "ChaalBtn", "BlindBtn", "BlindBtn", "ShowBtn",
              "SideShowBtn", "SideShowBtn", "AgreeBtn", "UnAgreeBtn"}) {
            if (Sees(button) && IsEnabled(button) && CanReach(At(button))) open.push_back(button);
        }
        // Seldom the first chance to look, so that some turns are played blind.
        if (!open.empty() && _dice.Chance(open.size() > 1 ? 0.7 : 0.05))
            Click(open[_dice.Index(open.size())]);
    }

    // The other buttons of the table, now and then.
    void TalkOrChange() {
        const auto reach = [this](const char* button) { return Sees(button) && CanReach(At(button)); };
        switch (_dice.Index(3)) {
            case 0:
                if (!reach("ChatBtn")) return;
                Click("ChatBtn");
                ClickWhenReady("rightScrollRect/fastItem");
                return ClickWhenReady("UIChat/close");
            case 1:
                if (!reach("EmojiBtn")) return;
                Click("EmojiBtn");
                if (Sees("UIEmojiPanel/Shadow")) return ClickWhenReady("UIEmojiPanel/CloseBtn");
                return ClickWhenReady("UIEmojiPanel/UIEmojiItem");
            default:
                if (reach("ChangeBtn")) Click("ChangeBtn");
        }
    }

    // At the next round's start, wherever the player sits by then.
    void UntilReady() {
        Until(
            "a round to start",
            [&] {
                const auto* table = Game().RoomOf(Player());
                return table && table->GetState() == State::ready && !Sees("UIComonChangeDesk") &&
                       TeenPattiManager::Instance().Status == State::ready;
            },
            4 * kPatience);
    }

    State TableState() {
        const auto* table = Game().RoomOf(Player());
        return table ? table->GetState() : State::waiting;
    }

    // Frame by frame, no face on screen may read back to front.
    void Wait(double seconds) {
        for (constexpr double kLongFrame = 0.05; seconds > 0; seconds -= kLongFrame) {
            StepFrame(kLongFrame);
            if (_mirrored == 0) _mirrored = MirroredFaces();
        }
    }

    standin::Dice _dice{static_cast<uint64_t>(GetParam())};
    int _mirrored = 0;
};

TEST_P(TeenPattiSoak, RandomClicksKeepTheGoldTrue) {
    // Far from the room's most, so that winnings don't bar a change of table.
    Player().SetGold(300000);
    Step(0.2);
    steps::EnterRoom(*this, E_g_game_type::teen_patti, kRoom);
    for (int round = 0; round < SoakRounds() / kSeeds && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        UntilReady();
        Wait(0.6);
        ExpectTrueGold();
        EXPECT_EQ(Me().Ps.gold, Player().Gold());
        EXPECT_EQ(UIManager::Instance().ConnectCount(), 0);
        EXPECT_EQ(std::exchange(_mirrored, 0), 0) << "a mirrored face in the round before";

        for (int waits = 0; TableState() != State::audit; ++waits) {
            ASSERT_LT(waits, 3000);
            ClickSomething();
            Wait(0.4);
        }
        // What the client has booked by itself, before the true balances arrive.
        Wait(9);
        if (TableState() == State::audit && !Sees("LookCard") && !Sees("UILottery")) ExpectTrueGold();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, TeenPattiSoak, testing::Range(1, kSeeds + 1));

}  // namespace

}  // namespace cardhall
