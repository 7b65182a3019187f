/*
 * Opens the profile and the first profile form, edits name, gender and picture, and compares the
 * exact request bodies with what the screen shows afterwards. Most tests settle after opening or
 * confirming, because the figures and the accepted changes come back from the server. The last
 * test logs in through the social account, whose name and picture are then offered as defaults.
 */
#include "core/hindi_corrector.h"
#include "engine/controls/controls.h"
#include "tables/local_text.h"
#include "tests/support/lobby_journey.h"

namespace cardhall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Request = cs_pt_request_type;

class Profile : public LobbyJourney {
protected:
    // Expects the profile to be open, and returns after the server has answered, so either the new
    // name or a tip is on screen.
    void Rename(const std::string& name) {
        Click("ChangeNameBtn");
        Type("NamePanel/InputField", name);
        Click("NamePanel/OkBtn");
        Settle();
    }
};

TEST_F(Profile, ShowsTheServersFigures) {
    for (const bool won : {true, true, false})
        player().RecordRound(E_g_game_type::teen_patti, won, 150000, 35);
    Settle();
    Click("UIMain/PlayerInfo");
    Settle();

    EXPECT_EQ(TextOf("Left/Level"), "2");
    EXPECT_EQ(TextOf("Left/Exp"), "75/300");
    // 75 of 300 experience is a quarter. Further down, two wins in three rounds give 66.67%.
    EXPECT_EQ(TextOf("Ratio"), "25%");
    EXPECT_EQ(TextOf("InvideCode"), std::to_string(player().State.invite_info.code));
    EXPECT_EQ(TextOf("MostValue"), "1.5L");
    EXPECT_EQ(TextOf("HighValue"), "20,000");
    EXPECT_EQ(TextOf("battleItem/Name"), "TeenPatti");
    EXPECT_EQ(TextOf("battleItem/Total"), "3");
    EXPECT_EQ(TextOf("battleItem/Per"), "66.67%");

    Click("LookLevelBtn");
    EXPECT_FALSE(Sees("title"));
    // The marker is looked up first and then the row that holds it, which must be the row of the
    // player's level.
    EXPECT_EQ(At("LevelPanel/Back").Parent()->Require<Text>("Level").GetText(), "2");
    Click("LevelPanel/CloseBtn");
    Click("title/CloseBtn");
    EXPECT_TRUE(Sees("UIMain") && !Sees("UIPlayerInfo"));
}

TEST_F(Profile, ALevelWithoutARowShowsAnEmptyBar) {
    // Only the low 16 bits of the level count: 65536 + 900 becomes 900. No table row exists for
    // that level, so the bar stays empty despite the 50 experience.
    player().Push(cs_pt_push_type::player_level_update,
                  cs_com_uint32_double{.value1 = 65536 + 900, .value2 = 50});
    Settle();
    Click("UIMain/PlayerInfo");
    EXPECT_EQ(TextOf("Left/Level"), "900");
    EXPECT_EQ(At("Slider").Get<Image>()->FillAmount(), 0);
}

TEST_F(Profile, AHindiNameIsSentPlainAndShownShaped) {
    Click("UIMain/PlayerInfo");
    Settle();
    Rename("कि");
    EXPECT_THAT(server().Bodies(Request::change_name),
                ElementsAre(Bytes{6, 0xE0, 0xA4, 0x95, 0xE0, 0xA4, 0xBF}));
    EXPECT_THAT(server().Bodies(Request::change_gender), IsEmpty());
    EXPECT_EQ(TextOf("Left/Name"), HindiCorrector::Correct("कि"));

    // Now only the gender changes, so the name must not be sent again; before, the unchanged
    // gender was not sent either.
    Click("ChangeNameBtn");
    Click("NamePanel/Gril");
    Click("NamePanel/OkBtn");
    Settle();
    EXPECT_EQ(server().Bodies(Request::change_name).size(), 1u);
    EXPECT_EQ(SpriteOf("Gender"), "profile/info_girl");
}

TEST_F(Profile, ARefusedNameIsExplained) {
    // Gives the name to another account, so that the server has a reason to refuse it.
    server().AccountOf({cs_pt_login_type::test, "other"}).State.player_info.name = "Asha";
    Click("UIMain/PlayerInfo");
    Settle();
    for (const auto& [name, tip] :
         {std::pair("Asha", "change_name_error_repeat"), {"  ", "change_name_error_invalid"}}) {
        Rename(name);
        EXPECT_EQ(TextOf("UITipPanel/Content"), LocalText(tip));
        Click("UITipPanel/OkBtn");
    }
    EXPECT_EQ(TextOf("Left/Name"), "Guest 48210");
}

TEST_F(Profile, AnAvatarIsSentWhenOneWasClicked) {
    Click("UIMain/PlayerInfo");
    Settle();
    // The empty choice closes the panel without a pick. Three openings therefore send just two
    // requests, each a 16-bit icon number with the low byte first.
    for (const std::string choice : {"Icon1", "", "Icon6"}) {
        Click("Left/Icon");
        EXPECT_TRUE(Sees("Icon1/On") && !Sees("Icon100"));
        if (!choice.empty()) Click(choice);
        Click("IconPanel/CloseBtn");
        Settle();
    }
    EXPECT_THAT(server().Bodies(Request::change_icon), ElementsAre(Bytes{1, 0}, Bytes{6, 0}));
    EXPECT_EQ(SpriteOf("Left/Icon"), "icons/icon_6");
}

TEST_F(Profile, TheFirstProfileFormNeedsANameAndSendsItsDefaults) {
    UIManager::Instance().OpenPanel(UIManager::UIInitPlayerInfo);
    Type("InputFiled", "  ");
    Click("GoBtn");
    EXPECT_EQ(TextOf("UITipPanel/Content"), LocalText("player_init_nice_name_not_is_null"));
    Click("UITipPanel/OkBtn");

    Type("InputFiled", "Raj ");
    Click("GoBtn");
    Settle();
    EXPECT_THAT(server().Bodies(Request::change_player_info),
                ElementsAre(Bytes{0, 0, 0, 0, 3, 'R', 'a', 'j', 1, 0, 2, 0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(Sees("UIInitPlayerInfoPlanel"));
    EXPECT_EQ(TextOf("UIMain/UserName"), "Raj");
}

using SocialProfile = Journey;

TEST_F(SocialProfile, TheAccountsNameAndPictureAreProposedAndAFailedQueryIsQuiet) {
    steps::ReachLogin(*this);
    Click("FacebookBtn");
    ClickWhenReady("SimulatedSheet/ConfirmBtn");
    steps::DismissNotices(*this);

    // A reference into the server's table of answers, so each assignment in the loop changes what
    // the next query gets.
    standin::WebAnswer& query =
        server().Faults.WebAnswers["/social/" + GameDefine::Instance().Facebook_userID];
    // The failed answer carries the same body, so the empty field shows that the status is checked
    // before the name is used.
    for (const int status : {500, 200}) {
        query = {status, R"({"name":"मीरा","id":"1"})"};
        UIManager::Instance().OpenPanel(UIManager::UIInitPlayerInfo);
        Step(0.3);
        EXPECT_EQ(At("InputFiled").Get<InputField>()->GetText(), status == 200 ? "मीरा" : "");
    }
    EXPECT_FALSE(Logged(GameDefine::Instance().Facebook_tokern));

    // An emptied field falls back to the account's name here, where the plain form above asks for
    // one.
    At("InputFiled").Get<InputField>()->SetText("");
    Click("GoBtn");
    Step(0.5);
    EXPECT_EQ(server().Player().Info().name, "मीरा");
    EXPECT_EQ(server().Player().Info().fb_icon, Util::FbIconUrl());

    Click("UIMain/PlayerInfo");
    ClickWhenReady("Left/Icon");
    EXPECT_TRUE(Sees("Icon100/On"));
    // This picture is already the chosen one, yet clicking it still sends a request.
    Click("Icon100");
    Click("IconPanel/CloseBtn");
    Step(0.5);
    EXPECT_EQ(server().Bodies(Request::change_icon).size(), 1u);
    EXPECT_EQ(link().ConnectAttempts, 1);
}

}  // namespace
}  // namespace cardhall
