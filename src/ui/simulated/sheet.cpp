/*
 * Shows one sheet at a time in the UI's "Sheets" layer and passes the button the player chose to
 * the caller's callback. Open fills the sheet and stores the callback, the three buttons all end
 * in Close, and CountDown can be started on the sheet that Open returns.
 */
#include "ui/simulated/sheet.h"

#include "core/scene_util.h"
#include "tables/local_text.h"
#include "ui/event_listener.h"
#include "ui/ui_manager.h"

namespace cardhall {

SimulatedSheet& SimulatedSheet::Open(const Content& content, Callback<Outcome> answer) {
    Node& layer = *UIManager::Instance().node().FindChild("Sheets");
    // The earlier caller gets its Cancelled answer before the new sheet is built.
    if (auto* open = layer.GetInside<SimulatedSheet>()) open->Close(Outcome::Cancelled);

    SimulatedSheet& sheet = *Util::AddLayout<SimulatedSheet>(layer, "SimulatedSheet");
    sheet.Icon->SetSprite(content.icon);
    sheet.Title->SetText(LocalText(content.title));
    sheet.Detail->SetText(content.detail);
    sheet.ConfirmText->SetText(LocalText(content.confirm));
    sheet._answer = std::move(answer);
    return sheet;
}

void SimulatedSheet::OnCreate() {
    OnClick(ConfirmBtn, this, [this] { Close(Outcome::Confirmed); });
    OnClick(CancelBtn, this, [this] { Close(Outcome::Cancelled); });
    OnClick(FailBtn, this, [this] { Close(Outcome::Failed); });
}

void SimulatedSheet::Close(Outcome outcome) {
    node().Destroy();
    _answer(outcome);
}

void SimulatedSheet::CountDown(int seconds, Callback<> finished) {
    Start(this, Count(seconds, std::move(finished)));
}

// With 5 seconds the text counts 5, 4, 3, 2, 1, a second each, and then says it is over; with 0 it
// is over at once. Cancel and fail can be used during the count, confirm after it.
Routine SimulatedSheet::Count(int seconds, Callback<> finished) {
    ConfirmBtn->SetInteractable(false);
    for (; seconds > 0; --seconds) {
        Detail->SetText(LocalText("simulated_ad_left", seconds));
        co_await RealSeconds(1);
    }
    Detail->SetText(LocalText("simulated_ad_over"));
    ConfirmBtn->SetInteractable(true);
    CancelBtn->Hide();
    FailBtn->Hide();
    finished();
}

}  // namespace cardhall
