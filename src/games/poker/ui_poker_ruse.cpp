/*
 * Lets the player pick a raise and sends it to the server. The slider, the presets and the max
 * button all go through Choose as a fraction of LargestRaise, which keeps the slider, the label
 * and _betnum in step. Enabling the dialog resets the choice, rebuilds the presets and starts a
 * countdown from the time left on the own seat's ring; disabling it stops the countdown.
 */
#include "games/poker/ui_poker_ruse.h"

#include "core/number_format.h"
#include "core/scene_util.h"
#include "games/poker/poker_manager.h"
#include "net/net_manager.h"
#include "tables/table_manager.h"
#include "ui/event_listener.h"

namespace cardhall {
namespace {

// Nobody could match more than the second largest stack.
uint64_t LargestRaise() {
    const PokerManager& room = PokerManager::Instance();
    const auto self = room.GetSelfServerPlayer();
    // With a stack of 5000 and a second largest of 3000 this gives 3000; without an own record it
    // gives 0, which is never sent.
    return self ? std::min(self->play_gold, room.lead.turnSecondNum) : 0;
}

}  // namespace

void UIPokerRuse::OnCreate() {
    OnClick(maxBtn, this, [this] { Choose(1); });
    OnClick(ruseBtn, this, &UIPokerRuse::SendToServer);
    OnClick(clsoeBtn, this, [this] { node().Hide(); });
    slider->Changed.Connect(this, [this](float fraction) { Choose(fraction); });
}

void UIPokerRuse::OnEnable() {
    Choose(0);
    BuildPresets();
    const auto seat = PokerManager::Instance().GetSelfPlayer();
    StartCountdown(seat ? seat->GetBetSurplueTime() : 0);
}

void UIPokerRuse::OnDisable() {
    _timeAnim.Stop();
}

void UIPokerRuse::BuildPresets() {
    maxText->SetText(Util::FormatGold(LargestRaise()));
    btnParent->DestroyChildren();
    for (const float fraction : Tables().PokerRoom.GetBet(PokerManager::Instance().roomId)) {
        const Ref<Button> preset = Util::AddShownChild(btnParent, btnItem);
        preset->SetName(std::to_string(preset->SiblingIndex()));
        preset->GetInside<Text>()->SetText(Util::FormatGold(poker::ShareOf(LargestRaise(), fraction)));
        OnClick(preset, this, [this, fraction] { Choose(fraction); });
    }
}

void UIPokerRuse::Choose(float fraction) {
    // Set quietly because the slider's Changed signal leads back into Choose.
    slider->SetValueQuietly(fraction);
    _betnum = poker::ShareOf(LargestRaise(), fraction);
    betNumText->SetText(Util::FormatGold(_betnum));
}

void UIPokerRuse::StartCountdown(float seconds) {
    // Fractions are dropped, so 9.7 seconds left become 9 ticks and the raise goes out before the
    // turn ends.
    _secondsLeft = static_cast<int>(seconds);
    timeLabel->SetText(Util::FormatInt(_secondsLeft));
    timeLabel->SetScale(1);
    anim->SetLocalRotation({0, 0, 0});
    // The one-second spin is the clock: Tick runs once after each turn of the loop.
    _timeAnim = Timeline(this)
                    .Then(Spin(anim, {0, 0, -360}, 1).Eased(Ease::Linear))
                    .With(Timeline().Then(Scale(timeLabel, 1.2f, 0.1f)).Then(Scale(timeLabel, 1, 0.1f)))
                    .Call([this] { Tick(); })
                    .Loop()
                    .Play();
}

void UIPokerRuse::Tick() {
    // From 3 the label shows 3, 2 and 1, and the third tick sends. A start at 0 sends on the first
    // tick.
    if (--_secondsLeft <= 0) return SendToServer();
    timeLabel->SetText(Util::FormatInt(_secondsLeft));
}

void UIPokerRuse::SendToServer() {
    if (_betnum == 0) return;
    // Or a slow reply would let the countdown raise a second time.
    _timeAnim.Stop();
    NetManager::SendPoker(cs_poker_request_type::raise, cs_com_uint64{.value = _betnum},
                          Awaited(this, [this] { node().Hide(); }));
}

}  // namespace cardhall
