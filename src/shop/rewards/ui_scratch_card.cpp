/*
 * Runs the scratch card screen from opening to win effect. OpenScratchCard opens the panel and
 * passes the card to Open, which fixes the prize and builds the card from a layout. When the
 * coating is gone, OnDrawEnd sends the request that spends the card, and its reply starts
 * ShowEffect. _itemID and _item decide throughout whether the card is free or bought.
 */
#include "shop/rewards/ui_scratch_card.h"

#include "core/event_manager.h"
#include "core/number_format.h"
#include "core/sound_manager.h"
#include "net/local_player.h"
#include "net/net_manager.h"
#include "shop/rewards/drawable.h"
#include "shop/screens.h"
#include "tables/table_manager.h"
#include "ui/event_listener.h"
#include "ui/ui_manager.h"

namespace cardhall {
namespace {

struct Look {
    E_g_item_type type;
    const char* titleKey;
    const char* closeSprite;
};

// A new card type needs a row here and also a node in InitCard and a branch in CurObj. A type
// without a row leaves the title and the close button as they were.
constexpr Look kLooks[] = {
    {E_g_item_type::gua_gua_luck, "gua_gua_luck", "scratch/1_0000_X-1"},
    {E_g_item_type::gua_gua_big, "gua_gua_big", "scratch/2_0000_X-2"},
    {E_g_item_type::gua_gua_super, "gua_gua_super", "scratch/3_0000_X-3"},
};

}  // namespace

// The configured id must fit in eight bits, as the cast drops the rest: 300 would become 44.
uint8_t FreeCardId() {
    return static_cast<uint8_t>(GlobalInt(E_g_global_var::free_gua_gua_item_id));
}

void OpenScratchCard(uint8_t id, const std::optional<cs_pt_item>& item) {
    UIManager& ui = UIManager::Instance();
    ui.OpenPanel(UIManager::UIScratchCard);
    if (auto* screen = ui.GetPanel<UIScratchCard>(UIManager::UIScratchCard)) screen->Open(id, item);
}

// The type is stored first because CurObj picks the node by it. For a type that is no scratch card
// all three nodes are hidden, yet the callback still goes to SuperCard, the fallback of CurObj.
void ScratchCard::InitCard(E_g_item_type itemType, Callback<> call) {
    _itemtype = itemType;
    LuckCard->SetActive(itemType == E_g_item_type::gua_gua_luck);
    BigCard->SetActive(itemType == E_g_item_type::gua_gua_big);
    SuperCard->SetActive(itemType == E_g_item_type::gua_gua_super);
    CurObj().Require<Drawable>("sprite1/ReadWritePng1").InitFinished(std::move(call));
}

// Call it after InitCard, or the text lands on the card of the previous or default type.
void ScratchCard::InitReward(uint32_t value) {
    CurObj()
        .Require<Text>("sprite1/New Text")
        .SetText(LocalText("scratch_card_reward", Util::FormatGold(value)));
}

Node& ScratchCard::CurObj() const {
    if (_itemtype == E_g_item_type::gua_gua_luck) return *LuckCard;
    return _itemtype == E_g_item_type::gua_gua_big ? *BigCard : *SuperCard;
}

void UIScratchCard::OnCreate() {
    shop::BindReturn(ReteturnBtn, UIManager::UIScratchCard);
    OnClick(effectObj, this, &UIScratchCard::OnClickCloseEffect);
    EventManager::Subscribe(SCEvent::cs_pt_push_type_daily_update, this, &UIScratchCard::InitRewardCount);
}

void UIScratchCard::Open(uint8_t id, const std::optional<cs_pt_item>& item) {
    _itemID = id;
    _item = item;
    const cs_pt_item* bought = Bought();
    // A bought card carries its own prize in res_num, while the free card's prize is the next_num
    // held in the player state. Bought depends on the two fields set just above, so they must be
    // assigned first.
    _prize = bought ? bought->res_num : Me().Ps.free_gua_gua.next_num;

    const E_g_item_type type = Tables().ItemTable.GetItemType(id);
    const Ref<ScratchCard> card = Util::AddLayout<ScratchCard>(CardPlace, "GGL");
    card->InitCard(type, {this, &UIScratchCard::OnDrawEnd});
    card->InitReward(_prize);

    if (const g_item* row = Tables().ItemTable.GetItem(id))
        MostText->SetText(LocalText("scratch_card_most_get", Util::FormatGold(row->reward_res_max_num)));
    InitRewardCount();
    InitLook(type);
}

// An entry with the free card's id counts as free even when it is passed in. The pointer leads
// into _item and is good only until the next Open.
const cs_pt_item* UIScratchCard::Bought() const {
    if (!_item || _itemID == FreeCardId()) return nullptr;
    return &*_item;
}

void UIScratchCard::InitRewardCount() {
    // The count may pass the limit, for instance when 3 are allowed and 4 used; the -1 is then
    // shown as 0.
    const int left = GlobalInt(E_g_global_var::free_gua_gua_times) - Me().Ps.daily.free_gua_gua_times;
    SurplueCount->SetActive(IsFree());
    SurplueCount->SetText(LocalText("scratch_card_free_count", std::max(left, 0)));
}

void UIScratchCard::InitLook(E_g_item_type type) {
    const Look* look = std::ranges::find(kLooks, type, &Look::type);
    if (look == std::end(kLooks)) return;
    Titile->SetText(LocalText(look->titleKey));
    ReteturnBtn->SetSprite(look->closeSprite);
}

void UIScratchCard::OnDrawEnd() {
    Hint->Hide();
    Reply reply = Awaited(this, &UIScratchCard::ShowEffect);
    const cs_pt_item* bought = Bought();
    // The free request needs no payload. A bought card is named by its guid, which tells this
    // entry from others with the same item id.
    if (!bought) return NetManager::SendPlatform(cs_pt_request_type::free_gua_gua, std::move(reply));
    NetManager::SendPlatform(cs_pt_request_type::use_item, cs_com_uint32{.value = bought->guid},
                             std::move(reply));
}

void UIScratchCard::ShowEffect() {
    // The star fades get a timeline of their own, so the main one can take them as a single step.
    Timeline twinkle;
    for (const Ref<Image>& star : _smallStars) twinkle.With(FadeIn(star, 1));

    _effectAnim = Timeline(this)
                      .Call([this] { effectObj->Show(); })
                      .Then(Scale(light, 1, 0.5f))
                      .Call([this] { _rota = PlayRota(); })
                      .Then(Scale(star1, 2, 0.5f))
                      .Then(twinkle)
                      .Then(FadeGroup(title, 1, 1))
                      .Call([this] {
                          back->Show();
                          Digits->InitMoneys(_prize);
                      })
                      .Play();
    SoundManager::Instance().Play("scratch_win");
}

// One full turn at even speed ends at the angle where it began, so the loop shows no seam. It
// never ends by itself; the task must be kept to stop it.
Task UIScratchCard::PlayRota() {
    return Timeline(this).Then(Spin(light, {0, 0, -360}, 2).Eased(Ease::Linear)).Loop().Play();
}

// The main animation has to be stopped too: if the player closes during the first scaling, it
// would otherwise go on to start the spin behind a hidden effect.
void UIScratchCard::OnClickCloseEffect() {
    _effectAnim.Stop();
    _rota.Stop();
    effectObj->Hide();
}

}  // namespace cardhall
