/*
 * Lets players change their name, avatar and gender, and hands out their statistics. A change
 * edits `State.player_info` in place, and Announce then pushes the whole info back to the same
 * player. A name is judged before anything is edited, and the verdict is the reply. A gender or
 * icon that is not accepted is passed over without an error, so the pushed info shows what was
 * kept.
 */
#include "standin/platform/profile.h"

#include <algorithm>

#include "standin/server.h"

namespace cardhall::standin {
namespace {

// Twenty Devanagari letters.
constexpr size_t kMostNameBytes = 60;

// The number comes from the client; one beyond `boy` leaves the old gender.
void SetGender(cs_com_player_info& info, uint8_t gender) {
    if (gender <= ToByte(cs_com_gender_type::boy)) info.gender_type = gender;
}

void Announce(Account& player) {
    player.Push(cs_pt_push_type::player_info_update, player.Info());
}

}  // namespace

Profile::Profile(Server& server) : _server(server) {
    server.On(cs_pt_request_type::change_icon, this, &Profile::ChangeIcon);
    server.On(cs_pt_request_type::change_name, this, &Profile::ChangeName);
    server.On(cs_pt_request_type::change_gender, this, &Profile::ChangeGender);
    server.On(cs_pt_request_type::change_player_info, this, &Profile::ChangeAll);
    server.On(cs_pt_request_type::get_game_info,
              [](Request& request) { request.Reply(request.Player.Statistics); });
}

// Gives no reply of its own, so Dispatch sends an empty one after the push.
void Profile::ChangeIcon(Request& request, const cs_pt_change_icon& icon) {
    SetIcon(request.Player.State.player_info, icon.id, icon.fb_id);
    Announce(request.Player);
}

void Profile::ChangeName(Request& request, const cs_com_string& name) {
    const cs_com_error_type verdict = JudgeName(request.Player, name.value);
    if (verdict == cs_com_error_type::ok) {
        request.Player.State.player_info.name = name.value;
        Announce(request.Player);
    }
    request.Reply(verdict);
}

void Profile::ChangeGender(Request& request, const cs_com_uint8& gender) {
    SetGender(request.Player.State.player_info, gender.value);
    Announce(request.Player);
}

// The name decides for the whole change: if it is refused, gender and icon stay as well. Sending
// the present name along is no duplicate, because JudgeName skips the player's own account.
void Profile::ChangeAll(Request& request, const cs_com_player_info& wanted) {
    const cs_com_error_type verdict = JudgeName(request.Player, wanted.name);
    if (verdict == cs_com_error_type::ok) {
        cs_com_player_info& info = request.Player.State.player_info;
        info.name = wanted.name;
        SetGender(info, wanted.gender_type);
        SetIcon(info, wanted.icon, wanted.fb_icon);
        Announce(request.Player);
    }
    request.Reply(verdict);
}

cs_com_error_type Profile::JudgeName(const Account& player, const std::string& name) const {
    // An empty name counts as blank too, since the search finds nothing in it.
    const bool blank = name.find_first_not_of(' ') == std::string::npos;
    // Where char is signed, the bytes of Devanagari letters are negative and would fall below the
    // space; as unsigned char they pass.
    const bool unprintable = std::ranges::any_of(name, [](unsigned char byte) { return byte < ' '; });
    // The size is in bytes: 21 Devanagari letters of three bytes make 63 and are refused, while 60
    // Latin letters pass.
    if (blank || unprintable || name.size() > kMostNameBytes) return cs_com_error_type::invalid_name;

    for (const auto& other : _server.Accounts()) {
        // The comparison is exact, so names that differ in case or in a trailing space are
        // different names.
        if (other.get() != &player && other->Info().name == name) return cs_com_error_type::repeat_name;
    }
    return cs_com_error_type::ok;
}

// A picture wins over the icon number and leaves `icon` as it was. Without a picture, an icon
// found in the table replaces both, and an unknown one changes nothing.
void Profile::SetIcon(cs_com_player_info& info, uint8_t icon, const std::string& picture) const {
    if (!picture.empty()) {
        info.fb_icon = picture;
    } else if (_server.Tables.IconTable.GetIconData(icon)) {
        info.icon = icon;
        info.fb_icon.clear();
    }
}

}  // namespace cardhall::standin
