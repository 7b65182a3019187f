#pragma once

namespace cardhall {

class Node;

// Adds the platform manager, and registers the scripts of the login screen, the lobby and the profile.
void InstallLobby(Node& managers);

}  // namespace cardhall
