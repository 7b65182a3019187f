#pragma once

#include "core/callback.h"
#include "engine/component.h"
#include "engine/controls/controls.h"
#include "engine/routine.h"

namespace cardhall {

// Stands where the screen of an outside service would: it says that it is simulated, and lets the
// player choose how the service answers.
class SimulatedSheet : public Component {
public:
    enum class Outcome { Confirmed, Cancelled, Failed };

    struct Content {
        const char* icon;
        // Local-text keys.
        const char* title;
        const char* confirm;
        std::string detail;
    };

    // Over everything else. A sheet that is still open is cancelled first.
    static SimulatedSheet& Open(const Content& content, Callback<Outcome> answer);

    // Holds the confirm button back for that long; after it, only that button is left.
    void CountDown(int seconds, Callback<> finished);

private:
    void OnCreate() override;
    void Close(Outcome outcome);
    Routine Count(int seconds, Callback<> finished);

    Ref<Image> Icon = Bind("Icon");
    Ref<Text> Title = Bind("Title");
    Ref<Text> Detail = Bind("Detail");
    Ref<Text> ConfirmText = Bind("ConfirmText");
    Ref<Button> ConfirmBtn = Bind("ConfirmBtn");
    Ref<Button> CancelBtn = Bind("CancelBtn");
    Ref<Button> FailBtn = Bind("FailBtn");
    Callback<Outcome> _answer;
};

}  // namespace cardhall
