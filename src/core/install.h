#pragma once

namespace cardhall {

class Node;

// Adds sound and the download caches, and has every text shaped for the Hindi font as it is shown.
void InstallCore(Node& managers);

}  // namespace cardhall
