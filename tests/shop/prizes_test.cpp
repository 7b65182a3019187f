/*
 * Drives the bonus popup, the jackpot counters and the scratch cards on the client's screens and
 * compares what they show with what the server holds. A test first puts the server or player in a
 * state, then lets time run with Step, Settle or Until, since digits roll and buttons appear over
 * time. It ends on the drawn digits, the requests that were sent and the two balances, which start
 * at 20000 gold and 120 diamonds.
 */
#include "shop/rewards/jackpot_pool.h"
#include "standin/shop/jackpot.h"
#include "tests/shop/shop_journey.h"
#include "ui/shop_links.h"

namespace cardhall {
namespace {

class Prizes : public ShopJourney {
protected:
    // The digits that stand in a counter's windows, with '~' for a reel that is moving.
    std::string Reading(std::string_view counter) {
        std::string digits;
        for (const Ref<Node>& column : At(counter).Require("NumberObj").Children()) {
            // Columns that are switched off add no character, so a counter with five columns can
            // still read "150".
            if (!column->IsActive()) continue;
            char digit = '~';
            for (const Ref<Node>& cell : column->Require("Window").Children()) {
                // A cell at rest sits at exactly y = 0. If no cell of the column does, the '~'
                // stays.
                if (cell->LocalPosition().y != 0) continue;
                const Node& label = cell->Require("NumLabel");
                const auto* picture = label.Get<Image>();
                // A digit is either a picture, whose sprite name ends in it, or a text, whose
                // first character it is.
                digit = picture ? picture->GetSprite()->name.back() : label.Get<Text>()->GetText().at(0);
            }
            digits += digit;
        }
        return digits;
    }
};

TEST_F(Prizes, BonusesAreClaimedOneAfterAnother) {
    player().AddBonus(999, "");
    player().AddBonus(1000, "");
    for (const char* amount : {"999", "1,000"}) {
        // After 1.6 s the amount already reads in full while the claim button is still hidden.
        Step(1.6);
        EXPECT_FALSE(Sees("UILottery/GetBtn"));
        EXPECT_EQ(BigDigits("UILottery/Grid"), amount);
        Press({"UILottery/GetBtn"});
    }
    EXPECT_FALSE(Sees("UILottery"));
    ExpectBalances(21999, 120);

    // Both bonuses are claimed by now, so opening the popup again must show nothing.
    OpenBonusPopup();
    EXPECT_FALSE(Sees("UILottery"));
}

TEST_F(Prizes, AJackpotWinStaysUntilItIsTapped) {
    OpenBonusPopup(1234567);
    Step(3);
    // Digits are grouped the Indian way, the last three and then pairs, so 1234567 reads
    // 12,34,567.
    EXPECT_EQ(BigDigits("UILottery/Grid"), "12,34,567");
    EXPECT_EQ(At("JeckPot").LocalScale(), Vec2(1));
    EXPECT_FALSE(Sees("UILottery/GetBtn"));
    Press({"UILottery/Black"});
    EXPECT_FALSE(Sees("UILottery"));
    // Closing a jackpot win asks the server for nothing, unlike claiming a bonus.
    EXPECT_THAT(Sent(Ask::reward_game_bonus), IsEmpty());
}

TEST_F(Prizes, TheLobbysCounterFollowsThePool) {
    EXPECT_EQ(Reading("JackpotMain"), "1248300");
    Step(35);
    EXPECT_EQ(Reading("JackpotMain"), std::to_string(server().Get<standin::Jackpot>().Pool));
    // Two equal requests in all, so the counter asks again during the 35 s but not on each frame.
    EXPECT_THAT(Sent(Ask::get_pool_bonus), ElementsAre(Hex("01"), Hex("01")));
}

TEST_F(Prizes, ACounterRollsUpAndJumpsDown) {
    server().Get<standin::Jackpot>().Pool = 9999;
    stage().Root().AddChild("Place").Add<AutoInitJackpot>();
    Settle();
    EXPECT_EQ(Reading("Place"), "9999");

    JackpotPool& counter = *At("Place/Jackpot").Get<JackpotPool>();
    // Going from 9999 to 10607 needs a fifth column, and all five are moving at the first reading.
    counter.ChangeValue(10607);
    Step(0.52);
    EXPECT_EQ(Reading("Place"), "~~~~~");
    // The units take 12 + 7 steps of 0.1425 s, the tens 12 of 0.135 s.
    Step(2.1);
    EXPECT_EQ(Reading("Place"), "1060~");
    // The units need 19 x 0.1425 s, about 2.71 s. The last reading was at 2.62 s, this one is at
    // 2.82 s.
    Step(0.2);
    EXPECT_EQ(Reading("Place"), "10607");

    counter.ChangeValue(20000);
    Step(0.5);
    // The fall comes in the middle of a roll to 20000. It must show at once, and the second
    // reading proves that the broken-off roll does not write over it.
    counter.ChangeValue(150);
    EXPECT_EQ(Reading("Place"), "150");
    Step(1);
    EXPECT_EQ(Reading("Place"), "150");
}

TEST_F(Prizes, TheFreeCardPaysWhatItShowedAndThenCoolsDown) {
    const uint32_t prize = player().State.free_gua_gua.next_num;
    EXPECT_TRUE(Sees("UIFreeGuaGua/Hand"));
    Press({"UIFreeGuaGua"});
    EXPECT_EQ(TextOf("New Text"), Util::FormatGold(prize) + " gold");

    steps::ScratchCardOff(*this);
    Until("effectObj/back");
    // A new prize must have been drawn, or the next line could not tell the card's own prize from
    // the following one.
    ASSERT_NE(player().State.free_gua_gua.next_num, prize);
    EXPECT_EQ(BigDigits("effectObj/Grid"), Util::GroupDigits(prize));
    EXPECT_EQ(TextOf("SurplueCount"), "Free cards left today: 2");

    Press({"effectObj", "ReteturnBtn", "UIFreeGuaGua"});
    EXPECT_TRUE(Sees("UIFreeGuaGua/TimeParent") && !Sees("UIFreeGuaGua/Hand"));
    // The last press above fell in the cooldown and must not have sent a second request.
    EXPECT_THAT(Sent(Ask::free_gua_gua), SizeIs(1));
    ExpectBalances(20000 + prize, 120);
}

TEST_F(Prizes, NoCardIsFreeBeyondTheDaysCount) {
    player().State.daily.free_gua_gua_times = 4;
    // Changing the server's state does not tell the client, so the new count is pushed as well.
    player().Push(Push::daily_update, player().State.daily);
    Press({"UIFreeGuaGua"});
    EXPECT_FALSE(Sees("UIScratchCard"));
}

TEST_F(Prizes, ABagCardIsSpentOnlyWhenEnoughIsRubbedOff) {
    // A copy, because using the card takes it out of the server's items and the guid and prize are
    // needed afterwards.
    const cs_pt_item card = player().State.items.front();
    Press({"UIMain/BagBtn", "UseBtn"});
    EXPECT_FALSE(Sees("SurplueCount") || Sees("UIBag"));

    // Strokes that begin beside the coating draw nothing, and one short stroke is too little.
    const Box coating = At("ReadWritePng1").WorldBox();
    for (const float height : {0.2f, 0.5f, 0.8f}) Swipe(coating.At({-0.1f, height}), coating.At({1, height}));
    Swipe(coating.At({0.1f, 0.5f}), coating.At({0.7f, 0.5f}));
    Press({"ReteturnBtn", "UIMain/BagBtn", "UseBtn"});

    // The card is whole again, so the same again on another line is still too little.
    Swipe(coating.At({0.1f, 0.8f}), coating.At({0.7f, 0.8f}));
    Settle();
    EXPECT_THAT(Sent(Ask::use_item), IsEmpty());
    // The second stroke on the same card, at another height, is what takes it over the threshold.
    Swipe(coating.At({0.1f, 0.5f}), coating.At({0.7f, 0.5f}));
    Until("effectObj/back");
    EXPECT_FALSE(Sees("ReadWritePng1") || player().FindItem(card.guid));
    ExpectBalances(20000 + card.res_num, 120);
}

}  // namespace
}  // namespace cardhall
