#pragma once

#include "core/localization.h"
#include "engine/controls/text.h"

namespace cardhall {

// A language's button, which reads in that language whatever the current one is.
class ButtonLanguage : public Component {
public:
    void SetValue(LanguageEnum value, std::string_view key);

private:
    Ref<Text> t = Bind("Label");
};

// The boot screen. It asks for a language on the first run, and then starts the version check.
class BootStrap : public Component {
private:
    void OnStart() override;

    void AddLanguageButton(LanguageEnum value);
    void onClickLanguage(LanguageEnum value);

    Ref<Node> _languageParent = Bind("_languageParent");
    Ref<ButtonLanguage> _chooseLanguage = Bind("_chooseLanguage");
    Ref<Node> _loading = Bind("_loading");
};

}  // namespace cardhall
