#include "standin/games/robots.h"

#include "standin/server.h"

namespace cardhall::standin {
namespace {

// Men and women by turns, like the portraits.
constexpr const char* kNames[] = {
    "Ravi",     "Meera",  "अर्जुन",   "Kamla", "Vikram", "प्रिया",  "Imran",   "Anjali", "राहुल",   "Fatima",
    "Gurpreet", "लक्ष्मी",  "Sanjay", "Neha",  "कृष्णा",   "Simran", "Karthik", "पूजा",    "Joseph", "Divya",
    "सुरेश",      "Kavita", "Aditya", "श्रेया",  "Farhan", "Ishita", "मनोज",    "Rekha",  "Rohan",  "सुनीता",
};
constexpr int kPortraitPairs = 6;
constexpr int kHighestLevel = 18;

}  // namespace

std::unique_ptr<Account> NewRobot(Server& server, uint64_t gold) {
    auto robot = std::make_unique<Account>(server, server.NewPlayerId());
    // By id, so that robots who arrive about the same time never share a name or a face.
    const bool isWoman = robot->Id() % 2 == 1;
    cs_com_player_info& info = robot->State.player_info;
    info.name = kNames[robot->Id() % std::size(kNames)];
    info.icon = static_cast<uint8_t>(robot->Id() % (2 * kPortraitPairs) + 1);
    info.gender_type = ToByte(isWoman ? cs_com_gender_type::gril : cs_com_gender_type::boy);
    info.level = static_cast<uint16_t>(server.Dice.Between(1, kHighestLevel));
    robot->SetGold(gold);
    return robot;
}

}  // namespace cardhall::standin
