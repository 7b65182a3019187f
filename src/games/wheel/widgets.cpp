/*
 * Holds the small pieces from which the wheel's screens are built: labels, class pictures,
 * sectors, stake tiles and short messages. A picture looks its class up in the tables by id, and
 * the sectors draw themselves through it. Sectors report clicks through the callback given to
 * Init, while tiles keep the confirmed and the pending stake apart and redraw when either is set.
 */
#include "games/wheel/widgets.h"

#include "core/number_format.h"
#include "core/scene_util.h"
#include "tables/local_text.h"
#include "tables/table_manager.h"
#include "ui/event_listener.h"

namespace cardhall {

std::string RoundLabel(uint64_t round) {
    return LocalText("dwcp_game_number") + std::to_string(round);
}

std::string PlusGold(uint64_t amount) {
    return "+" + Util::FormatGold(amount);
}

void ClassPicture::Show(uint8_t id) {
    const g_dwcp_bet_class* row = Tables().DwcpBetClassTable.GetDataByID(id);
    // Both images are switched before the early return, so an unknown id also hides what an
    // earlier call had shown.
    imgColor->SetActive(row != nullptr);
    imgAnimal->SetActive(row != nullptr);
    if (!row) return Log::Warning("the wheel has no bet class {}", id);
    imgColor->SetSprite(row->color_type == E_g_dwcp_color_type::red ? "dwcp/red" : "dwcp/blue");
    imgAnimal->SetSprite(fmt::format("dwcp/{}_1", row->icon));
}

// Colour and animal scale together in each step. The timeline is returned without being played, so
// a caller can play it alone, as a click does, or chain it into a longer one, as the spin does.
Timeline ClassPicture::Pulse(float scale, float seconds) {
    return Timeline(this)
        .Then(Scale(imgColor, scale, seconds))
        .With(Scale(imgAnimal, scale, seconds))
        .Then(Scale(imgColor, 1, seconds))
        .With(Scale(imgAnimal, 1, seconds));
}

void UIMiddleItem::Init(const g_dwcp_bet_class& gBet, Callback<uint8_t> call) {
    _id = gBet.id;
    _callback = std::move(call);
    Medal->Show(_id);
    nameLabel->SetText(LocalText(gBet.name));
    // Upright, so that the sectors at the bottom can be read too.
    Face->SetRotation({0, 0, 0});
    Rim->SetCatchesPointer(true);
    OnSilentClick(this, this, &UIMiddleItem::OnClickItem);
}

void UIMiddleItem::OnClickItem() {
    _pulse = Medal->Pulse(1.1f, 0.1f).Play();
    _callback(_id);
}

void UIMiddleItem::Play(uint32_t betTime) {
    const auto seconds = static_cast<float>(betTime);
    rota->Show();
    // Half a turn a second for twice the betting time: 20 seconds give 7200 degrees over 40. The
    // halo therefore doesn't run out while bets are taken, and Stop is what ends it.
    _sequence =
        Timeline(this).Then(Spin(rota, {0, 0, -360 * seconds}, 2 * seconds).Eased(Ease::Linear)).Play();
}

void UIMiddleItem::Stop() {
    _sequence.Stop();
    rota->Hide();
}

void UIDwcpItem::Init(const g_dwcp_bet_class& gBet, const cs_dwcp_bet* dBet) {
    _id = gBet.id;
    _confirmed = dBet ? dBet->num : 0;
    back->SetSprite(fmt::format("dwcp/{}_2", gBet.icon));
    font->SetSprite(fmt::format("dwcp/{}_1", gBet.icon));
    // Also drops any pending stake, so a tile that is set up again starts from the confirmed
    // amount alone.
    InitValue();
}

void UIDwcpItem::AddValue(uint64_t num) {
    _pending += num;
    Draw();
}

void UIDwcpItem::InitValue() {
    _pending = 0;
    Draw();
}

void UIDwcpItem::Draw() {
    const uint64_t total = _confirmed + _pending;
    active->SetActive(total != 0);
    valueLabel->SetText(total != 0 ? PlusGold(total) : "");
}

void UIDwcpErrorTip::ShowErrorText(std::string content) {
    node().Show();
    // Counts the messages still on screen, since several may overlap; the last one to go hides the
    // whole node.
    ++_count;
    const Ref<Image> toast = Util::AddShownChild(this, item);
    // Starts flat, stretches to 1.2 times its height and settles at 1. With the pause and the
    // fade, a message lasts about 1.5 seconds.
    toast->SetScale({1, 0});
    toast->Require<Text>("Label").SetText(std::move(content));

    const auto remove = [this, toast] {
        toast->Destroy();
        if (--_count == 0) node().Hide();
    };
    Timeline(this)
        .Then(Scale(toast, {1, 1.2f}, 0.2f))
        .Then(Scale(toast, 1, 0.1f))
        .Pause(1)
        .Then(FadeGroup(toast, 0, 0.2f))
        .Call(remove)
        .Play();
}

}  // namespace cardhall
