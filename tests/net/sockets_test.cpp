// The one test in which the client meets the real cardhall-server, over real sockets and in real time.

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include "core/web_requests.h"
#include "engine/assets.h"
#include "net/login_records.h"
#include "net/net_login_manager.h"
#include "tests/support/lobby_journey.h"

namespace cardhall {
namespace {

// The server program on two free ports, for as long as this lives.
class ServerProcess {
public:
    ServerProcess() {
        const auto program = AssetRoot().parent_path() / "bin/cardhall-server";
        // The shell says its own process id, which the program then takes over.
        _output = popen(
            fmt::format("echo $$; exec '{}' --game-port 0 --web-port 0", program.string()).c_str(), "r");
        const int read = std::fscanf(_output, "%d listening on 127.0.0.1, game port %hu, web port %hu", &_id,
                                     &settings.game.GAME_PORT, &settings.game.WEB_PORT);
        if (read != 3) throw std::runtime_error("the server did not start");
        settings.serverGiven = true;
    }

    ~ServerProcess() {
        kill(_id, SIGTERM);
        EXPECT_EQ(pclose(_output), 0);
    }

    Settings settings;

private:
    FILE* _output;
    pid_t _id = 0;
};

// The server drops a player's connection when the same account logs in on another.
std::unique_ptr<Socket> LogInElsewhere(Driver& driver) {
    Platform& platform = driver.stage().platform();
    const GameDefine& game = GameDefine::Instance();
    const std::string record = ToJson(LoginData{.device_id = platform.DeviceId()});
    const WebResponse answer = platform.FetchAndWait(Util::WebRequestPost(game.WebAddress("login"), record));

    auto socket = platform.Connect(game.SERVER_ADDR, game.GAME_PORT);
    driver.Until("a second connection", [&] { return socket->Status() == Socket::State::Open; });
    const cs_pt_login login{.session = ReadFirstLoginResult(answer.body).session};
    socket->Send(BuildFrame(cs_pt_request_type::login, Encode(login)));
    return socket;
}

TEST(OverSockets, ThePlayerLogsInAndComesBackAfterADroppedConnection) {
    const ServerProcess server;
    Driver driver(server.settings);
    steps::ReachLobby(driver);
    const std::string name = driver.TextOf("UIMain/UserName");
    EXPECT_EQ(driver.TextOf("UIMain/Money"), "20,000");
    driver.Click("UIMain/HelpBtn");

    const auto rival = LogInElsewhere(driver);
    driver.Until("UIMain");
    EXPECT_TRUE(NetLoginManager::Instance().LoginSuccess());
    EXPECT_EQ(driver.TextOf("UIMain/UserName"), name);
    EXPECT_FALSE(driver.Sees("UIConnection"));
    EXPECT_THAT(driver.TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace cardhall
