/*
 * Keeps the current language together with its font, and tells listeners when to take the font up.
 * SetFont changes both fields at once; SetLanguage also writes the preference that the constructor
 * reads in a later run. Neither calls the listeners: ExcuteChange does, over the list that a
 * ChangFontBase joins on creation and leaves on destruction.
 */
#include "core/localization.h"

#include <algorithm>

#include "engine/font.h"
#include "engine/log.h"
#include "engine/services.h"
#include "engine/stage.h"

namespace cardhall {
namespace {

constexpr const char* kLanguageKey = "Language";

LanguageEnum StoredLanguage() {
    return LanguageEnum(Stage::Current().preferences().GetInt(kLanguageKey, -1));
}

}  // namespace

void ChangFontBase::OnCreate() {
    Localization::Instance().SaveChange(*this);
    ChangeFont();
}

void ChangFontBase::OnDestroy() {
    Localization::Instance().RemmoveChange(*this);
}

Localization& Localization::Instance() {
    return PerRun<Localization>();
}

Localization::Localization() {
    Log::Info("default language : {}", int(StoredLanguage()));
    // A missing preference reads as -1, which has no font, so India1 takes over. This fallback is
    // not stored.
    if (!SetFont(StoredLanguage())) SetFont(LanguageEnum::India1);
}

bool Localization::IsChosen() const {
    // Chinese is 0, so the comparison rules out both it and the -1 of a missing preference.
    return StoredLanguage() > LanguageEnum::Chinese && GetFont(StoredLanguage());
}

void Localization::SetLanguage(LanguageEnum language) {
    if (SetFont(language)) Stage::Current().preferences().SetInt(kLanguageKey, int(language));
}

bool Localization::SetFont(LanguageEnum language) {
    const Font* font = GetFont(language);
    if (!font) return false;
    _languageEnum = language;
    _font = font;
    return true;
}

const Font* Localization::GetFont(LanguageEnum language) {
    switch (language) {
        case LanguageEnum::Chinese: return Font::Find("Fonts/Chinese");
        case LanguageEnum::English: return Font::Find("Fonts/English");
        case LanguageEnum::India1: return Font::Find("Fonts/India1");
        default: return nullptr;
    }
}

void Localization::SaveChange(ChangFontBase& listener) {
    const Ref<ChangFontBase> entry(listener);
    if (std::ranges::find(_changeList, entry) == _changeList.end()) _changeList.push_back(entry);
}

void Localization::RemmoveChange(ChangFontBase& listener) {
    std::erase(_changeList, Ref<ChangFontBase>(listener));
}

void Localization::ExcuteChange() {
    // ChangeFont may create or destroy listeners, which edits _changeList, so the loop walks a
    // copy.
    for (const Ref<ChangFontBase>& listener : std::vector(_changeList)) {
        if (listener) listener->ChangeFont();
    }
}

}  // namespace cardhall
