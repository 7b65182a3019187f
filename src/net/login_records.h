#pragma once

#include <optional>
#include <string>

#include "core/server_text.h"
#include "protocol/platform.h"

// The JSON records of the web login.
namespace cardhall {

struct LoginData {
    std::string user_id;
    std::string token;
    std::string channel;
    std::string device_id;
    cs_pt_login_type type = cs_pt_login_type::tourist;
};

struct TestLogin {
    std::string user_name;
};

struct FirstLoginResult {
    std::string result;
    std::string session;
};

// The answer to a relogin, which is also a version check.
struct DisLoginResult {
    int version = -1;
    std::string session;
    LanguageJson content;
};

std::string ToJson(const LoginData& record);
std::string ToJson(const TestLogin& record);

// What cannot be read gives a record that lets nobody in.
FirstLoginResult ReadFirstLoginResult(std::string_view json);
DisLoginResult ReadDisLoginResult(std::string_view json);

}  // namespace cardhall
