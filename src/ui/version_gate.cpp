#include "ui/version_gate.h"

#include "core/game_define.h"
#include "core/host_calls.h"
#include "engine/stage.h"
#include "tables/local_text.h"
#include "ui/ui_manager.h"

namespace cardhall {
namespace {

constexpr int kMaintenance = 0;

void AnnounceMaintenance(const LanguageJson& content) {
    const std::string text = Util::GetContent(content);
    UIManager::Instance().ShowMessage(text.empty() ? LocalText("server_maintenance") : text,
                                      LocalText("common_ok"), [](bool) { Stage::Current().Quit(); });
}

void AskForUpdate() {
    UIManager::Instance().ShowMessage("need_update_client", [](bool ok) {
        if (!ok) return Stage::Current().Quit();
        // Asked again, so that whoever comes back from the store page still has a button to press.
        AskForUpdate();
        Util::RunAndroidMethod("OpenGooglePlay");
    });
}

}  // namespace

bool AdmitVersion(int version, const LanguageJson& maintenanceText) {
    if (version == kMaintenance) {
        AnnounceMaintenance(maintenanceText);
    } else if (version > GameDefine::GameVersion) {
        AskForUpdate();
    } else {
        return true;
    }
    return false;
}

}  // namespace cardhall
