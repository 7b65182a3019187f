/*
 * Scrolls the server's notices across a strip, one after another. Stored and pushed notices
 * collect in _list, CheckList copies the due ones to _playList about once a second, and OnTick
 * takes the front one through the phases. FinishScroll sets when the notice may play again and
 * goes back to Idle. A notice may be deleted at any point on the way. The position has to be set
 * before OnStart, which filters the stored notices by it.
 */
#include "lobby/ui_roll_notice.h"

#include "core/event_manager.h"
#include "core/scene_util.h"
#include "core/server_text.h"
#include "engine/log.h"
#include "lobby/platform_manager.h"

namespace cardhall {
namespace {

constexpr double kSecondsBetweenChecks = 1;

auto FindId(std::vector<cs_com_notice>& notices, uint32_t id) {
    return std::ranges::find(notices, id, &cs_com_notice::id);
}

void RemoveId(std::vector<cs_com_notice>& notices, uint32_t id) {
    if (const auto notice = FindId(notices, id); notice != notices.end()) notices.erase(notice);
}

}  // namespace

void UIRollNotice::OnCreate() {
    EventManager::Subscribe(SCEvent::cs_pt_push_type_notice_update, this, &UIRollNotice::OnUpdateNotice);
    EventManager::Subscribe(SCEvent::cs_pt_push_type_notice_delete, this, &UIRollNotice::OnDeleteNotice);
}

void UIRollNotice::OnStart() {
    for (const cs_com_notice& notice : Me().Ps.notices) {
        // A push may have brought the same notice between OnCreate and OnStart, hence the look for
        // its id.
        if (IsMeantForHere(notice) && FindId(_list, notice.id) == _list.end()) _list.push_back(notice);
    }
}

void UIRollNotice::OnTick() {
    if (_waitTime < Clock::Real()) {
        _waitTime = Clock::Real() + kSecondsBetweenChecks;
        CheckList();
    }
    switch (_phase) {
        case Phase::Idle: return PrepareNext();
        // This phase only lets a tick pass. The text is set in one tick and its width read two
        // ticks later, once it has been laid out.
        case Phase::TextSet: _phase = Phase::Starting; return;
        case Phase::Starting: return StartScroll();
        case Phase::Scrolling: return;
    }
}

bool UIRollNotice::IsMeantForHere(const cs_com_notice& notice) const {
    return notice.play_pos == ToByte(pos) || notice.play_pos == ToByte(ScrollNotcePos::All);
}

// Before its start time a notice plays whatever its count.
bool UIRollNotice::IsDue(const cs_com_notice& notice) const {
    const PlatformManager& platform = PlatformManager::Instance();
    const double now = platform.ServerTs();
    if (now >= notice.end_ts) return false;
    // Once the start time is past, a notice with times 3 still plays at a count of 2 and stops at
    // 3.
    if (now > notice.start_ts && platform.GetRollNotice(notice.id) >= notice.times) return false;
    // A notice that has not scrolled yet has no entry and need not wait.
    const auto next = _curTime.find(notice.id);
    return next == _curTime.end() || next->second < now;
}

void UIRollNotice::CheckList() {
    for (const cs_com_notice& notice : _list) {
        // The scrolling notice is still in _playList, so it cannot be queued a second time before
        // it has finished.
        if (IsDue(notice) && FindId(_playList, notice.id) == _playList.end()) _playList.push_back(notice);
    }
}

void UIRollNotice::PrepareNext() {
    Slide(!_playList.empty());
    if (_playList.empty()) return;
    // A copy, so that FinishScroll still has the id and interval if the notice is deleted while it
    // scrolls.
    _playing = _playList.front();
    Content->SetText(Util::FormatLanguage(_playing.content));
    // A longer text would otherwise reach into the strip from where the last one ended.
    Content->SetLocalX(Scroll->Width());
    _phase = Phase::TextSet;
}

void UIRollNotice::StartScroll() {
    // Deleted while its text was being laid out: the next one, if any, takes its turn.
    if (FindId(_playList, _playing.id) == _playList.end()) {
        _phase = Phase::Idle;
        return;
    }
    float from = 0, to = 0;
    if (pos == ScrollNotcePos::TpGame) {
        // With a strip 600 wide and a text of 200, the text runs from 600 to -230.
        from = Scroll->Width();
        to = -30 - Content->Width();
    } else if (pos != ScrollNotcePos::None) {
        // With the strip anchored at 10, the same sizes give 610 to -180.
        from = Scroll->AnchoredPosition().x + Scroll->Width();
        to = 30 - Scroll->AnchoredPosition().x - Content->Width();
    }
    _phase = Phase::Scrolling;
    Log::Info("roll notice {} starts at {}", _playing.id, from);
    Content->SetLocalX(from);
    // The run takes 15 seconds whatever the distance, so a longer text moves faster.
    Timeline(this)
        .Then(MoveLocalX(Content, to, 15).Eased(Ease::Linear))
        .Call([this] { FinishScroll(); })
        .Play();
}

// Only a notice that was inserted has a count to raise, so only such a one ever runs out.
void UIRollNotice::FinishScroll() {
    PlatformManager& platform = PlatformManager::Instance();
    if (_playing.times != 0 && platform.GetRollNotice(_playing.id) >= 1) platform.AddRollNotice(_playing.id);
    // The interval counts from the end of the scroll. Ending at 1000 with an interval of 60, the
    // notice is due again after 1060.
    _curTime[_playing.id] = platform.ServerTs() + _playing.interval;
    RemoveId(_playList, _playing.id);
    _phase = Phase::Idle;
}

void UIRollNotice::Slide(bool in) {
    // PrepareNext calls this on every idle tick. Leaving when nothing changes keeps the slide from
    // starting over each time.
    if (std::exchange(_isIn, in) == in) return;
    _showOrHideTween = Timeline(this).Then(MoveLocalY(node().Parent(), in ? -11 : 35, 0.5f)).Play();
}

void UIRollNotice::OnUpdateNotice(const cs_com_notice& notice) {
    if (!IsMeantForHere(notice)) return;
    // A known id is replaced in place, and is neither counted nor queued again.
    if (const auto held = FindId(_list, notice.id); held != _list.end()) {
        *held = notice;
        return;
    }
    _list.push_back(notice);
    if (!notice.is_insert) return;
    PlatformManager::Instance().AddRollNotice(notice.id);
    // Goes in behind the front notice, which may be scrolling, but ahead of the rest. In an empty
    // queue it comes first.
    _playList.insert(_playList.begin() + (_playList.empty() ? 0 : 1), notice);
}

void UIRollNotice::OnDeleteNotice(const cs_com_uint32& id) {
    RemoveId(_playList, id.value);
    RemoveId(_list, id.value);
}

void AutoInitNotice::OnCreate() {
    Util::AddLayout<UIRollNotice>(node(), "UIRollNotice")->pos = Pos;
}

}  // namespace cardhall
