/*
 * Follows the client from launch to its first real screen: reading the version reply, asking for a
 * language, reporting a failed check, maintenance or an outdated client, and resuming a stored
 * login. The fixture sets a canned answer for the version check and two stored preferences, then
 * restarts, so an answer must be in place before the run that is to see it. Results are read from
 * the screen shown, the requests sent, the count of connection attempts and whether the stage is
 * quitting.
 */
#include "app/game_manager.h"
#include "core/facebook_sdk.h"
#include "core/web_raw_image_manager.h"
#include "tables/local_text.h"
#include "tests/support/journey.h"

namespace cardhall {
namespace {

// Zero depends on the form of the reply: a whole record with version 0 gives 0, while the plain
// text version:0 gives nothing. A record cut off after its number still yields that number, here
// 9. A colon and a number alone are not enough, as error:7 shows.
TEST(VersionReply, IsReadAsARecordOrElseByItsFirstNumber) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {R"({"startTime": 5, "version": 7})", 7},
        {R"({"version": -3, "content": null})", -3},
        {R"({"version": 0})", 0},
        {"version:12 (beta)", 12},
        {R"({"version": 9, "content": )", 9},
        {"version:0", std::nullopt},
        {"version 7", std::nullopt},
        {"version:", std::nullopt},
        {"error:7", std::nullopt},
        {"{}", std::nullopt},
    };
    for (const auto& [body, version] : cases) {
        const auto data = ReadVersionData(body);
        EXPECT_EQ(data ? std::optional(data->version) : std::nullopt, version) << body;
    }
}

class StartUp : public Journey {
protected:
    void AnswerWith(standin::WebAnswer answer) {
        server().Faults.WebAnswers["/check_version"] = std::move(answer);
    }

    // Both preferences are written before the restart, because the new run is the one that has to
    // find them. With the default login type of -1 the runs here stop at UILogin; 0 and 2 go on to
    // the lobby.
    void StartWith(int language, int loginType = -1) {
        stage().preferences().SetInt("Language", language);
        stage().preferences().SetInt("loginType", loginType);
        Restart();
    }
};

TEST_F(StartUp, TheFirstRunAsksForALanguageAndLaterRunsDoNot) {
    Step(1);
    EXPECT_EQ(TextOf("_languageParent/1"), "English");
    EXPECT_EQ(TextOf("_languageParent/2"), "हिन्दी");
    // The version check waits for the choice: no request goes out until a language is clicked.
    EXPECT_THAT(link().WebRequests, testing::IsEmpty());

    Click("_languageParent/1");
    Until("UILogin");
    EXPECT_EQ(link().WebRequests.at(0).url, "http://127.0.0.1:20004/check_version?channel=1");
    EXPECT_TRUE(platform().screenAwake);

    // No preference is written here, so the language must come from what the first run stored by
    // itself.
    Restart();
    Until("UILogin");
    EXPECT_EQ(LocalText("common_ok"), "OK");
}

TEST_F(StartUp, AStoredLanguageThatIsNotOfferedCountsAsNotChosen) {
    for (const int language : {0, 3, 7, 99}) {
        StartWith(language);
        Step(0.2);
        EXPECT_TRUE(Sees("_languageParent/2")) << language;
    }
}

TEST_F(StartUp, EveryFailedCheckOffersRetryOrQuit) {
    // The second answer has a body that would read as version 7, so its status of 503 alone must
    // make the check fail.
    const standin::WebAnswer failures[] = {
        {0}, {503, R"({"version": 7})"}, {200, "<html>"}, {200, "version"}, {200, ""}};
    for (const auto& failure : failures) {
        AnswerWith(failure);
        StartWith(1);
        Until("UIMessage");
        EXPECT_EQ(TextOf("UIMessage/_content"), LocalText("unable_connect_server")) << failure.body;
        // The fault has to go before the click, since the retry asks again within the same run and
        // must now get the server's normal answer.
        server().Faults.WebAnswers.clear();
        Click("UIMessage/_okBtn");
        Until("UILogin");
    }

    AnswerWith({0});
    Restart();
    ClickWhenReady("UIMessage/_cancelBtn");
    EXPECT_TRUE(stage().IsQuitting());
}

TEST_F(StartUp, MaintenanceIsAnnouncedInThePlayersLanguageAndEndsTheRun) {
    AnswerWith({.body = R"({"version": 0, "content": {"en": "Back at six", "ind": "कल"}})"});
    // The stored guest login would normally connect at once, so zero connection attempts at the
    // end prove that the notice stopped the run.
    StartWith(1, 0);
    Until("UIMessage");
    EXPECT_EQ(TextOf("UIMessage/_content"), "Back at six");
    EXPECT_FALSE(Sees("UIMessage/_cancelBtn"));
    Click("UIMessage/_okBtn");
    EXPECT_TRUE(stage().IsQuitting());
    EXPECT_EQ(link().ConnectAttempts, 0);
}

TEST_F(StartUp, AnOldClientIsSentToTheStoreAndGoesNoFurther) {
    AnswerWith({.body = R"({"version": 8})"});
    StartWith(2, 0);
    ClickWhenReady("UIMessage/_okBtn");
    EXPECT_THAT(platform().hostCalls, testing::Contains(VirtualPlatform::HostCall{"OpenGooglePlay", ""}));
    // Confirming the store's sheet does not dismiss the message beneath it: its cancel button can
    // still be clicked, and that ends the run.
    Click("SimulatedSheet/ConfirmBtn");
    Click("UIMessage/_cancelBtn");
    EXPECT_TRUE(stage().IsQuitting());
    EXPECT_EQ(link().ConnectAttempts, 0);
}

TEST_F(StartUp, AStoredGuestOrTestLoginGoesStraightToTheLobbyUnlessDebugging) {
    for (const int loginType : {0, 2}) {
        StartWith(1, loginType);
        Until("UIMain");
        EXPECT_EQ(GameDefine::Instance().LoginType, cs_pt_login_type::tourist);
        EXPECT_FALSE(Sees("BootStrap"));
    }

    // Login type 2 is still stored from the last round, so it is the debug switch that holds this
    // run at UILogin.
    Restart();
    GameDefine::Instance().IS_DEBUG = true;
    Until("UILogin");
}

TEST_F(StartUp, AStoredSocialLoginNeedsTheNetworksToken) {
    StartWith(1, 1);
    Until("UILogin");
    EXPECT_EQ(link().ConnectAttempts, 1);

    // The stored type stays 1. What changes is the confirmed network login, whose result must
    // outlast the restart for the next run to reach the lobby.
    FaceBookSDK::Instance().LoginFaceBook({});
    Click("SimulatedSheet/ConfirmBtn");
    Restart();
    Until("UIMain");
    EXPECT_TRUE(Util::IsFacebookLogin());

    const Ref<Picture> portrait = stage().Root().AddChild<Picture>();
    WebRawImageManager::Instance().AddImage(portrait, Util::FbIconUrl(), true);
    Until("the social picture", [&] { return portrait->GetTexture() != nullptr; });
}

}  // namespace
}  // namespace cardhall
