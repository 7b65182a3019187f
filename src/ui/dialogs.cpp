/*
 * Fills the box with a question, keeps the asker's callback, and gives it true or false when a
 * button is clicked.
 */
#include "ui/dialogs.h"

#include "ui/event_listener.h"

namespace cardhall {

ChoiceBox::ChoiceBox(const NodeNames& names)
    : _content(node().Require<Text>(names.content)),
      _okLabel(node().Require<Text>(names.okLabel)),
      _cancelLabel(node().Require<Text>(names.cancelLabel)),
      _okBtn(node().Require(names.okBtn)),
      _cancelBtn(node().Require(names.cancelBtn)) {
    OnClick(_okBtn, this, [this] { Answer(true); });
    OnClick(_cancelBtn, this, [this] { Answer(false); });
}

void ChoiceBox::Ask(const Question& question, Callback<bool> call) {
    node().Show();
    _content->SetText(question.content);
    _okLabel->SetText(question.ok);
    _cancelLabel->SetText(question.cancel.value_or(""));
    _cancelBtn->SetActive(question.cancel.has_value());
    // A question that is still unanswered loses its callback here without being called.
    _callback = std::move(call);
}

// The box goes first, so that the callback can ask the next question in it.
void ChoiceBox::Answer(bool ok) {
    node().Hide();
    // Emptied before the call, because the callback may store a new one through Ask.
    std::exchange(_callback, {})(ok);
}

void UITipByImage::Ask(const Sprite* picture, const Question& question, Callback<bool> call) {
    ChoiceBox::Ask(question, std::move(call));
    _picture->SetSprite(picture);
    // Without a picture the image hides, so one from an earlier question does not stay.
    _picture->SetActive(picture != nullptr);
}

}  // namespace cardhall
