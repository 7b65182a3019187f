/*
 * Offers a choice of language when none has been made, and otherwise hands over to GameManager at
 * once. Both ways end in StartCheck. On the first way the loading sign gives place to the buttons
 * until one of them is clicked.
 */
#include "app/boot_strap.h"

#include "app/game_manager.h"
#include "core/scene_util.h"
#include "tables/table_manager.h"
#include "ui/event_listener.h"
#include "ui/ui_manager.h"

namespace cardhall {

void ButtonLanguage::SetValue(LanguageEnum value, std::string_view key) {
    // A language for which GetFont gives null keeps the font that the label already has.
    if (const Font* font = Localization::GetFont(value)) t->SetFont(*font);
    t->SetText(Tables().LocalTable.GetLocalTable(key, int(value)));
}

void BootStrap::OnStart() {
    if (Localization::Instance().IsChosen()) return GameManager::Instance().StartCheck();
    _loading->Hide();
    _languageParent->Show();
    AddLanguageButton(LanguageEnum::English);
    AddLanguageButton(LanguageEnum::India1);
}

void BootStrap::AddLanguageButton(LanguageEnum value) {
    const Ref<ButtonLanguage> button = Util::AddShownChild(_languageParent, _chooseLanguage);
    button->SetValue(value, "button_language");
    // All buttons come from one template, so the number of the language tells their nodes apart.
    button->node().SetName(std::to_string(int(value)));
    OnClick(button, this, [this, value] { onClickLanguage(value); });
}

void BootStrap::onClickLanguage(LanguageEnum value) {
    Localization::Instance().SetLanguage(value);
    UIManager::Instance().ChangeFont();
    _languageParent->Hide();
    _loading->Show();
    GameManager::Instance().StartCheck();
}

}  // namespace cardhall
