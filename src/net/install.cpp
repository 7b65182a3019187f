/*
 * Puts both singleton components on one node, the connection before the login.
 */
#include "net/install.h"

#include "net/net_login_manager.h"
#include "net/net_manager.h"

namespace cardhall {

void InstallNet(Node& managers) {
    managers.Add<NetManager>();
    managers.Add<NetLoginManager>();
}

}  // namespace cardhall
