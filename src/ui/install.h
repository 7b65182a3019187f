#pragma once

namespace cardhall {

class Node;

// Puts the UI root with its overlays and the console on the stage, and plugs in the simulated social
// network and store. The tables must have been loaded.
void InstallUi(Node& managers);

}  // namespace cardhall
