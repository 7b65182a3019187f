/*
 * Collects a name, a gender and an avatar and sends them to the server as one change. With a
 * social login the avatar is proposed at once, while the name arrives later from a web request,
 * with the form already in use. Choices are kept in members until the go button builds the request
 * from them. The reply then leads to the lobby or, for a refused name, to a tip.
 */
#include "lobby/ui_init_player_info.h"

#include "core/game_define.h"
#include "core/json.h"
#include "core/web_requests.h"
#include "net/games.h"
#include "net/net_manager.h"
#include "tables/table_manager.h"
#include "ui/event_listener.h"
#include "ui/ui_manager.h"

namespace cardhall {
namespace {

// The social network's answer to a profile query.
struct FaceData {
    std::string name;
};

void from_json(const nlohmann::json& object, FaceData& data) {
    ReadMember(object, "name", data.name);
}

std::string Trimmed(const std::string& text) {
    constexpr auto kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    // For "  Al " the first character kept is at 2 and the last at 3, so 3 - 2 + 1 = 2 characters
    // are taken. Text made of blanks alone gives an empty string.
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

void UIInitPlayerInfoPlanel::OnCreate() {
    // Set before the toggles are followed, so this does not sound a click; `_selectGender` starts
    // as boy anyway.
    BoyToggle->SetOn(true);
    FollowGenderChoice(this, *BoyToggle, *GrilToggle, _selectGender);

    if (Util::IsFacebookLogin()) {
        Start(this, InitName());
        ChooseIcon(kSocialIcon);
    } else {
        ChooseIcon(static_cast<uint8_t>(GlobalInt(E_g_global_var::default_icon)));
    }

    OnClick(Bind("GoBtn"), this, &UIInitPlayerInfoPlanel::OnClickGo);
    OnSilentClick(RawIcon, this, &UIInitPlayerInfoPlanel::OnClickChangeIcon);
    OnClick(Bind("PlayerIcon/CloseBtn"), this, [this] { PlayerIcon->Hide(); });
}

Routine UIInitPlayerInfoPlanel::InitName() {
    const GameDefine& game = GameDefine::Instance();
    // This address holds the token, and so stays out of the log.
    const std::string query = fmt::format("{}?fields=name&access_token={}", UrlEncoded(game.Facebook_userID),
                                          UrlEncoded(game.Facebook_tokern));
    const auto transfer = Util::Send(Util::WebRequestGet(game.SocialGraphAddress(query)));
    while (!transfer->Done()) co_await NextFrame();

    const WebResponse& answer = transfer->Response();
    const auto data = answer.Ok() ? Util::FromJson<FaceData>(answer.body) : std::nullopt;
    // After a failed request or an unreadable answer the field stays as it is, and the player has
    // to type a name.
    if (!data) co_return;
    Log::Info("init name download {}", data->name);
    _userName = data->name;
    InputFiled->SetText(_userName);
}

void UIInitPlayerInfoPlanel::ChooseIcon(uint8_t id) {
    _selectId = id;
    ShowAvatar(RawIcon, id);
}

void UIInitPlayerInfoPlanel::OnClickChangeIcon() {
    PlayerIcon->Show();
    FillAvatarChoices(*PlayerIcon, kSocialIcon, {this, &UIInitPlayerInfoPlanel::ChooseIcon});
}

void UIInitPlayerInfoPlanel::OnClickGo() {
    const std::string typed = InputFiled->GetText();
    // The social name stands in only for a field with nothing in it. Typed blanks do not count as
    // empty here; they are trimmed to nothing and refused below.
    cs_com_player_info info{.name = Trimmed(typed.empty() ? _userName : typed),
                            .gender_type = ToByte(_selectGender)};
    if (info.name.empty()) return UIManager::Instance().ShowTip("player_init_nice_name_not_is_null");

    // One of the two icon fields is filled and the other keeps its default.
    if (_selectId == kSocialIcon) {
        info.fb_icon = Util::FbIconUrl();
    } else {
        info.icon = _selectId;
    }
    NetManager::SendPlatform(cs_pt_request_type::change_player_info, info,
                             Awaited(this, &UIInitPlayerInfoPlanel::OnReply));
}

void UIInitPlayerInfoPlanel::OnReply(const cs_com_error& result) {
    if (result.type == cs_com_error_type::ok) return ReturnToLobby();
    ShowNameError(result.type, InputFiled);
}

}  // namespace cardhall
