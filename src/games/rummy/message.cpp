/*
 * Asks one of four questions and hands the answer back to whoever opened the box. Open keeps two
 * callbacks and the kind of question, and fills the texts from the table row of that kind. A
 * button or RevertShow runs one callback through Answer, while Revert closes the box without
 * running either. Each way out ends in Hide, which forgets both callbacks and the kind.
 */
#include "games/rummy/message.h"

#include "games/rummy/manager.h"
#include "tables/local_text.h"
#include "ui/event_listener.h"

namespace cardhall {
namespace {

struct Form {
    std::string_view title, content, cancel, confirm;
};

// In the order of RummyType.
constexpr Form kForms[] = {
    {"rummy_message_title_show", "rummy_message_content_show", "common_cancel", "rummy_message_title_show"},
    {"rummy_message_title_switch_table", "rummy_message_content_swithc_table", "rummy_message_back_game_btn",
     "rummy_message_title_switch_table"},
    {"rummy_message_title_drop", "rummy_message_content_drop", "common_cancel", "rummy_message_title_drop"},
    {"rummy_message_title_leave", "rummy_message_content_leave", "common_cancel", "common_ok"},
};

std::string PenaltyLine() {
    const RummyManager& manager = RummyManager::Instance();
    return LocalText("rummy_message_loss_money_tip", manager.GoldFor(manager.dropPoints)) + "\r\n";
}

}  // namespace

void RummyMessage::OnCreate() {
    OnClick(btn1, this, &RummyMessage::OnClickBtn1);
    OnClick(btn2, this, &RummyMessage::OnClickBtn2);
}

void RummyMessage::Open(RummyType t, Callback<> call2, Callback<> call1) {
    _call2 = std::move(call2);
    _call1 = std::move(call1);
    _form = t;
    node().Show();

    const Form& form = kForms[static_cast<int>(t)];
    const bool isShow = t == RummyType::Show;
    title->SetText(LocalText(form.title));
    content->SetText((isShow ? "" : PenaltyLine()) + LocalText(form.content));
    btn1Text->SetText(LocalText(form.cancel));
    btn2Text->SetText(LocalText(form.confirm));
    note->SetActive(isShow);
}

// The reference is to _call1 or _call2, which Hide empties, so the call has to come first.
void RummyMessage::Answer(const Callback<>& call) {
    call();
    Hide();
}

// With the box closed, _form is empty and unequal to both kinds, so this just hides it again.
void RummyMessage::RevertForOthersMove() {
    if (_form != RummyType::Leave && _form != RummyType::SwithcTable) Hide();
}

void RummyMessage::Hide() {
    _call1 = _call2 = {};
    _form.reset();
    node().Hide();
}

}  // namespace cardhall
