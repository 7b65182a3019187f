/*
 * Calls the client's own singletons to raise tips, simulated platform sheets and the debug
 * console, with no login or lobby needed. What is raised gets its picture and is gone before the
 * next one comes up, so that they don't cover each other.
 */
#include "core/facebook_sdk.h"
#include "core/game_define.h"
#include "core/host_calls.h"
#include "core/localization.h"
#include "engine/sprite.h"
#include "lobby/google_ad_mob.h"
#include "tables/local_text.h"
#include "tools/drive/tour/chapters.h"
#include "ui/console_panel.h"
#include "ui/spinner_hold.h"
#include "ui/ui_manager.h"

namespace cardhall::tour {
namespace {

void Tips(Tour& tour) {
    UIManager& ui = UIManager::Instance();
    ui.ShowTip("google_mobild_ads_not_loaded");
    tour.Picture("UITipPanel");
    tour.Click("UITipPanel/OkBtn");

    // Passing a callback brings up the tip with a cancel button. The empty function ignores the
    // answer.
    ui.ShowTip("unable_connect_server", [](bool) {});
    tour.Picture("UITipPanel-question");
    tour.Click("UITipPanel/CancelBtn");

    ui.ShowRewardTip(FindSprite("kit/coins"), LocalText("item_gold_pouch_desc", "5,000"));
    tour.Picture("UITipByImage");
    tour.Click("UITipByImage/OkBtn");

    ui.ShowErrorTip(LocalText("google_mobild_ads_not_loaded"));
    tour.Step(0.8);
    tour.Picture("UIErrorTip");
    // This tip goes away by itself and is waited out, or it could still be seen in the next
    // picture.
    tour.UntilGone("UIErrorTip");

    // The spinner stays for as long as this object lives. It comes last because the end of the
    // function takes it down.
    const SpinnerHold wait;
    tour.Until("UIConnection/wait");
    tour.Picture("UIConnection");
}

void Sheets(Tour& tour) {
    // Pictures the sheet that is open and cancels it, so a sheet must have been raised before each
    // call.
    const auto look = [&tour](std::string_view what) {
        tour.Picture(fmt::format("SimulatedSheet-{}", what));
        tour.Click("SimulatedSheet/CancelBtn");
    };
    FaceBookSDK::Instance().LoginFaceBook({});
    look("login");
    FaceBookSDK::Instance().Share({.contentUri = GameDefine::Instance().shareLinkSite});
    look("share");
    Util::RunAndroidMethod("Buy", tour.server().Tables.OrderTable.begin()->product_id);
    look("purchase");

    GoogleAdMob::Instance().UserChoseToWatchAd();
    // The ad takes longer to come up than the other sheets.
    tour.Step(1.5);
    look("ad");
}

void Console(Tour& tour) {
    GameDefine::Instance().IS_DEBUG = true;
    // Folds the console, so that there is an Open button to click below.
    ConsolePanel::Instance().CloseConsole();
    // Samples of a request, its answer, an event, a push and a panel that failed to load, so that
    // the list has a row of each.
    for (const char* line : {"send to server :  main >>> : 0", "receive    main <<< : 0", "--> an event",
                             "<== a push", "加载界面失败!:UINowhere"}) {
        Log::Info("{}", line);
    }
    tour.Click("ConsolePanel/Open");
    tour.Picture("ConsolePanel");
    tour.Click("ConsolePanel/Console/Label");
    tour.Picture("ConsolePanel-detail");
}

}  // namespace

// What the whole client shares, shown over the boot screen.
void Dialogs(Tour& tour) {
    // No language button is clicked in this chapter, and the driver isn't told the language, so it
    // is set by hand before the first tip opens.
    Localization::Instance().SetFont(LanguageEnum(tour.Language));
    UIManager::Instance().ChangeFont();
    tour.Step(0.1);
    Tips(tour);
    Sheets(tour);
    Console(tour);
}

}  // namespace cardhall::tour
