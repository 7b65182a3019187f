/*
 * Picks one language of a server text and passes the Hindi through HindiCorrector, while English
 * goes out as it came. FormatLanguage parses the JSON first and then takes the same path.
 */
#include "core/server_text.h"

#include "core/hindi_corrector.h"
#include "core/json.h"
#include "core/localization.h"
#include "engine/log.h"

namespace cardhall::Util {

std::string GetContent(const LanguageJson& text) {
    switch (Localization::Instance().Language()) {
        case LanguageEnum::English: return text.en;
        case LanguageEnum::India1: return HindiCorrector::Correct(text.ind);
        default: return {};
    }
}

std::string FormatLanguage(std::string_view content) {
    Log::Info("{}", content);
    return GetContent(FromJson<LanguageJson>(content).value_or(LanguageJson{}));
}

std::string ConvertNameToIndia(std::string_view name) {
    return HindiCorrector::Correct(name);
}

}  // namespace cardhall::Util
