/*
 * Runs a betting wheel that is driven by room information from the server. Each message replaces
 * the stored copy, builds the chips and sectors if they are not there yet, and then either starts
 * the countdown or spins the needle to the winner. A finished spin opens the result popup or asks
 * for fresh information, and the answer comes back through the same path. `_info`, `_roomInfo`,
 * `_st` and `_spunRound` carry the state between messages and frames.
 */
#include "games/wheel/ui_dwcp_panel.h"

#include "core/event_manager.h"
#include "core/scene_util.h"
#include "core/sound_manager.h"
#include "games/wheel/dwcp_manager.h"
#include "games/wheel/rules.h"
#include "net/games.h"
#include "net/local_player.h"
#include "net/net_manager.h"
#include "tables/table_manager.h"
#include "ui/event_listener.h"
#include "ui/player_icon.h"

namespace cardhall {

void UIDwcpPanel::OnCreate() {
    OnSilentClick(ReturnBtn, this, &UIDwcpPanel::OnClickClose);
    OnSilentClick(InitBtn, this, &UIDwcpPanel::OnClickInit);
    OnSilentClick(OkBtn, this, &UIDwcpPanel::OnClickOk);
    OnClick(HelpBtn, this, [this] { ResultAndHelp->OpenHelp(); });
    OnClick(ListBtn, this, [this] { RecordObj->Show(); });

    SoundManager::Instance().PlayMusic("Dwcp");
    InitOkAndInitBtn(false);
    Me().GameType = E_g_game_type::dongwu_caipiao;

    EventManager::Subscribe(SCEvent::Rest_connect, this, &UIDwcpPanel::OnRestConnect);
    EventManager::Subscribe(SCEvent::cs_pt_push_type_resource_update, this, &UIDwcpPanel::SetMoney);
    EventManager::Subscribe(SCEvent::cs_game_dwcp_push_type_dwcp_bet_info_update, this,
                            &UIDwcpPanel::OnDwcpInfo);
}

void UIDwcpPanel::OnDestroy() {
    // StopSpin reaches into both singletons, which may already be gone at shutdown, so it runs
    // only while both exist.
    if (DwcpManager::Exists() && SoundManager::Exists()) StopSpin();
}

void UIDwcpPanel::OnDwcpInfo(const cs_dwcp_info& info) {
    _info = info;
    // Without a row for the room, `_roomInfo` keeps its earlier values.
    if (const g_dwcp_room_type* row = DwcpManager::Instance().GetRoomInfo()) _roomInfo = *row;
    // An empty chip map marks a panel that is not built yet. InitPanel reads `_roomInfo`, so the
    // row must be copied first.
    if (_disButtons.empty()) InitPanel();
    GameRoomID->SetText(RoundLabel(info.game.round));
    ClearRoom();
    InitBetList(info);
    InitGame(info);
    SetMoney();
}

void UIDwcpPanel::OnRestConnect() {
    ClearRoom();
    // Forgets the round of an interrupted spin, so that the information sent after joining again
    // can spin it once more.
    StopSpin();
    SetMoney();
    DwcpManager::Instance().JoinRoom(DwcpManager::Instance().RoomID);
}

void UIDwcpPanel::OnClickClose() {
    // The player can't leave before the first information arrives, or while the round holds a
    // stake of theirs.
    if (!_info || !_info->bet_list.empty()) return;
    SoundManager::Instance().PlayClick();
    NetManager::SendDwcpGame(cs_game_dwcp_request_type::leave);
    ReturnToLobby();
}

void UIDwcpPanel::InitPanel() {
    Util::SetPlayerIcon(Icon, Me().Ps.player_info);
    Name->SetText(Me().Ps.player_info.name);
    for (const uint32_t bet : {_roomInfo.bet_num1, _roomInfo.bet_num2, _roomInfo.bet_num3}) {
        InitBetBtn(bet, _roomInfo.default_bet_num);
    }
    LayOutWheel();
}

// Blue and red take turns, blue first.
void UIDwcpPanel::LayOutWheel() {
    const auto red = Tables().DwcpBetClassTable.GetData(E_g_dwcp_color_type::red);
    const auto blue = Tables().DwcpBetClassTable.GetData(E_g_dwcp_color_type::blue);
    // Takes as many of one colour as of the other, since the turns must come out even. With 6 red
    // and 5 blue rows the count is 10, and the sixth red gets no sector.
    const int count = 2 * static_cast<int>(std::min(red.size(), blue.size()));
    const float radius = MiddleParent->Width() / 2;

    for (int n = 0; n < count; ++n) {
        const Ref<UIMiddleItem> sector = Util::AddShownChild(MiddleParent, MiddleItem);
        // Sine gives x and cosine y, so angles start at the top. With 12 sectors, n = 0 lies at 30
        // degrees and n = 11 at 360, which is x = 0 and y = radius.
        const float angle = glm::radians((n + 1) * 360.f / count);
        sector->node().SetLocalPosition(radius * Vec2(std::sin(angle), std::cos(angle)));
        // The turn uses a fixed step while the position divides by `count`, so the two agree as
        // long as `count` times that step is a full circle.
        sector->node().SetLocalRotation({0, 0, -wheel::kSectorDegrees * (n + 1)});
        // Each pair shares an index: n = 4 takes blue[2] and n = 5 takes red[2].
        sector->Init(*(n % 2 == 0 ? blue : red)[n / 2], {this, &UIDwcpPanel::OnClickMiddleItem});
        _middleDic.push_back(sector);
    }
}

void UIDwcpPanel::InitGame(const cs_dwcp_info& info) {
    const bool isAudit = info.game.status == cs_dwcp_status::audit;
    Log::Info("dwcp status >> {}", isAudit ? "audit" : "bet");
    for (const Ref<UIMiddleItem>& sector : _middleDic) sector->Stop();

    if (isAudit) {
        // Without a timer OnFrame returns at once, so it can't write the countdown back over the
        // cleared label.
        _st.reset();
        TimeLabel->SetText("");
        if (_spunRound != info.game.round) StartSpin(info);
        InitBottomBts();
    } else {
        _st = ServerTimer(info.game.timer);
        for (const Ref<UIMiddleItem>& sector : _middleDic) sector->Play(_roomInfo.bet_time);
    }
}

void UIDwcpPanel::StartSpin(const cs_dwcp_info& info) {
    Log::Info("play audit animation");
    // Stays raised until EndSpin or StopSpin. Meanwhile the popup's close handler sends no request
    // of its own.
    DwcpManager::Instance().IsAuditing = true;
    _spunRound = info.game.round;

    // The spin lasts as long as the server's timer still has to run, so a player who joins late
    // sees a shorter one.
    const uint32_t seconds = ServerTimer(info.game.timer).remain();
    const auto winner = std::ranges::find(_middleDic, info.game.win_id, &UIMiddleItem::ID);
    const bool hasWinner = winner != _middleDic.end();
    // NeedleAngle is given the sector's place on the wheel, not its class id. An id without a
    // sector gives angle 0 and skips the pulse below.
    const float angle =
        hasWinner ? wheel::NeedleAngle(static_cast<int>(winner - _middleDic.begin()), seconds) : 0;

    Timeline spin(this);
    spin.Call([this] {
            ResultAnim->Show();
            SoundManager::Instance().PlaySound("surpluetime");
        })
        .Then(Spin(ResultAnim, {0, 0, angle}, static_cast<float>(seconds)))
        .Call([] { SoundManager::Instance().StopSound(); });
    if (hasWinner) {
        spin.Call([] { SoundManager::Instance().Play("openResultAnimal"); })
            .Then((*winner)->Medal->Pulse(1.2f, 0.2f));
    }
    // After a winner's pulse of 0.2 seconds each way and this pause, EndSpin runs about a second
    // after the needle stops. The task is kept so that StopSpin can cut it short.
    _resultAnim = spin.Pause(0.6f).Call([this] { EndSpin(); }).Play();
}

void UIDwcpPanel::EndSpin() {
    ResultAnim->Hide();
    DwcpManager::Instance().IsAuditing = false;
    // Without stakes there is nothing to show, so the next round is asked for.
    if (!_info || _info->bet_list.empty()) {
        Log::Info("send get info");
        NetManager::SendDwcpGame(cs_game_dwcp_request_type::get_info, Awaited());
    } else {
        // The popup sends the request for the next round itself when the player closes it. It
        // shows the latest stored message, not the one that started the spin.
        ResultAndHelp->OpenResult(*_info);
    }
    SetMoney();
}

void UIDwcpPanel::StopSpin() {
    // A spin cut short has shown nothing, so its round may be spun again.
    if (_resultAnim.IsPlaying()) _spunRound.reset();
    // Must follow the check above, which a stopped task would no longer pass.
    _resultAnim.Stop();
    ResultAnim->Hide();
    DwcpManager::Instance().IsAuditing = false;
    SoundManager::Instance().StopSound();
}

// The countdown, which turns red and ticks for its last seconds.
void UIDwcpPanel::OnFrame() {
    if (!_st) return;
    const uint32_t left = _st->remain();
    const bool isUrgent = left <= _roomInfo.bet_surplus_time;
    TimeLabel->SetText(fmt::format("<color={}>{}</color>", isUrgent ? "#ff0000" : "#CA750B", left));
    if (isUrgent && Clock::Real() >= _resultTime) {
        // Allows one tick a second at any frame rate: after a tick at 40.2 the next can't come
        // before 41.2.
        _resultTime = Clock::Real() + 1;
        SoundManager::Instance().Play("dwcp_result_surplue");
    }
    // Dropping the timer ends the countdown here, and later frames do nothing until a betting
    // message sets a new one.
    if (_st->isTimeout()) {
        TimeLabel->SetText("");
        _st.reset();
    }
}

}  // namespace cardhall
