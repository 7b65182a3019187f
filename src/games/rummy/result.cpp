/*
 * Shows how a deal ended, with one row for each player in the manager's result and the winner on
 * top. A row sorts its groups, labels them by the rules for the hand as a whole and lays the cards
 * out from left to right. Meanwhile Wait counts down to the next deal and then closes the panel.
 * The result must be in the manager before the panel starts, because the rows are built once.
 */
#include "games/rummy/result.h"

#include "core/number_format.h"
#include "core/scene_util.h"
#include "core/server_text.h"
#include "games/rummy/hand.h"
#include "games/rummy/manager.h"
#include "tables/local_text.h"
#include "ui/event_listener.h"
#include "ui/player_icon.h"
#include "ui/ui_manager.h"

namespace cardhall {
namespace {

constexpr float kCardScale = 0.3f, kCardStep = 30;
constexpr float kGroupStep = 40, kTightGroupStep = 34;

void Close() {
    UIManager::Instance().ClosePanel(UIManager::UIRummyReslut);
}

}  // namespace

void RummyReslutItem::Init(const cs_rummy_audit& audit) {
    Util::SetPlayerIcon(icon, audit.player);
    name->SetText(Util::ConvertNameToIndia(audit.player.name));
    pointValue->SetText(std::to_string(audit.point));
    resultMoney->SetText(Util::FormatGold(audit.gold));
    back->SetSprite(sprteData.find(audit.is_win ? "yellow" : "kuang"));
    winObj->SetActive(audit.is_win);
    lostObj->SetActive(!audit.is_win);
    InitCard(audit.groups);
}

// The groups are taken by value, since sorting them must not reorder the result that the manager
// holds.
void RummyReslutItem::InitCard(std::vector<cs_rummy_group> groups) {
    if (groups.empty()) return;
    // The labels depend on the order of the groups, so the sort has to come before LabelGroups.
    // Groups with the same id keep the order they came in.
    std::ranges::stable_sort(groups, {}, &cs_rummy_group::id);
    std::vector<cs_rummy_group_type> types;
    types.reserve(groups.size());
    for (const cs_rummy_group& group : groups) types.push_back(group.type);
    const std::vector<rummy::GroupLabel> labels = rummy::LabelGroups(types);

    const float offsetx = groups.size() < RummyHand::MAXGROUPCOUNT ? kGroupStep : kTightGroupStep;
    // When the lowest group id is above 0, the row starts one group step further left, at -40 or
    // -34.
    float startX = groups.front().id > 0 ? -offsetx : 0;
    // Counts the cards across all groups, while startX grows by one step for each group. With
    // three cards in the first group and a start of 0, they lie at 0, 30 and 60, and the second
    // group begins at 40 + 3 * 30 = 130.
    int index = 0;
    for (size_t g = 0; g < groups.size(); ++g, startX += offsetx)
        AddCard(groups[g], labels[g].state, startX, index);
}

void RummyReslutItem::AddCard(const cs_rummy_group& group, rummy::GroupStateType state, float startX,
                              int& index) {
    std::vector<Ref<UIRummyCard>> cards;
    for (const uint8_t id : group.cards) {
        UIRummyCard& card = RummyManager::NewCard(cardParent);
        card.InitResult(id);
        card.SetSpecil();
        card.node().SetScale(kCardScale);
        card.node().SetLocalPosition({startX + kCardStep * static_cast<float>(index++), 0});
        cards.emplace_back(card);
    }
    // A group too small to be a meld gets no tag. This also covers an empty group, which has no
    // first and last card to stretch the tag between.
    if (cards.size() < rummy::kSmallestMeld) return;
    const Ref<CardGroupType> label = Util::AddShownChild(cardParent, cardType);
    label->InitSize(*cards.front(), *cards.back());
    label->ChangeBackImage(state);
}

void UIRummyResult::OnCreate() {
    OnClick(closeBtn, Close);
}

void UIRummyResult::OnStart() {
    InitItem();
    Start(this, Wait());
}

void UIRummyResult::InitItem() {
    const std::vector<cs_rummy_audit>& list = RummyManager::Instance().result.list;
    const auto winner = std::ranges::find_if(list, &cs_rummy_audit::is_win);
    // Without a winner in the list no rows are made at all.
    if (winner == list.end()) return;
    AddItem(*winner);
    for (const cs_rummy_audit& audit : list) {
        // The winner's row is left out by address and not by is_win, so each entry appears exactly
        // once even if two are marked as winners.
        if (&audit != &*winner) AddItem(audit);
    }
}

void UIRummyResult::AddItem(const cs_rummy_audit& audit) {
    const Ref<RummyReslutItem> row = Util::AddShownChild(parent, item);
    row->node().SetName(fmt::format("Row{}", parent->ChildCount()));
    row->Init(audit);
}

Routine UIRummyResult::Wait() {
    const std::optional<ServerTimer>& timer = RummyManager::Instance().readyTimer;
    // The reference is to the manager's own timer, so one that is set or renewed later is picked
    // up at the next look, 0.3 seconds on at most. While there is none, the panel stays open and
    // the tip is left alone.
    while (!timer || timer->remain() > 0) {
        if (timer) nextGameTip->SetText(LocalText("rummy_next_game_start_tip", timer->remain()));
        co_await Seconds(0.3f);
    }
    Close();
}

}  // namespace cardhall
