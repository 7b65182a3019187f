#pragma once

#include <map>
#include <vector>

#include "engine/engine.h"
#include "protocol/common.h"

namespace cardhall {

// Which marquee a scrolling notice is meant for.
enum class ScrollNotcePos : uint8_t { None, Platform, All, TpGame };

// A strip across which the server's notices scroll, each at its own interval and within its own time. With
// nothing to say it slides out of sight, by moving its parent.
class UIRollNotice : public Component {
public:
    ScrollNotcePos pos = ScrollNotcePos::Platform;

private:
    enum class Phase { Idle, TextSet, Starting, Scrolling };

    void OnCreate() override;
    void OnStart() override;
    void OnTick() override;

    bool IsMeantForHere(const cs_com_notice& notice) const;
    bool IsDue(const cs_com_notice& notice) const;
    void CheckList();
    void PrepareNext();
    void StartScroll();
    void FinishScroll();
    void Slide(bool in);
    void OnUpdateNotice(const cs_com_notice& notice);
    void OnDeleteNotice(const cs_com_uint32& id);

    Ref<Text> Content = Bind("Content");
    Ref<Node> Scroll = Bind("Scroll");

    std::vector<cs_com_notice> _list;
    // Those waiting to scroll. The one that scrolls stays at the front, unless it is deleted meanwhile.
    std::vector<cs_com_notice> _playList;
    cs_com_notice _playing;
    // By id, the server time before which a notice does not play again.
    std::map<uint32_t, double> _curTime;
    // The real time of the next look at the list.
    double _waitTime = 0;
    Phase _phase = Phase::Idle;
    bool _isIn = false;
    Task _showOrHideTween;
};

// Puts a marquee where it stands. Layouts write <Marquee pos="TpGame"/>.
class AutoInitNotice : public Component {
private:
    void OnCreate() override;

    const ScrollNotcePos Pos =
        ScrollNotcePos(Settings().Choice("pos", {"None", "Platform", "All", "TpGame"}));
};

}  // namespace cardhall
