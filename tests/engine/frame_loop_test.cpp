#include <gtest/gtest.h>

#include "engine/platform/system_platform.h"
#include "engine/platform/window.h"
#include "engine/stage.h"
#include "tests/support/temp_dir.h"

namespace cardhall {
namespace {

// Where the network keeps the platform's rest short, the window still paces its frames: they may come between
// two ticks, but a few milliseconds apart at the least.
class RestlessPlatform final : public Platform {
public:
    double Now() override { return _real.Now(); }
    double WallClock() override { return _real.WallClock(); }
    uint32_t RandomSeed() override { return 1; }
    void Poll() override {}
    bool Rest(double) override { return true; }

    std::unique_ptr<Socket> Connect(const std::string&, uint16_t) override {
        return std::make_unique<RefusedSocket>();
    }
    std::unique_ptr<WebTransfer> Fetch(WebRequest request) override {
        return _real.Fetch(std::move(request));
    }
    WebResponse FetchAndWait(WebRequest request) override { return _real.FetchAndWait(std::move(request)); }
    std::unique_ptr<AudioSource> NewAudioSource() override { return _real.NewAudioSource(); }
    bool OpenUrl(const std::string&) override { return false; }
    void KeepScreenAwake(bool) override {}
    const std::filesystem::path& DataDir() override { return _real.DataDir(); }
    std::string DeviceId() override { return "0"; }
    std::string DeviceModel() override { return "test"; }
    std::string PlatformName() override { return "test"; }

private:
    TempDir _folder;
    SystemPlatform _real{_folder.Path(), false};
};

TEST(FrameLoop, ANetworkThatKeepsWakingTheRestLeavesFramesAFewMillisecondsApart) {
    // Never closed: closing unloads the renderer's libraries, and what they hold would then count as leaked.
    static Window& window = *new Window("", {320, 180}, Window::Kind::OffScreen);
    RestlessPlatform platform;
    Stage stage(platform);
    const double seconds = 0.5, began = platform.Now();
    window.Show(stage, [&] { return platform.Now() - began >= seconds; });
    EXPECT_LE(stage.FrameNumber(), seconds / 0.004 + 2);
    EXPECT_GE(stage.FrameNumber(), seconds / Stage::kFrameSeconds);
}

}  // namespace
}  // namespace cardhall
