#pragma once

#include "engine/controls/control.h"
#include "engine/controls/text.h"
#include "engine/task.h"

namespace cardhall {

// A line that the player types, shown in its child "Text"; its child "Placeholder" shows while it is empty.
// It holds plain UTF-8, whatever shaping the display does.
class InputField : public Control {
public:
    explicit InputField(const Attributes& attributes);

    // The text has changed, by typing or by SetText.
    Signal<const std::string&> Changed;
    // The player pressed Enter.
    Signal<const std::string&> Submitted;
    // The player left the field, by Enter or otherwise.
    Signal<const std::string&> Ended;

    std::string GetText() const { return EncodeUtf8(_text); }
    // The limit and the digits-only rule apply here too.
    void SetText(std::string_view text);
    void SetTextQuietly(std::string_view text);
    // In characters; 0 for none.
    void SetLimit(size_t limit) { _limit = limit; }
    // In bytes of UTF-8, as a string on the wire is measured; 0 for none. A character that would pass it
    // is not taken.
    void SetByteLimit(size_t limit) { _byteLimit = limit; }
    void Focus();

    bool Wants(Gesture kind) const override;
    void OnGesture(const GestureEvent& event) override;

protected:
    InputField(const InputField& original);

    std::unique_ptr<Node> CopyAlone() const override;
    void OnAssembled() override;
    void PaintAbove(Painter& painter) override;

private:
    void Insert(std::string_view typed);
    void Erase(bool forwards);
    void MoveCaret(Vec2 direction);
    void ShowText();
    void RestartBlink();

    std::u32string _text;
    size_t _caret = 0, _limit, _byteLimit = 0;
    bool _digitsOnly, _caretShown = false;
    Ref<Text> _label;
    Task _blink;
};

}  // namespace cardhall
