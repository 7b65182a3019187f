#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "protocol/platform.h"

namespace cardhall {

// Where the log goes after an unhandled error: a bucket of an S3-compatible service.
struct StorageSettings {
    std::string endpoint;
    std::string bucket;
    std::string keyId;
    std::string secret;
    std::string region = "us-east-1";
    std::string bucketAccess = "private";
};

// The constants, settings and switches of a run. Start-up fills in the settings.
struct GameDefine {
    static GameDefine& Instance();

    static constexpr int GameVersion = 7;

    // The address of a path, such as "login", on the game server's web port.
    std::string WebAddress(std::string_view path) const;
    // The address of a path, such as "<user id>/picture", on the social network's graph service.
    std::string SocialGraphAddress(std::string_view path) const;

    std::string SERVER_ADDR = "127.0.0.1";
    uint16_t WEB_PORT = 20004;
    uint16_t GAME_PORT = 20000;
    float CONNECT_OVERTIME_TIME = 15;
    int RECONNECT_COUNT = 20;
    bool IS_DEBUG = false;

    // Empty: "social" on the game server's web port, where the stand-in answers.
    std::string socialGraphUrl;
    std::string socialAppId = "simulated";
    std::string socialPageUrl = "https://social.example/cardhall";
    // The sites, without a closing slash, that hold the page and the picture of the daily share.
    std::string shareLinkSite = "https://cardhall.example";
    std::string sharePictureSite = "https://pictures.cardhall.example";
    std::string adAppId = "simulated";
    std::string adUnitId = "simulated/rewarded";
    StorageSettings storage;

    // Set from a logout until the next login; nothing reconnects meanwhile.
    bool PLATFORM_LOGOUT = false;
    cs_pt_login_type LoginType = cs_pt_login_type::tourist;
    std::string Facebook_userID;
    std::string Facebook_tokern;
};

namespace Util {

bool IsFacebookLogin();
// The address of the logged-in user's large picture on the social network.
std::string FbIconUrl();

}  // namespace Util
}  // namespace cardhall
