/*
 * Makes the component classes known by name, then builds the console and the UI root on the canvas
 * and hangs the simulated services under the managers node. Registration has to come first, so
 * that the names are known when the layouts are built.
 */
#include "ui/install.h"

#include "core/facebook_sdk.h"
#include "core/scene_util.h"
#include "engine/layout.h"
#include "engine/stage.h"
#include "ui/chat_vertical_layout_group.h"
#include "ui/connection.h"
#include "ui/console_panel.h"
#include "ui/dialogs.h"
#include "ui/dynamic_grid.h"
#include "ui/error_tip.h"
#include "ui/rotation.h"
#include "ui/share_item_num.h"
#include "ui/simulated/social.h"
#include "ui/simulated/store.h"
#include "ui/sprite_animation.h"
#include "ui/text_font.h"
#include "ui/ui_manager.h"

namespace cardhall {
namespace {

void RegisterScripts() {
    Scripts::Register<ChatVerticalLayoutGroup>("ChatVerticalLayoutGroup");
    Scripts::Register<ConsolePanel>("ConsolePanel");
    // Rota_Z and RotaZ turn opposite ways, so these two names must not be swapped.
    Scripts::Register<Rota_Z>("Rota_Z");
    Scripts::Register<RotaZ>("RotaZ");
    Scripts::Register<ShareItemNum>("ShareItemNum");
    Scripts::Register<SimulatedSheet>("SimulatedSheet");
    Scripts::Register<SpriteAnimation>("SpriteAnimation");
    Scripts::Register<TextFont>("TextFont");
    Scripts::Register<UIConnection>("UIConnection");
    Scripts::Register<UIDynamicGrid>("UIDynamicGrid");
    Scripts::Register<UIErrorTip>("UIErrorTip");
    Scripts::Register<UIManager>("UIManager");
    Scripts::Register<UIMessage>("UIMessage");
    Scripts::Register<UITipByImage>("UITipByImage");
    Scripts::Register<UITipPanel>("UITipPanel");
}

}  // namespace

void InstallUi(Node& managers) {
    RegisterScripts();
    Node& canvas = Stage::Current().Root();
    // The console listens first and is drawn last.
    const Ref<Node> console = canvas.Adopt(Util::BuildLayout("ConsolePanel"));
    // Built after the console, so that what is logged meanwhile can be heard. Being adopted later
    // would also put it in front, which the next line undoes.
    canvas.Adopt(Util::BuildLayout("UIRoot"));
    console->BringToFront();

    Node& sdk = managers.AddChild("SDK");
    // The social network is handed over by unique_ptr, so it belongs to FaceBookSDK; the store is
    // a component of its own.
    sdk.Add<FaceBookSDK>(std::make_unique<SimulatedSocial>());
    sdk.Add<SimulatedStore>();
}

}  // namespace cardhall
