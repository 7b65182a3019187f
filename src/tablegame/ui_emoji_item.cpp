/*
 * Plays an emoji as a run of sprites at five frames a second. Play looks up the frames and hands
 * them to EmojiAnim, which shows the first at once and, unless it loops, stops when its time is
 * up.
 */
#include "tablegame/ui_emoji_item.h"

#include "tables/table_manager.h"
#include "ui/event_listener.h"

namespace cardhall {

void EmojiAnim::StartPlay(std::vector<std::string> frames, float fps, bool isLoop, float seconds) {
    images = std::move(frames);
    FPS = fps;
    // Loop is set either way: a short emoji repeats until OnFrame stops it by the clock.
    Loop = true;
    _isLoop = isLoop;
    _count = static_cast<int>(images.size());
    _index = 0;
    _isStart = true;
    // 0 stands for no time limit.
    playTime = seconds > 0 ? Clock::Real() + seconds : 0;
    // `frames` must not be empty, which Play checks before it calls.
    Image->SetSprite(SpriteData.find(images.front()));
    Image->Show();
}

void EmojiAnim::OnFrame() {
    SpriteAnimBase::OnFrame();
    if (!_isLoop && playTime > 0 && Clock::Real() > playTime) StopPlay();
}

void EmojiAnim::SetSprite() {
    // _index is one ahead of the frame shown, so it must be at least 1 here.
    Image->SetSprite(SpriteData.find(images.at(_index - 1)));
}

void UIEmojiItem::Init(uint8_t id, bool isLoop, Callback<uint8_t> clicked) {
    OnClick(node(), this, [id, clicked] { clicked(id); });
    Play(id, isLoop);
}

void UIEmojiItem::Play(uint8_t id, bool isLoop) {
    constexpr float kFramesPerSecond = 5;
    std::vector<std::string> frames = Tables().EmojiTable.GetDatas(id);
    if (frames.empty()) return;
    Amim->StartPlay(std::move(frames), kFramesPerSecond, isLoop, GlobalInt(E_g_global_var::emoji_play_time));
}

}  // namespace cardhall
