/*
 * The betting half of UIDwcpPanel: chips choose an amount, clicks put it on tiles, and OK sends
 * the lot. Stakes are held by the tiles in _dwcpDic, and the money shown is the player's gold less
 * their total, so the gold itself isn't changed here. Adding a stake and resetting them both end
 * in SetMoney, which brings the display and the chips up to date.
 */
#include "core/number_format.h"
#include "core/scene_util.h"
#include "core/sound_manager.h"
#include "games/wheel/dwcp_manager.h"
#include "games/wheel/rules.h"
#include "games/wheel/ui_dwcp_panel.h"
#include "net/local_player.h"
#include "net/net_manager.h"
#include "tablegame/rules.h"
#include "tables/local_text.h"
#include "tables/table_manager.h"
#include "ui/event_listener.h"

namespace cardhall {

void UIDwcpPanel::InitBetBtn(uint32_t bet, uint32_t defaultbet) {
    const Ref<Button> chip = Util::AddShownChild(MoneyParent, MoneyItem);
    chip->SetName(fmt::format("Chip{}", bet));
    chip->Require<Text>("Label").SetText(Util::FormatGold(bet));
    _disButtons[bet] = chip;
    // The default chip is chosen without a sound, and only if CanBet allows it; otherwise _betNum
    // stays as it was.
    if (bet == defaultbet && CanBet(bet)) PlayBetSelect(chip, bet);

    OnSilentClick(chip, this, [this, chip, bet] {
        if (!CanBet(bet)) return;
        SoundManager::Instance().Play("dwcp_switch");
        PlayBetSelect(chip, bet);
    });
}

void UIDwcpPanel::PlayBetSelect(const Ref<Button>& chip, uint32_t bet) {
    // The old chip is reset before the new one is marked, so clicking the chosen chip again leaves
    // it marked.
    if (_beforeBetObj) _beforeBetObj->SetSprite("dwcp/Btn");
    chip->SetSprite("dwcp/Btn_1");
    _beforeBetObj = chip;
    _betNum = bet;
}

void UIDwcpPanel::InitBetList(const cs_dwcp_info& info) {
    const auto addTiles = [this, &info](E_g_dwcp_color_type colour, const Ref<Node>& parent) {
        for (const g_dwcp_bet_class* row : Tables().DwcpBetClassTable.GetData(colour)) {
            _dwcpDic.push_back(Util::AddShownChild(parent, TileItem));
            _dwcpDic.back()->Init(*row, wheel::GetBet(info.bet_list, row->id));
        }
    };
    addTiles(E_g_dwcp_color_type::red, RedParent);
    addTiles(E_g_dwcp_color_type::blue, BlueParent);
    // Leaving is possible only if the server's list holds no stakes.
    ReturnBtn->SetInteractable(info.bet_list.empty());
}

void UIDwcpPanel::ClearRoom() {
    RedParent->DestroyChildren();
    BlueParent->DestroyChildren();
    // The list goes together with the nodes, or GetBetTotal would still count tiles that were
    // destroyed.
    _dwcpDic.clear();
}

uint64_t UIDwcpPanel::GetBetTotal() const {
    uint64_t total = 0;
    for (const Ref<UIDwcpItem>& tile : _dwcpDic) total += tile->Value();
    return total;
}

uint64_t UIDwcpPanel::CurMoney() const {
    // A copy, because Deduct changes its argument: 1000 gold with 300 staked shows 700.
    uint64_t money = Me().Ps.gold;
    table::Deduct(money, GetBetTotal());
    return money;
}

void UIDwcpPanel::SetMoney() {
    Money->SetText(Util::FormatGold(CurMoney()));
    const bool isSpinning = DwcpManager::Instance().IsAuditing;
    for (const auto& [value, chip] : _disButtons) chip->SetInteractable(!isSpinning && CanBet(value));
}

void UIDwcpPanel::InitOkAndInitBtn(bool flag) {
    OkBtn->SetInteractable(flag);
    InitBtn->SetInteractable(flag);
}

void UIDwcpPanel::InitBottomBts() {
    // Tiles are reset first, since SetMoney adds up their values.
    for (const Ref<UIDwcpItem>& tile : _dwcpDic) tile->InitValue();
    SetMoney();
    InitOkAndInitBtn(false);
}

void UIDwcpPanel::OnClickMiddleItem(uint8_t id) {
    const auto tile = std::ranges::find(_dwcpDic, id, &UIDwcpItem::ID);
    // A click without a running countdown is ignored silently, whereas lack of money below gets a
    // sound and a message.
    if (!_st || _st->isTimeout() || tile == _dwcpDic.end()) return;
    // Zero means that no chip has been chosen yet, which is answered with the same message.
    if (_betNum == 0 || !CanBet(_betNum)) {
        SoundManager::Instance().Play("dwcp_no_money");
        return ErrorTip->ShowErrorText(LocalText("dwcp_game_error_tip_1"));
    }
    SoundManager::Instance().Play("dwcp_selectAnim");
    (*tile)->AddValue(_betNum);
    SetMoney();
    InitOkAndInitBtn(true);
}

void UIDwcpPanel::OnClickOk() {
    if (!_st || _st->remain() < wheel::kCutOffSeconds) return;
    SoundManager::Instance().Play("dwcp_ok");

    cs_dwcp_bet_list bets;
    for (const Ref<UIDwcpItem>& tile : _dwcpDic) {
        if (tile->Value() != 0) bets.list.push_back({.id = tile->ID(), .num = tile->Value()});
    }
    // The total is checked against the gold of this moment, which may have changed since the tiles
    // were filled: 600 staked with 500 left is not sent.
    if (bets.list.empty() || GetBetTotal() > Me().Ps.gold) return;
    // The buttons are switched off in the callback and not here, so both stay usable until it
    // runs.
    NetManager::SendDwcpGame(cs_game_dwcp_request_type::bet, bets,
                             Awaited(this, [this] { InitOkAndInitBtn(false); }));
}

void UIDwcpPanel::OnClickInit() {
    SoundManager::Instance().Play("dwcp_init");
    InitBottomBts();
}

}  // namespace cardhall
