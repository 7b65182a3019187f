#pragma once

#include <optional>

#include "core/server_text.h"
#include "engine/component.h"
#include "engine/routine.h"
#include "engine/services.h"

namespace cardhall {

// The server's answer to the version check.
struct VersionData {
    int version = 0;
    // What to tell the player during maintenance.
    LanguageJson content;
};

// Reads that answer. From a text that is no proper record it takes the number after the first colon,
// provided that the text speaks of a version and the number is 1 or more.
std::optional<VersionData> ReadVersionData(std::string_view body);

// Takes a run from the boot screen through the version check to the login.
class GameManager : public Component, public Singleton<GameManager> {
public:
    void StartCheck() { _check = Start(this, Check()); }
    void CheckInfo(const VersionData& data);

    // The stored cs_pt_login_type of the last login; -1 when there is none, and always when debugging.
    static int GetLoginType();

private:
    void OnCreate() override;

    Routine Check();
    void AskToRetry();
    static void LogInAutomatically();

    Task _check;
};

}  // namespace cardhall
