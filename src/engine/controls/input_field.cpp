/*
 * Edits one line of text held as UTF-32, with the caret as an index into it, and converts to UTF-8
 * for the label, the signals and the byte limit. Gestures change text or caret, then restart the
 * blink, refresh the label and announce a real change. Typed text and text set by code both pass
 * through Insert, so the same limits hold for both. Selection belongs to the stage's input, which
 * Focus, Submit and Cancel ask to change it.
 */
#include "engine/controls/input_field.h"

#include "engine/render/painter.h"
#include "engine/stage.h"

namespace cardhall {
namespace {

constexpr float kBlinkSeconds = 0.5f;

}  // namespace

InputField::InputField(const Attributes& attributes)
    : Control(attributes), _limit(attributes.Int("limit")), _digitsOnly(attributes.Flag("digits")) {}

// Subscribers, label, caret and blink are left out: they belong to the original, and OnAssembled
// finds a label among the field's own descendants.
InputField::InputField(const InputField& original)
    : Control(original),
      _text(original._text),
      _limit(original._limit),
      _byteLimit(original._byteLimit),
      _digitsOnly(original._digitsOnly) {}

std::unique_ptr<Node> InputField::CopyAlone() const {
    return std::unique_ptr<Node>(new InputField(*this));
}

void InputField::OnAssembled() {
    Control::OnAssembled();
    _label = Require<Text>("Text");
    ShowText();
}

void InputField::SetText(std::string_view text) {
    const std::u32string before = _text;
    SetTextQuietly(text);
    if (_text != before) Changed.Emit(GetText());
}

void InputField::SetTextQuietly(std::string_view text) {
    _text.clear();
    _caret = 0;
    Insert(text);
    ShowText();
}

void InputField::Focus() {
    Stage::Current().input().Select(this);
}

bool InputField::Wants(Gesture kind) const {
    // Down is accepted even when the field is not interactable, though OnGesture does nothing with
    // it. The range check depends on the order of the Gesture values.
    return kind == Gesture::Down ||
           (IsInteractable() && kind >= Gesture::Select && kind != Gesture::WhileSelected);
}

void InputField::OnGesture(const GestureEvent& event) {
    const std::u32string before = _text;
    switch (event.kind) {
        case Gesture::Select: _caret = _text.size(); break;
        case Gesture::Type: Insert(event.text); break;
        case Gesture::Erase: Erase(event.delta.x > 0); break;
        case Gesture::Navigate: MoveCaret(event.delta); break;
        case Gesture::Submit: Submitted.Emit(GetText()); [[fallthrough]];
        case Gesture::Cancel: return Stage::Current().input().Select(nullptr);
        case Gesture::Deselect:
            // A blink left running would bring the caret back after the field was left.
            _blink.Stop();
            _caretShown = false;
            Redraw();
            return Ended.Emit(GetText());
        default: return;
    }
    RestartBlink();
    ShowText();
    if (_text != before) Changed.Emit(GetText());
}

void InputField::Insert(std::string_view typed) {
    size_t bytes = _byteLimit > 0 ? EncodeUtf8(_text).size() : 0;
    for (char32_t code : DecodeUtf8(typed)) {
        // A full field drops the rest of the input, whereas a character that is not allowed is
        // merely skipped.
        if (_limit > 0 && _text.size() >= _limit) return;
        const bool allowed = _digitsOnly ? code >= '0' && code <= '9' : code >= ' ' && code != 0x7f;
        if (!allowed) continue;
        if (_byteLimit > 0) {
            bytes += EncodeUtf8(std::u32string_view(&code, 1)).size();
            // With a byte limit of 4 and "abc" held, a two-byte "é" would make 5, so typing ends
            // there, even if a shorter character follows.
            if (bytes > _byteLimit) return;
        }
        _text.insert(_caret++, 1, code);
    }
}

void InputField::Erase(bool forwards) {
    if (forwards) {
        // At the end of the text this erases nothing, which is valid for an index equal to the
        // size.
        _text.erase(_caret, 1);
    } else if (_caret > 0) {
        _text.erase(--_caret, 1);
    }
}

// Sideways by a whole cluster; up and down to either end.
void InputField::MoveCaret(Vec2 direction) {
    if (direction.x == 0) {
        _caret = direction.y > 0 ? 0 : _text.size();
        return;
    }
    const size_t end = direction.x < 0 ? 0 : _text.size();
    // Steps on while the character after the caret continues the cluster before it, so a letter
    // and its combining accent are passed in one move. Either end of the text stops it.
    while (_caret != end) {
        _caret += direction.x < 0 ? -1 : 1;
        if (_caret != end && !ContinuesCluster(_text[_caret - 1], _text[_caret])) break;
    }
}

void InputField::ShowText() {
    _label->SetText(GetText());
    if (Node* placeholder = FindChild("Placeholder")) placeholder->SetActive(_text.empty());
}

void InputField::RestartBlink() {
    _caretShown = true;
    Redraw();
    _blink = Every(this, kBlinkSeconds, kBlinkSeconds, [this] {
        _caretShown = !_caretShown;
        Redraw();
    });
}

void InputField::PaintAbove(Painter& painter) {
    if (!_caretShown) return;
    // The label measures in UTF-8 bytes while the caret counts code points: after one "é" the
    // caret is 1 but the offset asked for is 2.
    const float x = _label->OffsetOf(EncodeUtf8(_text.substr(0, _caret)).size());
    const Vec2 at = _label->LocalPlacement().Apply(Vec2(x, _label->LocalBox().Center().y));
    const Vec2 half(1, _label->FontSize() * 0.55f);
    const Region& solid = painter.atlas().Solid();
    painter.Quad(solid.texture, {at - half, at + half}, solid.uv, _label->GetColor(), _label->GetColor());
}

}  // namespace cardhall
