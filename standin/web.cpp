#include "standin/web.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "standin/server.h"
#include "standin/social.h"

namespace cardhall::standin {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kClientVersion = 7;
constexpr int kBadRequest = 400;
constexpr int kNotFound = 404;
constexpr size_t kLongestRecord = 4096;
constexpr int kSessionDigits = 32;
constexpr std::string_view kSocialPath = "/social/";

std::string TextOf(const Json& record, const char* key) {
    const auto member = record.find(key);
    return member != record.end() && member->is_string() ? member->get<std::string>() : "";
}

std::optional<Identity> Identify(std::string_view text) {
    if (text.size() > kLongestRecord) return std::nullopt;
    const Json record = Json::parse(text, nullptr, false);
    if (!record.is_object()) return std::nullopt;

    Identity who{cs_pt_login_type::tourist, TextOf(record, "device_id")};
    if (record.contains("user_name")) {
        who = {cs_pt_login_type::test, TextOf(record, "user_name")};
    } else if (record.value("type", Json()) == ToByte(cs_pt_login_type::facebook)) {
        if (TextOf(record, "token").empty()) return std::nullopt;
        who = {cs_pt_login_type::facebook, TextOf(record, "user_id")};
    }
    if (who.key.empty()) return std::nullopt;
    return who;
}

Json VersionRecord() {
    return {{"version", kClientVersion},
            {"startTime", 0},
            {"stopTime", 0},
            {"content", {{"en", ""}, {"ind", ""}}}};
}

}  // namespace

WebAnswer WebDesk::Answer(std::string_view path, std::string_view body) {
    if (path == "/check_version") return {.body = VersionRecord().dump()};
    if (path.starts_with(kSocialPath)) return AnswerSocial(path.substr(kSocialPath.size()));

    const bool again = path == "/disconnect";
    if (!again && path != "/login" && path != "/test_login") return {kNotFound, "no such page"};

    const std::string session = OpenSession(body);
    if (session.empty()) return {kBadRequest, Json{{"result", "error"}, {"session", ""}}.dump()};

    Json answer = again ? VersionRecord() : Json{{"result", "ok"}};
    answer["session"] = session;
    return {.body = answer.dump()};
}

std::string WebDesk::OpenSession(std::string_view record) {
    const std::optional<Identity> who = Identify(record);
    if (!who) return "";

    Account* account = &_server.AccountOf(*who);
    std::erase_if(_sessions, [account](const auto& entry) { return entry.second == account; });

    std::string session;
    for (int i = 0; i < kSessionDigits; ++i) session += fmt::format("{:x}", _dice.Index(16));
    _sessions[session] = account;
    return session;
}

Account* WebDesk::Redeem(const std::string& session) {
    const auto entry = _sessions.extract(session);
    return entry ? entry.mapped() : nullptr;
}

std::string Bilingual(std::string_view english, std::string_view hindi) {
    return Json{{"en", english}, {"ind", hindi}}.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace cardhall::standin
