// The one test in which the client meets the real cardhall-server, over real sockets and in real time.

#include "core/web_requests.h"
#include "net/login_records.h"
#include "net/net_login_manager.h"
#include "tests/support/lobby_journey.h"
#include "tools/drive/server_process.h"

namespace cardhall {
namespace {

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
    ServerProcess server;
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
    EXPECT_TRUE(server.Stop());
}

}  // namespace
}  // namespace cardhall
