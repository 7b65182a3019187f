/*
 * Turns login records into JSON text and web answers back into records. Text that does not parse
 * becomes a default record, whose empty result or version of -1 the login manager treats as a
 * failure.
 */
#include "net/login_records.h"

#include "core/json.h"

namespace cardhall {
namespace {

std::string Write(const nlohmann::ordered_json& record) {
    // Bytes that are not valid UTF-8 are replaced; by default dump would throw on them.
    return record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

// Kept out of the unnamed namespace, because the JSON library finds from_json by
// argument-dependent lookup, which does not search there.
static void from_json(const nlohmann::json& object, FirstLoginResult& record) {
    ReadMember(object, "result", record.result);
    ReadMember(object, "session", record.session);
}

static void from_json(const nlohmann::json& object, DisLoginResult& record) {
    ReadMember(object, "version", record.version);
    ReadMember(object, "session", record.session);
    ReadMember(object, "content", record.content);
}

std::string ToJson(const LoginData& record) {
    return Write({{"user_id", record.user_id},
                  {"token", record.token},
                  {"channel", record.channel},
                  {"device_id", record.device_id},
                  {"type", ToByte(record.type)}});
}

std::string ToJson(const TestLogin& record) {
    return Write({{"user_name", record.user_name}});
}

FirstLoginResult ReadFirstLoginResult(std::string_view json) {
    return Util::FromJson<FirstLoginResult>(json).value_or(FirstLoginResult());
}

DisLoginResult ReadDisLoginResult(std::string_view json) {
    return Util::FromJson<DisLoginResult>(json).value_or(DisLoginResult());
}

}  // namespace cardhall
