#include "core/facebook_sdk.h"
#include "core/host_calls.h"
#include "engine/clock.h"
#include "tests/support/journey.h"

namespace cardhall {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// Says that every login went well, and gives no token.
struct ForgetfulSdk : SocialSdk {
    bool IsInitialized() const override { return true; }
    void Init(const std::string&, std::function<void()>, std::function<void(bool)>) override {}
    void ActivateApp() override {}
    // There is a user but the token's text is left empty, which is what the login has to notice.
    std::optional<AccessToken> CurrentToken() const override { return AccessToken{.userId = "7"}; }
    // Answers within the call, with a result that is neither cancelled nor an error.
    void LogIn(const std::vector<std::string>&, Answer answer) override { answer({}); }
    void ShareLink(const SharedLink&, Answer) override {}
};

class Simulated : public Journey, public Tracked {
protected:
    void Press(const std::string& button) { Click("SimulatedSheet/" + button); }

    void LogIn() {
        // The fixture is Tracked, so it can be named as the callback's owner.
        FaceBookSDK::Instance().LoginFaceBook({this, [this](bool ok, const AccessToken& token) {
                                                   heard.push_back(ok ? token.token : "failed");
                                               }});
    }

    std::vector<std::string> heard;
};

TEST_F(Simulated, SocialLoginGivesALastingTokenOnlyWhenConfirmed) {
    // The caller hears "failed" for both cancel and fail. Only the log tells the two apart.
    for (const char* button : {"CancelBtn", "FailBtn", "ConfirmBtn"}) {
        LogIn();
        EXPECT_EQ(Clock::TimeScale(), 0);
        Press(button);
        EXPECT_EQ(Clock::TimeScale(), 1);
    }
    ASSERT_THAT(heard, ElementsAre("failed", "failed", StartsWith("simulated-token-")));
    EXPECT_TRUE(Logged("user canceled : True") && Logged("login Error : "));
    // The token is a secret of the player's and must stay out of the log.
    EXPECT_FALSE(Logged(heard[2]));

    // The token has to outlast the client that received it.
    Restart();
    EXPECT_EQ(FaceBookSDK::Instance().CurrentToken().value().token, heard[2]);
}

TEST_F(Simulated, ALoginWithoutATokenHasFailed) {
    // LogIn() goes through Instance(), which now has to lead to this component. No button is
    // pressed, since the answer comes at once.
    stage().Root().AddChild().Add<FaceBookSDK>(std::make_unique<ForgetfulSdk>());
    LogIn();
    EXPECT_THAT(heard, ElementsAre("failed"));
}

TEST_F(Simulated, SharingTellsCancelFromErrorFromSuccess) {
    const auto note = [this](const SocialResult& result) {
        // Success is noted as the empty text, because its error is empty.
        heard.push_back(result.cancelled ? "cancelled" : result.error);
    };
    for (const char* button : {"CancelBtn", "FailBtn", "ConfirmBtn"}) {
        FaceBookSDK::Instance().Share({"https://hall.example"}, {this, note});
        Press(button);
    }
    EXPECT_THAT(heard, ElementsAre("cancelled", "simulated failure", ""));
}

TEST_F(Simulated, TheStoreAnswersEveryPurchase) {
    StepFrame();
    platform().SetHostReceiver("GooglePay2", [this](const std::string& method, const std::string& argument) {
        // A success is noted by its argument, any other answer by its method's name.
        heard.push_back(method == "Success" ? argument : method);
    });
    // Only the ids declared here can be bought. "palace" is not among them.
    Util::RunAndroidMethod("InitPurchaseId", R"({"IDS": ["pouch"]})");
    for (const char* button : {"CancelBtn", "FailBtn", "ConfirmBtn"}) {
        Util::RunAndroidMethod("Buy", "pouch");
        Press(button);
    }
    Util::RunAndroidMethod("Buy", "palace");
    // Cancelling gives "Failed" alone, failing gives "Error" and then "Failed", and confirming
    // gives the receipt. The unknown id is answered like a failure, without opening a sheet.
    EXPECT_THAT(heard, ElementsAre("Failed", "Error", "Failed", StartsWith("simulated-purchase:pouch:"),
                                   "Error", "Failed"));
    EXPECT_FALSE(Sees("SimulatedSheet"));
}

}  // namespace
}  // namespace cardhall
