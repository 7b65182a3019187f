/*
 * Runs a seat's clocks for betting and for peeking, which share one timer, one ring and one set of
 * digits, so starting either ends the other. A running bet is kept as a deadline in _betEnds. When
 * a peek interrupts it, the remaining seconds move to _betLeft, from which BetSurplueTime later
 * resumes.
 */
#include "core/event_manager.h"
#include "games/teenpatti/ui_teen_patti_player.h"
#include "tables/table_manager.h"

namespace cardhall {
namespace {

// The digits show for this many last seconds.
constexpr double kLastSeconds = 3;

// Half a second short of the server's, so that a late click still counts.
float Duration(E_g_global_var setting) {
    return GlobalInt(setting) - 0.5f;
}

}  // namespace

void UITeenPattiPlayer::ShowBetTip() {
    BetSurplueTime();
    BetTip->Show();
}

// Both forms of the bet time are dropped, so that the end of a later peek finds nothing to resume.
void UITeenPattiPlayer::HideBetTip() {
    _betEnds.reset();
    _betLeft.reset();
    KillSurplueTime();
    BetTip->Hide();
}

void UITeenPattiPlayer::BetSurplueTime() {
    const float whole = Duration(E_g_global_var::tp_bet_dur);
    // An interrupted rest comes first, then a deadline that is still running, then the full time.
    float seconds = _betLeft.value_or(_betEnds ? static_cast<float>(*_betEnds - Clock::Real()) : whole);
    // While _isLookCard is set the bet gets its full time. Otherwise the clamp turns an overdue
    // deadline into 0 instead of a negative duration.
    seconds = _isLookCard ? whole : std::clamp(seconds, 0.f, whole);
    _betLeft.reset();
    _betEnds = Clock::Real() + seconds;

    if (_isOwnSeat) EventManager::Notify(SCEvent::TpshowOrHideBtns, true);
    NewSurplueTime(seconds, whole, [this] {
        _betEnds.reset();
        if (_isOwnSeat) EventManager::Notify(SCEvent::TpshowOrHideBtns, false);
    });
}

void UITeenPattiPlayer::LookCardSurplueTime() {
    // A bet with 6 seconds to go leaves 6 in _betLeft. If no bet was running, _betLeft stays as it
    // was.
    if (const auto ends = std::exchange(_betEnds, std::nullopt))
        _betLeft = static_cast<float>(*ends - Clock::Real());
    StartPeekTime(Duration(E_g_global_var::tp_look_card_dur));
}

void UITeenPattiPlayer::StartPeekTime(float seconds) {
    NewSurplueTime(seconds, Duration(E_g_global_var::tp_look_card_dur), [this] {
        if (_betLeft) BetSurplueTime();
    });
}

void UITeenPattiPlayer::InitBetTime(float left) {
    KillSurplueTime();
    if (left == 0) return;
    _betLeft = left;
    BetSurplueTime();
}

void UITeenPattiPlayer::InitLookCardTime(float peekLeft, float betLeft) {
    KillSurplueTime();
    // Stored before the peek starts, because the peek's end looks at _betLeft to decide whether a
    // bet goes on.
    if (betLeft != 0) _betLeft = betLeft;
    if (peekLeft != 0) StartPeekTime(peekLeft);
}

void UITeenPattiPlayer::LookCardEnd() {
    // Clearing the flag makes a second call do nothing, and it lets BetSurplueTime below resume
    // the rest instead of granting the full time.
    if (!std::exchange(_isLookCard, false)) return;
    KillSurplueTime();
    if (_betLeft || _betEnds) BetSurplueTime();
    if (!CardParent->Cards().empty()) ShowCardType();
}

float UITeenPattiPlayer::GetLookTime() const {
    // With no clock running the result is 0, which SecondsUntilItOpens turns into a negative
    // delay, so the peek opens at once.
    return _surplueTime.IsPlaying() && _surTime ? static_cast<float>(*_surTime - Clock::Real()) : 0;
}

// It ends with its last whole blink. A countdown that `then` starts shows no digits.
void UITeenPattiPlayer::NewSurplueTime(float seconds, float whole, std::function<void()> then) {
    KillSurplueTime();
    _surTime = Clock::Real() + seconds;
    // The ring starts at the share that is left: 5 of 10 seconds start it at half.
    StartRing(seconds, std::min(seconds / whole, 1.f));
    // The old clock is killed before `then` runs; the other way round, the kill would stop the
    // countdown that `then` has just started.
    const auto end = [this, then] {
        KillSurplueTime();
        then();
        _surTime.reset();
    };
    _surplueTime = Blink(static_cast<int>(seconds)).Call(end).Play();
}

void UITeenPattiPlayer::KillSurplueTime() {
    _surplueTime.Stop();
    _surTime.reset();
    SurplueObj->Hide();
    StopRing();
}

void UITeenPattiPlayer::OnTick() {
    if (!_surTime) return;
    const double left = *_surTime - Clock::Real();
    if (left < 0) return KillSurplueTime();
    if (left > kLastSeconds) return;
    SurplueObj->Show();
    // Rounds up to the second in progress: 2.4 seconds left show tp/3, and 0.4 show tp/1.
    Time1->SetSprite(fmt::format("tp/{}", static_cast<int>(left) + 1));
}

}  // namespace cardhall
