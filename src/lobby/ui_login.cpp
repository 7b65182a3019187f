/*
 * Offers the ways to log in and hands the choice to the login manager. The test login sends the
 * typed name and stores it in the preferences, from where the field is filled the next time the
 * form is built. Its controls show only in a debug setup.
 */
#include "lobby/ui_login.h"

#include "core/game_define.h"
#include "core/number_format.h"
#include "engine/stage.h"
#include "net/net_login_manager.h"
#include "net/net_manager.h"
#include "tables/table_manager.h"
#include "ui/event_listener.h"

namespace cardhall {
namespace {

constexpr auto kTestNameKey = "testlogin";

}  // namespace

void UILogin::OnCreate() {
    OnClick(TouristBtn, [] { NetLoginManager::Instance().Login(cs_pt_login_type::tourist); });
    OnClick(FacebookBtn, [] { NetLoginManager::Instance().Login(cs_pt_login_type::facebook); });
    OnSilentClick(TestBtn, this, &UILogin::onClickTest);

    // The connection is then usually up by the time the player has chosen.
    NetManager::Instance().BeginConnect();

    InputText->SetText(Stage::Current().preferences().GetString(kTestNameKey));
    TestObj->SetActive(GameDefine::Instance().IS_DEBUG);
    // A negative setting is shown as a reward of 0.
    const int reward = std::max(GlobalInt(E_g_global_var::facebook_login_reward), 0);
    FacebookLoginTip->SetText(LocalText("facebook_login_reward_text", Util::FormatGold(reward)));
}

void UILogin::onClickTest() {
    const std::string name = InputText->GetText();
    // Without a name nothing is sent, and the stored one is kept.
    if (name.empty()) return;
    NetLoginManager::Instance().LoginServer("test_login", ToJson(TestLogin{name}));
    Stage::Current().preferences().SetString(kTestNameKey, name);
}

void UILogin::OnDrag(Node& element, const GestureEvent& event) {
    element.SetPosition(event.position);
    Log::Info("({}, {}, 0)", event.position.x, event.position.y);
}

}  // namespace cardhall
