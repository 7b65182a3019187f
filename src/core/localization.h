#pragma once

#include <cstdint>
#include <vector>

#include "engine/component.h"

namespace cardhall {

class Font;

// The columns of the local-text table. Only English and India1 (Hindi) are offered.
enum class LanguageEnum : int32_t { Chinese, English, India1, India2, India3, India4, Korea, None };

// A component that follows the language: ChangeFont runs when it is created and after every switch.
class ChangFontBase : public Component {
public:
    virtual void ChangeFont() = 0;

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

// The current language and its font. Until the player has chosen, it is Hindi.
class Localization {
public:
    using LanguageEnum = cardhall::LanguageEnum;

    static Localization& Instance();
    Localization();

    LanguageEnum Language() const { return _languageEnum; }
    bool IsHindi() const { return _languageEnum == LanguageEnum::India1; }
    // Whether a language that can be shown has been stored.
    bool IsChosen() const;
    // Makes it current and stores it. What is on screen follows at the next ExcuteChange.
    void SetLanguage(LanguageEnum language);
    // Makes it current without storing it. A language without a font is refused.
    bool SetFont(LanguageEnum language);

    const Font* font() const { return _font; }
    // Null for a language without one.
    static const Font* GetFont(LanguageEnum language);

    void SaveChange(ChangFontBase& listener);
    void RemmoveChange(ChangFontBase& listener);
    void ExcuteChange();

private:
    LanguageEnum _languageEnum = LanguageEnum::None;
    const Font* _font = nullptr;
    std::vector<Ref<ChangFontBase>> _changeList;
};

}  // namespace cardhall
