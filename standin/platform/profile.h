/*
 * Serves the requests about a player's own profile; the handlers can be private because the
 * constructor binds them to the server, which calls them from Dispatch.
 */
#pragma once

#include <string>

#include "protocol/platform.h"
#include "standin/service.h"

namespace cardhall::standin {

class Request;

// A player's name, avatar, gender and statistics.
class Profile : public Service {
public:
    explicit Profile(Server& server);

private:
    void ChangeIcon(Request& request, const cs_pt_change_icon& icon);
    void ChangeName(Request& request, const cs_com_string& name);
    void ChangeGender(Request& request, const cs_com_uint8& gender);
    void ChangeAll(Request& request, const cs_com_player_info& wanted);

    // Changes nothing, so that a caller can refuse a name before its first edit.
    cs_com_error_type JudgeName(const Account& player, const std::string& name) const;
    void SetIcon(cs_com_player_info& info, uint8_t icon, const std::string& picture) const;

    Server& _server;
};

}  // namespace cardhall::standin
