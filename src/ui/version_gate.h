#pragma once

#include "core/server_text.h"

namespace cardhall {

// Whether this client may go on with a server that reports that version. If not, the player is told
// why: maintenance (version 0, with the server's text), or an update to fetch.
bool AdmitVersion(int version, const LanguageJson& maintenanceText);

}  // namespace cardhall
