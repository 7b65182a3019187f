/*
 * Declares the client's options with CLI11 and reads them from the command line, a settings file
 * and, for the storage, the environment. The options are bound to the fields of Settings, so a
 * field whose option is not given keeps the value it had. The Add functions only declare; values
 * arrive when ParseSettings calls parse. Bad input ends as one printed line and an exit code, not
 * as an exception to the caller.
 */
#include "app/settings.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>

#include "engine/platform/web.h"

namespace cardhall {
namespace {

constexpr int kBadUsage = 2;
constexpr int kSmallestSide = 180;
constexpr int kLargestSide = 8192;
constexpr const char* kSecretOption = "--storage-secret";

void ReadSize(Settings& settings, const std::string& text) {
    const auto fits = [](int side) { return side >= kSmallestSide && side <= kLargestSide; };
    char rest = 0;
    // The last conversion is there to fail: `1280x720` gives 2 matches, while `1280x720p` gives 3
    // and is refused. Five digits at most keep each number well within an int, and a sixth digit
    // breaks the match, as in `100000x720`.
    const bool read = std::sscanf(text.c_str(), "%5dx%5d%c", &settings.width, &settings.height, &rest) == 2;
    if (!read || !fits(settings.width) || !fits(settings.height)) {
        throw CLI::ValidationError(
            "--size", fmt::format("expected WIDTHxHEIGHT, each from {} to {}", kSmallestSide, kLargestSide));
    }
}

CLI::Option* AddAddress(CLI::App& options, const char* name, std::string& address, const char* help) {
    // CLI11 takes an empty string from a check as approval and any other text as the error
    // message.
    const auto check = [](const std::string& text) {
        return std::string(IsWebAddress(text) ? "" : "expected an http or https address");
    };
    return options.add_option(name, address, help)->check(check)->type_name("URL");
}

void AddClientOptions(CLI::App& options, Settings& settings) {
    // Port 0 is outside the range and so is refused, as is anything above 65535.
    const CLI::Range ports(1, 65535);
    GameDefine& game = settings.game;
    options.add_option("--server", game.SERVER_ADDR, "IP address of the game server")->type_name("ADDR");
    options.add_option("--game-port", game.GAME_PORT, "The server's TCP port")->check(ports);
    options.add_option("--web-port", game.WEB_PORT, "The server's HTTP port")->check(ports);
    options
        .add_option("--connect-timeout", game.CONNECT_OVERTIME_TIME, "Time limit of one attempt to connect")
        ->check(CLI::PositiveNumber);
    options.add_option("--reconnect-count", game.RECONNECT_COUNT, "Attempts before the player is asked")
        ->check(CLI::NonNegativeNumber);
    options
        .add_option("--data-dir", settings.dataDir, "Folder for preferences, log and cache (XDG data folder)")
        ->type_name("DIR")
        ->default_str("");
    // This option is bound to a function and not to a field, so there is no value from which CLI11
    // could capture a default. The text for the help is therefore built from the current size,
    // 1280x720 unless the caller changed it.
    options
        .add_option_function<std::string>(
            "--size", [&settings](const std::string& text) { ReadSize(settings, text); },
            "Size of the window")
        ->type_name("WxH")
        ->default_str(fmt::format("{}x{}", settings.width, settings.height));
    options.add_flag("--debug", game.IS_DEBUG, "Show the console, the test login and the robot buttons");
}

void AddServiceOptions(CLI::App& options, GameDefine& game) {
    // Option defaults are copied into each option as it is added, so this group holds for all that
    // follow until AddStorageOptions names another. Moving an option between these functions, or
    // calling them in another order, changes its heading in the help.
    options.option_defaults()->group("Social network and ads");
    AddAddress(options, "--social-graph-url", game.socialGraphUrl, "Service for profile names and pictures");
    AddAddress(options, "--social-page-url", game.socialPageUrl, "Our page on the social network");
    options.add_option("--social-app-id", game.socialAppId, "Our id with the social network");
    AddAddress(options, "--share-link-site", game.shareLinkSite, "Site of the page that players share");
    AddAddress(options, "--share-picture-site", game.sharePictureSite, "Site of the picture that they share");
    options.add_option("--ad-app-id", game.adAppId, "Our id with the ad service");
    options.add_option("--ad-unit-id", game.adUnitId, "Id of the rewarded video");
}

void AddStorageOptions(CLI::App& options, StorageSettings& storage) {
    options.option_defaults()->group("Log upload (S3-compatible storage)");
    AddAddress(options, "--storage-endpoint", storage.endpoint, "The service; with none, no log is uploaded")
        ->envname("CARDHALL_STORAGE_ENDPOINT");
    options.add_option("--storage-bucket", storage.bucket, "Bucket for the logs")
        ->envname("CARDHALL_STORAGE_BUCKET");
    options.add_option("--storage-key-id", storage.keyId, "Access key id")
        ->envname("CARDHALL_STORAGE_KEY_ID");
    // It has to be declared like the others, or the settings file could not name it.
    // RefuseSecretArgument is what keeps it off the command line.
    options.add_option(kSecretOption, storage.secret, "Access key secret; settings file or environment only")
        ->envname("CARDHALL_STORAGE_SECRET");
    options.add_option("--storage-region", storage.region, "Region to sign for")
        ->envname("CARDHALL_STORAGE_REGION");
    options.add_option("--storage-access", storage.bucketAccess, "Access that maintenance gives the bucket")
        ->check(CLI::IsMember({"private", "public-read", "public-read-write", "authenticated-read"}));
}

void RefuseSecretArgument(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        // Comparing only the start catches both `--storage-secret x` and `--storage-secret=x`.
        // Index 0 is skipped because it holds the program's name.
        if (std::string_view(argv[i]).starts_with(kSecretOption)) {
            throw CLI::ValidationError(
                kSecretOption, "other users can see a command line; use the settings file or environment");
        }
    }
}

}  // namespace

std::filesystem::path DefaultDataDir() {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::filesystem::path(value ? value : "");
    };
    const auto dataHome = variable("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME counts as unset, as the XDG rules ask. With `/data` the result is
    // `/data/cardhall`; with nothing set there and a HOME of `/home/player` it is
    // `/home/player/.local/share/cardhall`.
    return (dataHome.is_absolute() ? dataHome : variable("HOME") / ".local" / "share") / "cardhall";
}

std::optional<int> ParseSettings(Settings& settings, int argc, const char* const* argv) {
    CLI::App options("The card hall: Teen Patti, Rummy, Poker, Andar Bahar and the animal wheel.",
                     "cardhall");
    return ParseSettings(settings, options, argc, argv);
}

// The options keep references into `settings`, so it must live for as long as `options` may still
// parse.
std::optional<int> ParseSettings(Settings& settings, CLI::App& options, int argc, const char* const* argv) {
    options.set_config("--config", "", "Settings file: one `option = value` a line, without the dashes")
        ->type_name("FILE");
    // An unknown key in the settings file is an error, so a misspelt option is noticed and not
    // silently dropped.
    options.allow_config_extras(CLI::config_extras_mode::error);
    // This must come before the first option is added, since options declared earlier would not
    // take it over. It makes the help show the present value of each bound field as its default.
    options.option_defaults()->always_capture_default();
    AddClientOptions(options, settings);
    AddServiceOptions(options, settings.game);
    AddStorageOptions(options, settings.game.storage);

    try {
        // Inside the try block, so that the refusal is printed like any other bad option, and
        // before parse, so that the secret is never read from there.
        RefuseSecretArgument(argc, argv);
        options.parse(argc, argv);
    } catch (const CLI::Success& help) {
        // CLI::Success derives from CLI::ParseError, so this handler has to stand first, or asking
        // for help would count as bad usage. The call to exit prints the help and gives the code.
        return options.exit(help);
    } catch (const CLI::ParseError& failure) {
        fmt::print(stderr, "{}: {}\n", options.get_name(), failure.what());
        return kBadUsage;
    }
    // Options read from the settings file are counted too, so a server named there is also a given
    // one. Naming the default address explicitly counts as well.
    settings.serverGiven = options.count("--server") > 0;
    return std::nullopt;
}

}  // namespace cardhall
