#pragma once

#include "core/localization.h"
#include "engine/controls/text.h"

namespace cardhall {

// Keeps a Text in the current language's font and, if its layout gives a `key`, on that local text.
// Once code has set another text, the text is the code's to keep current.
class TextFont : public ChangFontBase {
public:
    // The text is there at once, so that code can read or replace it while the node is still hidden.
    TextFont();

    void ChangeFont() override;

private:
    void ApplyKey();

    Ref<Text> text = Bind();
    std::string _key = Settings().String("key");
    std::string _applied;
};

}  // namespace cardhall
