#pragma once

#include "engine/engine.h"

namespace cardhall {

// The popup that gives three limits of a room, and a line of explanation.
class UIAbTips : public Component {
public:
    struct Limit {
        std::string_view captionKey;
        // Ready to show; empty when it isn't known.
        std::string value;
    };

    static void Open(const std::array<Limit, 3>& limits, std::string tip);

private:
    void OnCreate() override;

    std::array<Ref<Text>, 3> Captions{Bind("minimumBetText"), Bind("maximumBetText"),
                                      Bind("maximumPayouText")};
    std::array<Ref<Text>, 3> Values{Bind("minimumBetValue"), Bind("maximumBetValue"),
                                    Bind("maximumPayouValue")};
    Ref<Text> tipText = Bind("tipText");
    Ref<Button> okBtn = Bind("okBtn");
};

}  // namespace cardhall
