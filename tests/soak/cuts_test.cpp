#include "engine/controls/controls.h"
#include "games/rummy/manager.h"
#include "games/teenpatti/teen_patti_manager.h"
#include "tables/local_text.h"
#include "tests/soak/soak_run.h"
#include "tools/drive/poker_steps.h"
#include "tools/drive/rummy_steps.h"
#include "tools/drive/steps.h"
#include "tools/drive/teen_patti_steps.h"
#include "tools/drive/wheel_steps.h"

namespace cardhall::soak {
namespace {

// Far more frames than any of the errands takes.
constexpr int kUncut = 1000000;
// Cuts in ./check: the first frames, where a login or a reply is at stake, and a few beyond.
constexpr int kFewCuts = 3;

// Thrown from the first frame after the cut, so that no click of the errand follows it.
struct Cut {};

class CutRun : public SoakRun {
public:
    using SoakRun::SoakRun;

    bool armed = false;

private:
    void RunFrame() override {
        if (armed && !server().Faults.CutAfterFrames) {
            armed = false;
            throw Cut{};
        }
        SoakRun::RunFrame();
    }
};

void Press(Driver& driver, std::string_view path) {
    driver.ClickWhenReady(path);
    driver.Step(0.3);
}

void Retype(Driver& driver, std::string_view field, std::string text) {
    driver.At(field).Get<InputField>()->SetText("");
    driver.Type(field, std::move(text));
}

// At a Teen Patti table, every seat shows its player's gold as the stand-in has it.
void ExpectTrueSeats(Driver& driver) {
    const auto* table = steps::TeenPatti(driver).RoomOf(driver.server().Player());
    if (!table || !UIManager::Instance().GetPanel(UIManager::UITeenPatti)) return;
    for (const auto* player : table->Everyone()) {
        const auto seat = TeenPattiManager::Instance().GetPlayer(player->Id());
        ASSERT_TRUE(seat) << "no seat for " << player->Id();
        EXPECT_EQ(driver.TextOf(seat->node().Name() + "/Money"), Util::FormatGold(player->account->Gold()));
    }
}

// At a Rummy table, the hand shown and the open pile are the stand-in's.
void ExpectTrueHand(Driver& driver) {
    const steps::RummyTable table(driver);
    const auto* room = table.Game().RoomOf(driver.server().Player());
    if (!room || !UIManager::Instance().GetPanel(UIManager::UIRummyPanel)) return;
    const auto* own = room->Find(driver.server().Player().Id());
    if (!own || own->deal.hand.Cards().empty()) return;
    EXPECT_TRUE(std::ranges::is_permutation(table.Hand(), own->deal.hand.Cards()));
    EXPECT_EQ(RummyManager::Instance().discardPile, room->Pile());
}

// Something that the player does, from where `ready` left them, over a few seconds of frames.
struct Errand {
    const char* name;
    void (*ready)(Driver&);
    void (*run)(Driver&);
    uint64_t gold = 20000;
    // What else must be as the stand-in has it, once the player is back.
    void (*expectTrue)(Driver&) = nullptr;

    friend void PrintTo(const Errand& errand, std::ostream* out) { *out << errand.name; }
};

void InTheLobby(Driver& driver) {
    steps::ReachLobby(driver);
}

const Errand kErrands[] = {
    {"login", [](Driver& driver) { steps::ReachLogin(driver); },
     [](Driver& driver) {
         driver.ClickWhenReady("UILogin/TouristBtn");
         steps::DismissNotices(driver);
     }},
    {"purchase", InTheLobby,
     [](Driver& driver) {
         for (const char* button :
              {"UIMain/ShopBtn", "Product1/OrderBtn", "Detail/OkBtn", "SimulatedSheet/ConfirmBtn"})
             Press(driver, button);
         driver.Step(5);
     }},
    {"withdrawal", InTheLobby,
     [](Driver& driver) {
         Press(driver, "UIMain/withdrawBtn");
         Press(driver, "withdrawToggle");
         Retype(driver, "accountInput", "a@b");
         Retype(driver, "amountInput", "10000");
         Press(driver, "submitBtn");
         driver.Step(12);
     }},
    {"teen-patti",
     [](Driver& driver) {
         InTheLobby(driver);
         steps::ArrangeTeenPatti(driver, 1, "2C 7D 9S  KS KD 4H", {standin::teenpatti::Move::Raise});
     },
     [](Driver& driver) {
         steps::EnterRoom(driver, E_g_game_type::teen_patti, 2);
         steps::PlayTeenPatti(driver, "BlindBtn");
         steps::PlayTeenPatti(driver, "ShowBtn");
         driver.Step(12);
     },
     300000, ExpectTrueSeats},
    {"rummy",
     [](Driver& driver) {
         InTheLobby(driver);
         const steps::RummyTable table(driver);
         table.Stack({table.kCut, table.kOpen, table.kHand, "AC 2C 3C 9C QC 2D 5D JD 8H QH 2S 6S QS", "5C"});
     },
     [](Driver& driver) {
         const steps::RummyTable table(driver);
         table.Enter(1);
         table.AwaitTurn();
         table.DrawFromStock();
         table.Discard(standin::RummyCardOf("3D"));
         driver.Step(10);
     },
     20000, ExpectTrueHand},
    {"poker", InTheLobby,
     [](Driver& driver) {
         steps::EnterRoom(driver, E_g_game_type::poker, 1);
         steps::poker::BuyIn(driver);
         driver.Step(30);
     }},
    {"andar-bahar", InTheLobby,
     [](Driver& driver) {
         steps::EnterRoom(driver, E_g_game_type::andar_bahar, 3);
         driver.Until("timeObj");
         driver.Click("Chip3");
         driver.Click("right/clickObj");
         driver.Click("okBtn");
         driver.Step(25);
     },
     300000},
    {"wheel", InTheLobby,
     [](Driver& driver) {
         steps::EnterRoom(driver, E_g_game_type::dongwu_caipiao, 1);
         steps::wheel::AwaitBetting(driver);
         steps::wheel::Stake(driver, 100, 1);
         driver.Click("OkBtn");
         driver.Step(20);
     },
     300000},
};

void Prepare(CutRun& run, const Errand& errand) {
    errand.ready(run);
    if (LoggedIn()) {
        run.server().Player().SetGold(errand.gold);
        run.Step(0.5);
    }
}

// How many frames the errand passes over the link when nothing goes wrong.
int FramesOf(const Errand& errand) {
    CutRun run(1);
    Prepare(run, errand);
    run.server().Faults.CutAfterFrames = kUncut;
    errand.run(run);
    const int frames = kUncut - run.server().Faults.CutAfterFrames.value_or(kUncut);
    run.server().Faults.CutAfterFrames.reset();
    return frames;
}

class Cuts : public testing::TestWithParam<Errand> {};

// Wherever the link breaks, the player is taken back without a click, but for the retry that the client
// offers when a login fails, and sees the gold that the stand-in has.
TEST_P(Cuts, AfterEveryFrameThePlayerIsBackWithTheTrueGold) {
    const Errand& errand = GetParam();
    const int frames = FramesOf(errand);
    ASSERT_GT(frames, 0);
    std::vector<int> cuts;
    for (int n = 1; n <= frames; ++n) {
        if (SoakRounds(0, 1) == 1 || n <= kFewCuts || n == frames) cuts.push_back(n);
    }

    for (const int n : cuts) {
        SCOPED_TRACE(fmt::format("{}: cut after frame {} of {}", errand.name, n, frames));
        CutRun run(1);
        Prepare(run, errand);
        run.server().Faults.CutAfterFrames = n;
        run.armed = true;
        try {
            errand.run(run);
        } catch (const Cut&) {
        }
        run.armed = false;
        ASSERT_FALSE(run.server().Faults.CutAfterFrames) << "the errand ended before its frame " << n;

        for (int retries = 0; retries < 3 && !LoggedIn(); ++retries) {
            run.Until(
                "the login, or its retry", [&] { return LoggedIn() || run.Sees("UITipPanel/OkBtn"); }, 60);
            if (LoggedIn()) break;
            EXPECT_EQ(run.TextOf("UITipPanel/Content"), LocalText("connect_faild"));
            run.Click("UITipPanel/OkBtn");
        }
        run.Until("the login", LoggedIn, 60);
        run.Wait(3);
        run.ExpectPlayable(n);
        EXPECT_EQ(Me().Ps.gold, run.server().Player().Gold());
        run.ExpectTrueLobbyGold(n);
        if (errand.expectTrue) errand.expectTrue(run);
        run.ExpectCleanLog(n);
        if (testing::Test::HasFailure()) break;
    }
    fmt::print("{}: {} frames, cut after {} of them\n", errand.name, frames, cuts.size());
}

INSTANTIATE_TEST_SUITE_P(Errands, Cuts, testing::ValuesIn(kErrands),
                         [](const testing::TestParamInfo<Errand>& info) {
                             std::string name = info.param.name;
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace cardhall::soak
