#pragma once

#include "core/localization.h"
#include "engine/engine.h"

namespace cardhall {

// The three sound switches, the language, the link to our page, and in the lobby the logout.
class UISetting : public Component {
private:
    void OnCreate() override;

    void InitSwitch(const std::string& name, int volume, std::function<void(int)> setVolume);
    void InitText();
    void ShowLanguages();
    void FoldLanguages(bool open);
    void ChooseLanguage(LanguageEnum language);

    Ref<Node> LogoutObj = Bind("LogoutObj");
    Ref<Text> LanugaeBtnText = Bind("LanugaeBtnText");
    Ref<Node> sanImage = Bind("sanImage");
    // The drop-down list, which is open while it holds rows, and their template.
    Ref<Node> Parent = Bind("Parent");
    Ref<Node> Item = Bind("Item");

    Task _languageAnim;
};

}  // namespace cardhall
