#include "tables/local_text.h"

#include "core/hindi_corrector.h"
#include "core/localization.h"
#include "tables/table_manager.h"

// The lookups that follow the current language, and so need a running client.
namespace cardhall {

std::string C_local_text_table::GetLocalTable(std::string_view id) const {
    const LanguageEnum language = Localization::Instance().Language();
    const std::string text = GetLocalTable(id, static_cast<int>(language));
    return language == LanguageEnum::India1 ? HindiCorrector::Correct(text) : text;
}

std::string C_chat_table::GetChatValue(ByteKey id) const {
    const c_chat* phrase = Find(id);
    return phrase ? LocalText(phrase->message) : std::string();
}

std::string LocalText(std::string_view key) {
    return Tables().LocalTable.GetLocalTable(key);
}

}  // namespace cardhall
