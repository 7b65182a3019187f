#pragma once

namespace cardhall {

class Node;

void InstallPoker(Node& managers);

}  // namespace cardhall
