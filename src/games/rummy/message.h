#pragma once

#include "core/callback.h"
#include "engine/engine.h"

namespace cardhall {

enum class RummyType { Show, SwithcTable, Drop, Leave };

// The box in which the player confirms a costly action, and reads what it costs.
class RummyMessage : public Component {
public:
    // `call2` runs on the confirming button, `call1` on the other.
    void Open(RummyType t, Callback<> call2, Callback<> call1 = {});
    // Closes the box as its cancelling button would.
    void RevertShow() { Answer(_call1); }
    // Closes it with no answer.
    void Revert() { Hide(); }
    // The same, for another player's move, which changes nothing of what leaving or switching table costs:
    // those questions stay.
    void RevertForOthersMove();

private:
    void OnCreate() override;
    void OnClickBtn1() { Answer(_call1); }
    void OnClickBtn2() { Answer(_call2); }
    void Answer(const Callback<>& call);
    void Hide();

    Ref<Text> title = Bind("title");
    Ref<Text> content = Bind("content");
    Ref<Button> btn1 = Bind("btn1");
    Ref<Button> btn2 = Bind("btn2");
    Ref<Text> btn1Text = Bind("btn1Text");
    Ref<Text> btn2Text = Bind("btn2Text");
    Ref<Text> note = Bind("note");

    Callback<> _call1, _call2;
    std::optional<RummyType> _form;
};

}  // namespace cardhall
