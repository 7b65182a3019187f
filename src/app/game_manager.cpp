/*
 * Asks the web server for the version, lets AdmitVersion judge the answer, and then logs the
 * player in or opens the login panel. The check is a routine that waits frame by frame, so the
 * stage keeps running meanwhile. A check that ends without a usable answer leads to a question,
 * whose answer starts a new check or quits.
 */
#include "app/game_manager.h"

#include <charconv>

#include "core/facebook_sdk.h"
#include "core/game_define.h"
#include "core/json.h"
#include "core/web_requests.h"
#include "engine/log.h"
#include "engine/stage.h"
#include "net/net_login_manager.h"
#include "net/net_manager.h"
#include "ui/ui_manager.h"
#include "ui/version_gate.h"

namespace cardhall {
namespace {

constexpr int kChannel = 1;
// A server that answers this many times with nothing is not going to say more.
constexpr int kMostEmptyAnswers = 10;

// For `version: 12` the colon is at 7, the space after it is dropped and 12 is read, while content
// stays empty. Where a quote follows the colon no digits are read, version stays 0 and the result
// is empty.
std::optional<VersionData> GuessVersion(std::string_view body) {
    const size_t colon = body.find(':');
    if (body.find("version") == body.npos || colon == body.npos) return std::nullopt;
    // With nothing but spaces after the colon the search gives npos. The minimum turns that into
    // the whole length, because remove_prefix must not go past the end.
    body.remove_prefix(std::min(body.find_first_not_of(' ', colon + 1), body.size()));

    VersionData data;
    std::from_chars(body.data(), body.data() + body.size(), data.version);
    return data.version >= 1 ? std::optional(data) : std::nullopt;
}

}  // namespace

static void from_json(const nlohmann::json& object, VersionData& data) {
    object.at("version").get_to(data.version);
    ReadMember(object, "content", data.content);
}

std::optional<VersionData> ReadVersionData(std::string_view body) {
    const auto data = Util::FromJson<VersionData>(body);
    return data ? data : GuessVersion(body);
}

void GameManager::OnCreate() {
    Stage::Current().platform().KeepScreenAwake(true);
}

Routine GameManager::Check() {
    const std::string url =
        GameDefine::Instance().WebAddress(fmt::format("check_version?channel={}", kChannel));
    // Only an empty body leads to another attempt. A failed transfer or an unreadable body leaves
    // the loop at once for the question to the player.
    for (int attempt = 0; attempt < kMostEmptyAnswers; ++attempt) {
        const auto transfer = Util::Send(Util::WebRequestGet(url));
        while (!transfer->Done()) co_await NextFrame();

        const WebResponse& response = transfer->Response();
        if (!response.Ok()) break;
        if (response.body.empty()) continue;

        Log::Info("check version {}", response.body);
        const auto data = ReadVersionData(response.body);
        if (!data) break;
        CheckInfo(*data);
        co_return;
    }
    AskToRetry();
}

void GameManager::AskToRetry() {
    const auto onAnswer = [this](bool retry) { retry ? StartCheck() : Stage::Current().Quit(); };
    UIManager::Instance().ShowMessage("unable_connect_server", {this, onAnswer});
}

void GameManager::CheckInfo(const VersionData& data) {
    if (AdmitVersion(data.version, data.content)) LogInAutomatically();
}

void GameManager::LogInAutomatically() {
    const int type = GetLoginType();
    if (type >= 0) NetManager::Instance().BeginConnect();

    const bool social = type == int(cs_pt_login_type::facebook);
    // A negative type opens the panel with no connection begun. A stored Facebook login without a
    // current token opens it too, but with the connection already under way. Every other type from
    // 0 up logs in as a tourist.
    if (type < 0 || (social && !FaceBookSDK::Instance().CurrentToken())) {
        UIManager::Instance().OpenPanel(UIManager::UILogin);
    } else {
        NetLoginManager::Instance().Login(social ? cs_pt_login_type::facebook : cs_pt_login_type::tourist);
    }
}

int GameManager::GetLoginType() {
    if (GameDefine::Instance().IS_DEBUG) return -1;
    return Stage::Current().preferences().GetInt(NetLoginManager::kLoginTypeKey, -1);
}

}  // namespace cardhall
