/*
 * Runs the settings panel: three sound switches, the language, the social page and the logout.
 * Each switch is set from its stored volume and then writes changes straight back to SoundManager.
 * The language rows exist only while the list is open, so their presence is what tells
 * ShowLanguages whether to open or fold. A chosen language is stored first and then announced, so
 * that other panels can redraw their texts.
 */
#include "lobby/ui_setting.h"

#include "core/event_manager.h"
#include "core/game_define.h"
#include "core/scene_util.h"
#include "core/sound_manager.h"
#include "engine/stage.h"
#include "net/local_player.h"
#include "net/net_login_manager.h"
#include "net/net_manager.h"
#include "tables/local_text.h"
#include "ui/event_listener.h"
#include "ui/ui_manager.h"

namespace cardhall {
namespace {

constexpr LanguageEnum kOffered[] = {LanguageEnum::English, LanguageEnum::India1};

// The enum's value is the index, so the keys have to stay in the enum's order. A value past the
// end gives an empty text.
std::string GetLanguage(LanguageEnum language) {
    constexpr const char* kKeys[] = {"language_chinese", "language_english", "language_india1",
                                     "language_india2",  "language_india3",  "language_india4",
                                     "language_korea"};
    const auto index = static_cast<size_t>(language);
    return index < std::size(kKeys) ? LocalText(kKeys[index]) : "";
}

void Logout() {
    UIManager& ui = UIManager::Instance();
    // Set before Disconnect, so that it is already true when the connection drops.
    GameDefine::Instance().PLATFORM_LOGOUT = true;
    ui.ShowBootStartp();
    NetLoginManager::Instance().ClearloginData();
    NetManager::Instance().Disconnect();
    // Has to come before the login panel opens, or that would be closed as well.
    ui.CloseAll();
    ui.OpenPanel(UIManager::UILogin);
}

}  // namespace

void UISetting::OnCreate() {
    SoundManager& sound = SoundManager::Instance();
    InitSwitch("backMusic", sound.GetMusicVolume(), [&sound](int volume) { sound.SetMusicVolume(volume); });
    InitSwitch("gameMusic", sound.GetSoundVolume(), [&sound](int volume) { sound.SetSoundVolume(volume); });
    InitSwitch("gameSound", sound.GetGameVolume(), [&sound](int volume) { sound.SetGameVolume(volume); });
    InitText();

    OnClick(Bind("CloseBtn"), [] { UIManager::Instance().ClosePanel(UIManager::UISetting); });
    OnClick(Bind("RelationFaceBtn"),
            [] { Stage::Current().platform().OpenUrl(GameDefine::Instance().socialPageUrl); });
    OnClick(Bind("LanguageBtn"), this, &UISetting::ShowLanguages);
    OnClick(Bind("LogoutBtn"), Logout);
    // Logging out is offered in the lobby only, not at a table.
    LogoutObj->SetActive(Me().GameType == kInLobby);
}

// The name is the common start of two toggles: "backMusic" finds backMusicOpen and backMusicClose.
// Any volume other than 1 starts as closed. The toggle is set before the handler is connected, so
// that showing the stored state does not write it back.
void UISetting::InitSwitch(const std::string& name, int volume, std::function<void(int)> setVolume) {
    Toggle& open = node().Require<Toggle>(name + "Open");
    Toggle& close = node().Require<Toggle>(name + "Close");
    (volume == 1 ? open : close).SetOn(true);
    // Exactly one of the pair is on, so one of them tells it all.
    open.Changed.Connect(this, [setVolume](bool on) { setVolume(on ? 1 : 0); });
}

void UISetting::InitText() {
    LanugaeBtnText->SetText(GetLanguage(Localization::Instance().Language()));
}

void UISetting::ShowLanguages() {
    if (Parent->ChildCount() > 0) return FoldLanguages(false);

    for (const LanguageEnum language : kOffered) {
        // The current language is left out: in English, the list holds India1 alone.
        if (language == Localization::Instance().Language()) continue;
        const Ref<Node> row = Util::AddShownChild(Parent, Item);
        row->SetName(std::to_string(static_cast<int>(language)));
        row->Require<Text>("Label").SetText(GetLanguage(language));
        OnClick(row, this, [this, language] { ChooseLanguage(language); });
    }
    FoldLanguages(true);
}

void UISetting::FoldLanguages(bool open) {
    // Cleared at the start of the fold, not after it, because ShowLanguages takes any remaining
    // child as an open list.
    if (!open) Util::ClearChilds(Parent);
    _languageAnim = Timeline(this)
                        .Then(Scale(Parent, {1, open ? 1 : 0}, 0.2f))
                        .With(RotateLocal(sanImage, {0, 0, open ? 180 : 0}, 0.2f))
                        .Play();
}

void UISetting::ChooseLanguage(LanguageEnum language) {
    FoldLanguages(false);
    // Comes before the three calls below, since the button's text and the ChangeFont listeners
    // look up their words in the current language.
    Localization::Instance().SetLanguage(language);
    InitText();
    UIManager::Instance().ChangeFont();
    EventManager::Notify(SCEvent::ChangeFont);
}

}  // namespace cardhall
