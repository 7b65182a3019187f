#include "standin/social.h"

#include <fmt/format.h>

#include "core/string_hash.h"
#include "engine/assets.h"

namespace cardhall::standin {
namespace {

constexpr int kNotFound = 404;

// In the order of the portraits.
constexpr std::string_view kNames[] = {"Arjun", "Meera", "Kabir", "Priya", "Rohan", "Anaya"};

}  // namespace

WebAnswer AnswerSocial(std::string_view path) {
    const std::string_view user = path.substr(0, path.find_first_not_of("0123456789"));
    const std::string_view rest = path.substr(user.size());
    const size_t person = static_cast<uint32_t>(StringHash::get(user)) % std::size(kNames);

    if (user.empty()) return {kNotFound, "no such user"};
    if (rest.empty()) return {.body = fmt::format(R"({{"name":"{}","id":"{}"}})", kNames[person], user)};

    const auto portrait = ReadAsset(fmt::format("Portraits/icon_{}", person + 1), ".png");
    if (rest == "/picture" && portrait) return {.body = *portrait};
    return {kNotFound, "no such page"};
}

}  // namespace cardhall::standin
