/*
 * Plays scripted Poker hands through the client's screen and checks cards, bets, pots and stacks
 * against the server. Most tests stack the deck and sit down as the big blind between two robots,
 * which makes each amount predictable: three calls of 50 give a pot of 150. Others inject frames
 * by hand, to show the client snapshots and pushes that a normal hand would not bring. The last
 * group cuts the connection in each phase of a hand and plays on to the same result.
 */
#include "games/poker/audit_data.h"
#include "net/local_player.h"
#include "tests/journeys/poker_journey.h"

namespace cardhall {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

class Poker : public PokerJourney {};

TEST_F(Poker, AWatcherChoosesABuyInAndTheTableTurnsToTheirSeat) {
    Enter();
    Until("joinTableObj");
    EXPECT_EQ(TextOf("tableBlindsValue"), "25/50");
    EXPECT_EQ(TextOf("chooseMoney"), "10,500");
    Drag("joinTableObj/slider", {400, 0});
    EXPECT_EQ(TextOf("chooseMoney"), "20,000");
    EXPECT_EQ(TextOf("remainingChaipsValue"), "0");

    Click("closeBtn");
    EXPECT_TRUE(Sees("watchObj"));
    const std::string firstRobot = TextOf("Pos1/Name");
    player().SetGold(9000);
    Settle();
    Click("Pos3/sideObj");
    // The offers in these tests fit the middle between 1,000 and the player's gold: 10,500 for
    // 20,000, and 5,000 for the 9,000 held now.
    EXPECT_EQ(TextOf("chooseMoney"), "5,000");
    steps::poker::BuyIn(*this);

    // The amount travels as eight bytes, lowest first: 0x1388 is 5,000.
    EXPECT_THAT(server().Bodies(Ask::sit), ElementsAre(Bytes{0x88, 0x13, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(TextOf("Pos1/Money"), "5,000");
    // The view turns until the own seat is Pos1. Pos3 moves back by two, and so does the robot at
    // Pos1, which passes Pos5 and ends at Pos4.
    EXPECT_EQ(TextOf("Pos4/Name"), firstRobot);
    EXPECT_EQ(Me().Ps.gold, 4000u);
    EXPECT_TRUE(Sees("Pos2/defaultObj"));
    EXPECT_FALSE(Sees("watchObj"));

    Click("infoBtn");
    EXPECT_EQ(TextOf("minimumBetValue"), "25/50");
    EXPECT_EQ(TextOf("maximumPayouValue"), "50,000");
}

TEST_F(Poker, AHandIsPlayedToItsShowdown) {
    SitDown();
    AwaitState(Phase::default_bet);
    EXPECT_TRUE(Sees("Pos4/Banker") && Sees("Pos5/small") && Sees("Pos1/big"));
    // The small blind of 25 and the big one of 50.
    EXPECT_EQ(TextOf("totalBetText"), "75");

    Peek();
    EXPECT_THAT(CardsAt("Pos1"), ElementsAre("AS", "AH"));
    EXPECT_THAT(CardsAt("Pos4"), ElementsAre("?", "?"));
    StayIn();
    AwaitTurn();
    EXPECT_THAT(CardsAt("board"), ElementsAre("AD", "9S", "5H"));
    EXPECT_EQ(TextOf("Pos1/cardContent"), "Three of a Kind");
    EXPECT_TRUE(Sees("winRate/Type7/Img1"));
    EXPECT_EQ(TextOf("winRate/Type7/Rate"), "58%");
    EXPECT_FALSE(Sees("Pos1/big"));
    // One turn each for the flop, the fourth and the fifth card.
    StayIn(3);

    Until("Pos5/cardTypeObj");
    EXPECT_THAT(CardsAt("Pos5"), ElementsAre("7C", "2D"));
    // The hands are shown one after another. 7C 2D adds nothing to the pair of fives on the board,
    // so all five board cards are framed, while Pos4 still waits face down.
    EXPECT_THAT(CardsAt("board"), ElementsAre("[AD]", "[9S]", "[5H]", "[5C]", "[JD]"));
    EXPECT_THAT(CardsAt("Pos4"), ElementsAre("?", "?"));
    Step(2.1);
    EXPECT_THAT(CardsAt("Pos1"), ElementsAre("[AS]", "[AH]"));
    // The player's full house is three aces and two fives, so 9S and JD lose their frames.
    EXPECT_THAT(CardsAt("board"), ElementsAre("[AD]", "9S", "[5H]", "[5C]", "JD"));
    EXPECT_TRUE(Heard("FULLHOUSE"));

    Until("Pos1/WinNum");
    EXPECT_EQ(TextOf("Pos1/WinNum"), "+150");
    AwaitPayout();
    // 10,500 less the blind of 50, plus the pot of 150.
    EXPECT_EQ(TextOf("Pos1/Money"), "10,600");
    ExpectTrueStacks();
    EXPECT_THAT(CardsAt("UIPokerPanel"), IsEmpty());
    EXPECT_FALSE(Sees("JettomItem"));

    AwaitState(Phase::default_bet);
    EXPECT_TRUE(Sees("Pos5/Banker") && !Sees("Pos4/Banker"));
}

TEST_F(Poker, ThePeekEndsByItselfAndAMissedTurnIsChecked) {
    SitDown();
    Until("lookCardObj/Right");
    Step(7.5);
    // The client reports the look only when the peek is over, here by running out of time.
    EXPECT_THAT(server().Bodies(Ask::look), IsEmpty());
    UntilGone("lookCardObj", 2);
    EXPECT_THAT(CardsAt("Pos1"), ElementsAre("AS", "AH"));

    AwaitState(Phase::flop);
    EXPECT_EQ(server().Bodies(Ask::look).size(), 1u);
    // The big blind has nothing to call, so the missed turn passes as a check and the hand reaches
    // the flop with the player still in it.
    EXPECT_EQ(me().missedTurns, 1);
    EXPECT_FALSE(IsEnabled("foldBtn") || Sees("Pos1/surplueTime"));
}

TEST_F(Poker, ARaiseIsSentByItsButtonOrWhenTimeRunsOut) {
    SitDown("", 3000, 2000);
    Peek();
    AwaitTurn();
    // With 10,500 against 3,000 and 2,000, the player can't be called for the whole stack.
    EXPECT_FALSE(IsEnabled("allBtn")) << "the largest stack";
    Click("ruseBtn");
    Click("ruseObj/ruseBtn");
    Settle();
    EXPECT_THAT(server().Bodies(Ask::raise), IsEmpty()) << "nothing is chosen yet";

    Click("maxBtn");
    // The limit follows the larger of the robots' stacks, not the player's own.
    EXPECT_EQ(TextOf("betNumText"), "3,000");
    Click("btnParent/1");
    EXPECT_EQ(TextOf("betNumText"), "750");
    Click("ruseObj/ruseBtn");
    Settle();
    EXPECT_FALSE(Sees("ruseObj"));
    // The raise of 750 comes on top of the big blind of 50.
    EXPECT_EQ(TextOf("Pos1/betNum"), "800");

    AwaitTurn();
    Step(0.9);
    Click("ruseBtn");
    EXPECT_EQ(TextOf("betNumText"), "0");
    EXPECT_EQ(TextOf("timeLabel"), "19");
    Click("btnParent/0");
    // Nobody confirms this time: the chosen amount is sent when the turn runs out.
    UntilGone("ruseObj");
    // Lowest byte first, 0x02ee is the confirmed 750 and 0xdc the 220 that went out by itself.
    EXPECT_THAT(server().Bodies(Ask::raise),
                ElementsAre(Bytes{0xee, 0x02, 0, 0, 0, 0, 0, 0}, Bytes{0xdc, 0, 0, 0, 0, 0, 0, 0}));
    // A raise sent by the clock counts as a move made.
    EXPECT_EQ(me().missedTurns, 0);
}

TEST_F(Poker, AFoldTurnsTheCardsDownAndTheLastPlayerWinsUnseen) {
    SitDown();
    Peek();
    StayIn();
    AwaitTurn();
    // Set before the click, because the robot at Pos4 decides right after the player. Pos5 has
    // already acted on the flop, so two folds leave it the pot.
    room().RobotsPlay = [](const auto&) { return standin::poker::Decision{standin::poker::Move::Fold}; };
    Click("foldBtn");
    Step(0.9);
    EXPECT_THAT(CardsAt("Pos1"), ElementsAre("?", "?"));
    EXPECT_FALSE(Sees("winRate") || Sees("Pos1/cardTypeObj") || IsEnabled("foldBtn"));

    Until("Pos5/WinNum");
    EXPECT_EQ(TextOf("Pos5/WinNum"), "+150");
    EXPECT_THAT(CardsAt("Pos5"), ElementsAre("?", "?"));
    AwaitPayout();
    ExpectTrueStacks();
}

TEST_F(Poker, AShortStackWinsOnlyTheMainPot) {
    SitDown("KC KD AS AH QC QD 2D 9S 5H 7C JD", 14'000, 12'000);
    room().RobotsPlay = [](const auto&) { return standin::poker::Decision{standin::poker::Move::AllIn}; };
    Peek();
    AwaitTurn();
    // The robots' bets exceed the player's 10,500, so going all in is the only way to stay.
    EXPECT_FALSE(IsEnabled("callBtn") || Sees("callText"));
    Click("allBtn");

    Until("Pos1/WinNum");
    // Each of the three puts in 10,500 for the main pot, which the aces win.
    EXPECT_EQ(TextOf("Pos1/WinNum"), "+31,500");
    // The pots are paid in turn, so the winner of the side pot isn't marked yet.
    EXPECT_FALSE(Sees("Pos5/WinObj"));
    Until("Pos5/WinNum");
    // Pos5 has 1,500 left beyond the main pot and Pos4 matches it, which makes 3,000 for the
    // kings.
    EXPECT_EQ(TextOf("Pos5/WinNum"), "+3,000");
    AwaitPayout();
    ExpectTrueStacks();
}

TEST_F(Poker, TheWinnerOfTwoPotsIsCreditedOnce) {
    SitDown("KC KD AS AH QC QD 2D 9S 5H 7C JD", 10'500, 1000);
    room().RobotsPlay = [](const auto&) { return standin::poker::Decision{standin::poker::Move::AllIn}; };
    Peek();
    AwaitTurn();
    // The whole stack of 10,500 less the blind already paid.
    EXPECT_EQ(TextOf("callText"), "10,450");
    Click("callBtn");
    AwaitPayout();
    // The main pot is 3 x 1,000 and the side pot 2 x 9,500. Together they make 22,000, and
    // counting either one twice would show here.
    EXPECT_EQ(TextOf("Pos1/Money"), "22,000");
}

TEST_F(Poker, TheLosersChipsAreSharedOutAmongTheWinners) {
    SitDown();
    Peek();
    const PokerManager& model = PokerManager::Instance();
    std::vector<uint32_t> others;
    for (const auto& record : model.ServerPlayers()) {
        if (!PokerManager::IsSelf(record->player.id)) others.push_back(record->player.id);
    }
    ASSERT_EQ(others.size(), 2u);
    // Replaces the bet pile of a seat with that many new nodes and returns them, so that a test
    // can tell exactly which chips were taken.
    const auto chipsAt = [&](uint32_t id, int count) {
        const Ref<Node> pile = model.GetPlayer(id)->betPos;
        pile->DestroyChildren();
        for (int i = 0; i < count; ++i) pile->AddChild();
        return pile->Children();
    };
    // An audit with a single pot, shared by the given winners.
    const auto potFor = [](const std::vector<uint32_t>& winners) {
        cs_poker_audit audit{.list = {{.list = winners}}};
        for (const uint32_t id : winners) audit.players.push_back({.player_id = id});
        return audit;
    };

    // Chips that the first winner takes are still there for the second.
    chipsAt(player().Id(), 0);
    // The winners' own piles are emptied, so that only the loser's ten chips are counted.
    chipsAt(others[1], 0);
    const std::vector<Ref<Node>> lost = chipsAt(others[0], 10);
    AuditData split(potFor({player().Id(), others[1]}), model);
    // Two winners share ten chips, so the first call yields the first five. The second yields all
    // ten, those five included.
    EXPECT_THAT(split.TakeLosersChips(), ElementsAreArray(lost.begin(), lost.begin() + 5));
    EXPECT_THAT(split.TakeLosersChips(), ElementsAreArray(lost));

    // The losers give from the last in the room's order to the first.
    std::vector<Ref<Node>> given = chipsAt(others[1], 6);
    // The expected order is the six chips of the later player and then the four of the earlier
    // one, all for the only winner.
    std::ranges::copy(chipsAt(others[0], 4), std::back_inserter(given));
    AuditData alone(potFor({player().Id()}), model);
    EXPECT_THAT(alone.TakeLosersChips(), ElementsAreArray(given));
}

TEST_F(Poker, EqualHandsSplitThePot) {
    SitDown("AC KD AS KH 3C 2D AD KS 9H 7C JD");
    Peek();
    StayIn(4);
    Until("Pos1/WinNum");
    // Both hold aces and kings with the jack from the board, so the pot of 150 is halved.
    EXPECT_EQ(TextOf("Pos1/WinNum"), "+75");
    EXPECT_EQ(TextOf("Pos5/WinNum"), "+75");
    AwaitPayout();
    ExpectTrueStacks();
}

TEST_F(Poker, StandingUpWaitsForTheHandAndCashesIn) {
    SitDown();
    Peek();
    Click("watchBtn");
    Settle();
    // During a hand the wish to stand up is only marked at the seat; the fold below lets it
    // happen.
    EXPECT_EQ(SpriteOf("Pos1/State"), "table/watch");
    AwaitTurn();
    Click("foldBtn");
    Until("joinTableObj");
    // Only the big blind of 50 is lost; the rest of the stack went back to the gold.
    EXPECT_EQ(Me().Ps.gold, 19'950u);
    EXPECT_EQ(TextOf("chooseMoney"), "10,475");
    EXPECT_TRUE(Sees("Pos1/sideObj"));
    EXPECT_FALSE(Sees("totalBtns"));

    // The hand goes on without the player, so this robot and the new buy-in both have to wait for
    // the next one.
    room().AddRobot();
    steps::poker::BuyIn(*this);
    ExpectTrueStacks();
    EXPECT_EQ(TextOf("Pos1/Money"), "10,475");
    EXPECT_TRUE(Sees("waitNextGame"));
    // Out of the hand, the own bet and that of the robot who came with it read nothing, where those in it
    // read what they bet: the big blind, which both called.
    EXPECT_TRUE(Sees("Pos1/betObj"));
    EXPECT_EQ(TextOf("Pos1/betNum"), "");
    EXPECT_EQ(TextOf("Pos5/betNum"), "");
    EXPECT_EQ(TextOf("Pos3/betNum"), "50");
    EXPECT_EQ(TextOf("Pos4/betNum"), "50");
    Peek();
    EXPECT_FALSE(Sees("waitNextGame"));
    EXPECT_NE(TextOf("Pos1/betNum"), "");
}

TEST_F(Poker, APlayerWhoLosesEverythingIsSentToTheShop) {
    // Set before sitting down, so that the buy-in takes all the gold. Pos5 holds the aces this
    // time and always calls, so the all-in loses everything.
    player().SetGold(1000);
    SitDown("AS AH 7C 2D KC QD AD 9S 5H 5C JD");
    Peek();
    AwaitTurn();
    Click("allBtn");
    Until("UITipPanel", 60);
    EXPECT_FALSE(Sees("UIPokerPanel"));
    Click("UITipPanel/OkBtn");
    Until("UIShop");
}

TEST_F(Poker, AskingToLeaveDuringTheDealLeavesTheHandPlayable) {
    SitDown();
    AwaitState(Phase::deal);
    Click("ExitBtn");
    Peek();
    EXPECT_THAT(CardsAt("Pos1"), ElementsAre("AS", "AH"));
    EXPECT_EQ(SpriteOf("Pos1/State"), "table/exit");
    StayIn(4);
    Until("UIMain");
    EXPECT_EQ(Me().Ps.gold, player().Gold());
    // The exit waits for the end of the hand, so its win is kept: 20,000 - 50 + 150.
    EXPECT_EQ(player().Gold(), 20'100u);
}

TEST_F(Poker, AnotherTableOffersTheBuyInAgain) {
    SitDown();
    // Kept to prove the change: room() is looked up anew on each call, and the new table must not
    // know this robot.
    const uint32_t robot = room().Everyone()[0]->Id();
    Click("ChangeBtn");
    Until("UIComonChangeDesk");
    Until("joinTableObj");
    EXPECT_FALSE(room().Find(robot) || Sees("UIComonChangeDesk"));
    EXPECT_EQ(TextOf("maxValue"), "20,000");
    ExpectTrueStacks();
}

TEST_F(Poker, ANewcomerDuringTheDealOrThePeekTakesNobodysCards) {
    SitDown();
    AwaitState(Phase::deal);
    room().AddRobot();
    Settle();
    // Three hands of two cards; a newcomer holds none and takes none.
    EXPECT_EQ(CardsAt("Pos").size(), 6u);

    Until("lookCardObj/Right");
    room().AddRobot();
    Peek();
    EXPECT_THAT(CardsAt("Pos1"), ElementsAre("AS", "AH"));
    EXPECT_EQ(CardsAt("Pos").size(), 6u);
}

TEST_F(Poker, ASecondSnapshotKeepsTheBetsAndReplacesTheBoard) {
    SitDown();
    Peek();
    StayIn();
    AwaitTurn();
    cs_poker_room snapshot{.type = 1,
                           .state = Phase::bet,
                           .bet_player_id = player().Id(),
                           .cards = standin::Cards("AD 9S 5H"),
                           .turn_bet_num = 300};
    // The second player's position has no seat on screen. That entry must be left out without
    // spoiling the rest of the snapshot.
    snapshot.players = {*PokerManager::Instance().GetSelfServerPlayer(), {.player = {.id = 7}, .pos = 9}};
    snapshot.players[0].bet_num = 100;
    Inject(Push::room_update, snapshot);

    // The same three cards are on the table already, so adding instead of replacing would show
    // six.
    EXPECT_THAT(CardsAt("board"), ElementsAre("AD", "9S", "5H"));
    EXPECT_FALSE(Sees("checkBtn"));
    // The turn stands at 300, of which the player has bet 100.
    EXPECT_EQ(TextOf("callText"), "200");
    EXPECT_FALSE(PokerManager::Instance().GetPlayer(7)) << "no seat has that position";
}

TEST_F(Poker, AShowdownSnapshotShowsTheFirstHandOfAPlayerNamedTwice) {
    SitDown();
    Peek();
    StayIn();
    AwaitTurn();
    const uint32_t robot = room().Everyone()[0]->Id();
    cs_poker_room snapshot{.type = 1,
                           .state = Phase::audit,
                           .audit = {.players = {{.player_id = robot, .cards = standin::Cards("3H 4H")},
                                                 {.player_id = robot, .cards = standin::Cards("2C 3C")}},
                                     .list = {{.list = {robot}}}}};
    // The seated players are copied from the client's own records, so that the snapshot changes
    // the showdown and not who is there.
    for (const auto& record : PokerManager::Instance().ServerPlayers()) snapshot.players.push_back(*record);
    Inject(Push::room_update, snapshot);

    const auto seat = PokerManager::Instance().GetPlayer(robot);
    ASSERT_TRUE(seat);
    EXPECT_THAT(CardsAt(seat->node().Name()), ElementsAre("3H", "4H"));
    EXPECT_TRUE(Sees(seat->node().Name() + "/WinObj"));
}

TEST_F(Poker, PushesQueuedBeforeATableChangeDoNotReachTheNextTable) {
    SitDown();
    Peek();
    StayIn();
    AwaitTurn();
    Bytes frames = BuildFrame(Push::change_room, Encode(cs_com_error{}));
    for (const Bytes& late :
         {BuildFrame(Push::flop_cards, Encode(cs_poker_cards{.cards = standin::Cards("2C 3C")})),
          BuildFrame(Push::bet_update,
                     Encode(cs_poker_bet{
                         .player_id = player().Id(), .bet = 5000, .state = cs_poker_bet_state::raise}))}) {
        frames.insert(frames.end(), late.begin(), late.end());
    }
    // All three frames go out in one piece, so the flop and the bet of the old table are already
    // queued when the change is handled.
    server().Inject(frames);
    Until("UIComonChangeDesk");
    UntilGone("UIComonChangeDesk", 3);
    Step(0.5);

    // The new table is compared with its own room: two stray cards or a bet of 5,000 would break
    // these.
    EXPECT_EQ(CardsAt("board").size(), room().Hand()->Board().size());
    EXPECT_EQ(TextOf("totalBetText"), Util::FormatGold(room().Hand()->Pot()));
    ExpectTrueStacks();
}

TEST_F(Poker, OddPushesDoNoHarm) {
    // Without these frames the client doesn't learn of the phases, so the look phase below reaches
    // it before any deal.
    server().Faults.DropFrames.insert(Push::state_update);
    SitDown();
    AwaitState(Phase::look);
    Inject(Push::state_update, cs_com_uint8{.value = ToByte(Phase::look)});
    EXPECT_FALSE(Sees("lookCardObj")) << "no cards were dealt";
    EXPECT_EQ(server().Bodies(Ask::look).size(), 1u);

    Inject(Push::bet_update, cs_poker_bet{.player_id = 7, .bet = 25, .state = cs_poker_bet_state::call});
    Inject(Push::bet_update, cs_poker_bet{.player_id = player().Id(), .bet = 500});
    // The blinds of 75 and the 25 of the unknown player 7 are counted; the 500 came without a kind
    // of bet and is not.
    EXPECT_EQ(TextOf("totalBetText"), "100");
    // One card more than a board has, and a hand type out of range.
    Inject(Push::flop_cards, cs_poker_cards{.cards = standin::Cards("2C 3C 4C 5C 6C 7C"), .card_type = 99});
    Step(2.2);
    EXPECT_EQ(CardsAt("board").size(), 6u);
    Inject(Push::audit_update, cs_poker_audit{});
    EXPECT_THAT(CardsAt("board"), IsEmpty());

    const uint32_t robot = room().Everyone()[0]->Id();
    Inject(Push::audit_update, cs_poker_audit{.players = {{.player_id = player().Id(), .win_num = 5},
                                                          {.player_id = player().Id(), .win_num = 9}},
                                              .list = {{.list = {7, robot, player().Id()}}}});
    Until("Pos1/WinNum");
    // The first of two entries for the same player counts. The unknown winner 7 is passed over,
    // and the robot is marked as a winner but has no amount to show.
    EXPECT_EQ(TextOf("Pos1/WinNum"), "+5");
    EXPECT_TRUE(Sees("Pos4/WinObj") && !Sees("Pos4/WinNum"));
}

class PokerReconnect : public PokerJourney, public testing::WithParamInterface<cs_poker_room_state> {
protected:
    // The moves are made inside the polled condition, so waiting is what plays the hand. The goal
    // is tested first, so that no move is made once it is reached.
    void PlayUntil(const std::function<bool()>& done) {
        Until(
            "the hand to get there",
            [&] {
                if (done()) return true;
                if (Sees("lookCardObj/Right")) Peek();
                if (IsEnabled("foldBtn")) StayIn();
                return false;
            },
            180);
    }
};

TEST_P(PokerReconnect, TheTableIsRebuiltAndTheHandGoesOn) {
    const Phase phase = GetParam();
    SitDown();
    PlayUntil([&] { return room().State() == phase; });
    Step(0.2);
    steps::CutAndRelogin(*this);
    Step(0.2);

    ASSERT_EQ(room().State(), phase);
    ExpectTrueStacks();
    // The comparison relies on the phases being numbered in the order of play: from the deal on,
    // three players hold two cards each.
    EXPECT_EQ(CardsAt("Pos").size(), phase >= Phase::deal ? 6u : 0u);
    EXPECT_EQ(CardsAt("board").size(), room().Hand() ? room().Hand()->Board().size() : 0u);
    EXPECT_EQ(Sees("startingObj") && !Sees("betInfoObj"), phase == Phase::ready);
    EXPECT_EQ(Sees("winRate"), phase == Phase::flop);
    EXPECT_EQ(Sees("Pos1/WinObj"), phase == Phase::audit);
    EXPECT_FALSE(Sees("lookCardObj") || Sees("joinTableObj"));
    if (phase >= Phase::look) {
        EXPECT_THAT(CardsAt("Pos1"), ElementsAre("AS", "AH"));
        // Other hands come back face down, except at the showdown, where they are open.
        EXPECT_EQ(CardsAt("Pos4").at(0), phase == Phase::audit ? "KC" : "?");
    }

    PlayUntil([&] { return room().HandsPlayed() == 1 && room().State() == Phase::ready; });
    Step(0.3);
    // The same 10,600 as in the hand played without a break.
    EXPECT_EQ(TextOf("Pos1/Money"), "10,600");
    EXPECT_EQ(TextOf("totalBetText"), "0");
    EXPECT_EQ(me().missedTurns, 0);
    EXPECT_EQ(Spinners(), 0);
}

INSTANTIATE_TEST_SUITE_P(InEachState, PokerReconnect,
                         testing::Values(cs_poker_room_state::ready, cs_poker_room_state::default_bet,
                                         cs_poker_room_state::deal, cs_poker_room_state::look,
                                         cs_poker_room_state::flop, cs_poker_room_state::bet,
                                         cs_poker_room_state::audit));

TEST_F(Poker, ALonePlayerWaitsThroughAReconnectUntilSomeoneComes) {
    // Set before entering. Enter() would bring two robots, so the room is entered directly.
    game().Robots = 0;
    steps::EnterRoom(*this, E_g_game_type::poker, 1);
    steps::poker::BuyIn(*this);
    steps::CutAndRelogin(*this);
    Until("waitObj");
    EXPECT_EQ(TextOf("Pos1/Money"), "10,500");

    room().AddRobot();
    Until("startingObj");
    EXPECT_FALSE(Sees("waitObj"));
}

}  // namespace
}  // namespace cardhall
