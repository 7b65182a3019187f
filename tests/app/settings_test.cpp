#include "app/settings.h"

#include <gmock/gmock.h>

#include "engine/platform/files.h"
#include "tests/support/temp_dir.h"

namespace cardhall {
namespace {

class SettingsTest : public testing::Test {
protected:
    std::optional<int> Parse(std::vector<const char*> arguments) {
        arguments.insert(arguments.begin(), "cardhall");
        return ParseSettings(settings, static_cast<int>(arguments.size()), arguments.data());
    }

    TempDir folder;
    const std::string file = folder.Path() / "hall.conf";
    Settings settings;
};

TEST_F(SettingsTest, TheCommandLineHoldsOverTheFileAndTheEnvironmentFillsIn) {
    ReplaceFile(file,
                "server = 10.0.0.7\ngame-port = 1\ndebug = true\nsize = 1600x720\nstorage-secret = hush\n");
    setenv("CARDHALL_STORAGE_BUCKET", "logs", 1);
    EXPECT_EQ(Parse({"--config", file.c_str(), "--game-port", "2"}), std::nullopt);
    unsetenv("CARDHALL_STORAGE_BUCKET");

    EXPECT_TRUE(settings.serverGiven);
    EXPECT_EQ(settings.game.WebAddress(""), "http://10.0.0.7:20004/");
    EXPECT_EQ(settings.game.GAME_PORT, 2);
    EXPECT_TRUE(settings.game.IS_DEBUG);
    EXPECT_EQ(settings.width, 1600);
    EXPECT_EQ(settings.game.storage.secret + settings.game.storage.bucket, "hushlogs");
}

TEST_F(SettingsTest, EachMistakeGetsOneLineThatNamesItAndANonZeroExit) {
    ReplaceFile(file, "colour = blue\n");
    const std::pair<std::vector<const char*>, const char*> mistakes[] = {
        {{"--fly"}, "--fly"},
        {{"--game-port", "70000"}, "--game-port"},
        {{"--size", "1280"}, "--size"},
        {{"--size", "1280x0"}, "--size"},
        {{"--social-page-url", "file:///etc"}, "--social-page-url"},
        {{"--storage-secret=hush"}, "--storage-secret"},
        {{"--config", "/no/such/file"}, "/no/such/file"},
        {{"--config", file.c_str()}, "colour"},
    };
    for (const auto& [arguments, culprit] : mistakes) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(Parse(arguments), 2) << culprit;
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_THAT(said, testing::HasSubstr(culprit));
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    }
}

}  // namespace
}  // namespace cardhall
