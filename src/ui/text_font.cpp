#include "ui/text_font.h"

#include "core/hindi_corrector.h"
#include "engine/log.h"
#include "tables/table_manager.h"

namespace cardhall {
namespace {

bool IsTextOfKey(const std::string& text, const std::string& key) {
    const auto stored = [&key](LanguageEnum language) {
        return Tables().LocalTable.GetLocalTable(key, int(language));
    };
    return text == stored(LanguageEnum::English) ||
           text == HindiCorrector::Correct(stored(LanguageEnum::India1));
}

}  // namespace

TextFont::TextFont() {
    if (_key.empty()) return;
    // A copy arrives with its template's text, which may be in the language before.
    if (text->GetText().empty() || IsTextOfKey(text->GetText(), _key)) ApplyKey();
}

void TextFont::ChangeFont() {
    if (const Font* font = Localization::Instance().font()) {
        text->SetFont(*font);
    } else {
        Log::Info("font is null ");
    }
    if (!_applied.empty() && text->GetText() == _applied) ApplyKey();
}

void TextFont::ApplyKey() {
    _applied = LocalText(_key);
    text->SetText(_applied);
}

}  // namespace cardhall
