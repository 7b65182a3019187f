#include "standin/platform/notices.h"
#include "tools/drive/steps.h"
#include "tools/drive/tour/chapters.h"
#include "ui/ui_manager.h"

namespace cardhall::tour {
namespace {

// Long enough for the marquee's text to reach the middle of its strip.
constexpr double kMarqueeUnderWay = 6;

// A player with a past, so that the profile has something to show.
void PlayAFewRounds(standin::Account& player) {
    using enum E_g_game_type;
    // One entry has to spell out std::pair, as the braced ones give the compiler nothing to deduce
    // the list's type from.
    for (const auto& [game, rounds] : {std::pair(teen_patti, 12), {rummy, 7}, {andar_bahar, 5}, {poker, 3}}) {
        // The flag is false for rounds 1, 4, 7 and so on. Of the 7 rounds of rummy, 5 pass true
        // and 2 pass false, which gives a mixed record.
        for (int round = 0; round < rounds; ++round) player.RecordRound(game, round % 3 != 1, 48600, 20);
    }
}

void Visit(Tour& tour, std::string_view button, std::string_view picture) {
    tour.ClickWhenReady(button);
    tour.Step(0.4);
    tour.Picture(picture);
}

}  // namespace

void Lobby(Tour& tour) {
    // Stops short of the lobby, so that the notice below is in place before the guest logs in.
    steps::ReachLogin(tour, LanguageEnum{tour.Language});
    tour.Step(0.3);
    tour.Picture("UILogin");

    const std::string picture = GameDefine::Instance().SocialGraphAddress("1/picture");
    tour.server().Get<standin::Notices>().Popups.push_back({.id = 2, .url = picture});
    tour.Click("UILogin/TouristBtn");
    tour.Until("UIPopupNotice");
    tour.Step(0.3);
    tour.Picture("UIPopupNotice");
    // Closing the first notice brings up the next, which is the one with the picture added above.
    tour.Click("UIPopupNotice/CloseBtn");
    tour.Step(0.6);
    tour.Picture("UIPopupNotice-picture");
    steps::DismissNotices(tour);

    tour.Step(kMarqueeUnderWay);
    tour.Picture("UIMain");
    Visit(tour, "RummyToggle", "UIMain-rummy");
    Visit(tour, "PokerToggle", "UIMain-poker");
    Visit(tour, "AbToggle", "UIMain-andar-bahar");
    Visit(tour, "moreGameBtn", "UIMain-wheel");

    Visit(tour, "SetBtn", "UISetting");
    Visit(tour, "UISetting/LanguageBtn", "UISetting-language");
    tour.Click("UISetting/CloseBtn");

    Visit(tour, "HelpBtn", "UIHelp");
    Visit(tour, "rummyToggle", "UIHelp-rummy");
    Visit(tour, "pokerToggle", "UIHelp-poker");
    Visit(tour, "abToggle", "UIHelp-andar-bahar");
    Visit(tour, "dwcpToggle", "UIHelp-wheel");
    Visit(tour, "jeckPotToggle", "UIHelp-jackpot");
}

void Profile(Tour& tour) {
    steps::ReachLobby(tour, LanguageEnum{tour.Language});
    PlayAFewRounds(tour.server().Player());
    tour.Step(0.3);

    Visit(tour, "UIMain/PlayerInfo", "UIPlayerInfo");
    Visit(tour, "Left/Icon", "UIPlayerInfo-icon");
    tour.Click("IconPanel/CloseBtn");
    tour.Click("ChangeNameBtn");
    // Typed only for the picture: the panel is cancelled afterwards, so the name isn't changed.
    tour.Type("NamePanel/InputField", tour.Language == 1 ? "Priya Sharma" : "प्रिया शर्मा");
    Visit(tour, "NamePanel/Gril", "UIPlayerInfo-name");
    tour.Click("NamePanel/CancelBtn");
    Visit(tour, "LookLevelBtn", "UIPlayerInfo-levels");

    // None of the clicks in this chapter leads to this panel, so it is opened directly. The
    // constant is the panel's name and serves as the picture's name too.
    UIManager::Instance().OpenPanel(UIManager::UIInitPlayerInfo);
    tour.Step(0.3);
    tour.Picture(UIManager::UIInitPlayerInfo);
}

}  // namespace cardhall::tour
