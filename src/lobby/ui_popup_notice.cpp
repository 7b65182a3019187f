/*
 * Shows popup notices one at a time and follows the link of a picture. ShowNotice asks
 * PopupManager for a notice, PlayShow fills in the text or picture and unfolds the body, and the
 * close button folds it and asks again. When there is no further notice, the panel closes and
 * hands over to the next popup. Jump is the other way out: it folds the body, closes the panel and
 * opens the linked one instead.
 */
#include "lobby/ui_popup_notice.h"

#include "core/localization.h"
#include "core/server_text.h"
#include "core/web_raw_image_manager.h"
#include "lobby/popup_manager.h"
#include "ui/event_listener.h"
#include "ui/shop_links.h"
#include "ui/ui_manager.h"

namespace cardhall {
namespace {

// The panels that a notice may name. The others need something that only their own way in provides, such as
// a seat, and would leave the player with no way back.
constexpr std::string_view kRecharge = "UIRecharge";
// Opening one of these closes the lobby first. Those in kOverLobby leave it open beneath them.
constexpr std::string_view kInPlaceOfLobby[] = {
    kRecharge,         UIManager::UIShop,       UIManager::UIMain,           UIManager::UIActivity,
    UIManager::UIBag,  UIManager::UIMail,       UIManager::UITask,           UIManager::UIShare,
    UIManager::UIHelp, UIManager::UIPlayerInfo, UIManager::UIInitPlayerInfo, UIManager::UIWithdraw,
};
constexpr std::string_view kOverLobby[] = {UIManager::UISignin, UIManager::UISetting, UIManager::UISafe,
                                           UIManager::UIFriendPanel};

bool Lists(std::span<const std::string_view> panels, std::string_view name) {
    return std::ranges::find(panels, name) != panels.end();
}

// Puts the language's mark in place of every underscore. "banner_.png" becomes "banner_en.png" in
// English and "banner_ind.png" in India1, while any other language drops the underscore and gives
// "banner.png".
std::string PictureAddress(std::string_view url) {
    const LanguageEnum language = Localization::Instance().Language();
    std::string_view mark;
    if (language == LanguageEnum::English) mark = "_en";
    if (language == LanguageEnum::India1) mark = "_ind";

    std::string address;
    for (const char& letter : url) address += letter == '_' ? mark : std::string_view(&letter, 1);
    return address;
}

}  // namespace

void UIPopupNotice::OnCreate() {
    // The next notice is filled in only after the fold, so its content does not change before the
    // player's eyes.
    OnClick(CloseBtn, this, [this] { PlayHide([this] { ShowNotice(); }); });
    ShowNotice();
}

void UIPopupNotice::ShowNotice() {
    PopupManager& popups = PopupManager::Instance();
    if (const cs_com_popup_notice* notice = popups.GetPopup()) return PlayShow(*notice);
    UIManager::Instance().ClosePanel(UIManager::UIPopupNotice);
    popups.OpenNext(UIManager::UIPopupNotice);
}

void UIPopupNotice::PlayShow(const cs_com_popup_notice& notice) {
    TextTip->SetActive(notice.url.empty());
    ImageTip->SetActive(!notice.url.empty());
    if (notice.url.empty()) {
        Title->SetText(Util::FormatLanguage(notice.title));
        Content->SetText(Util::FormatLanguage(notice.content));
    } else {
        // The picture of the notice before must not stand for this one's link.
        Image->SetTexture(nullptr);
        WebRawImageManager::Instance().AddImage(Image, PictureAddress(notice.url), false);
        // The target is copied, since the click comes long after this call and its notice
        // reference have ended.
        OnSilentClick(Image, this, [this, target = notice.open_interface] { Jump(target); });
    }
    Body->SetScale({1, 0});
    _fold = Timeline(this).Then(Scale(Body, 1, 0.2f)).Play();
}

void UIPopupNotice::PlayHide(std::function<void()> then) {
    _fold = Timeline(this).Then(Scale(Body, {1, 0}, 0.2f)).Call(std::move(then)).Play();
}

void UIPopupNotice::Jump(const std::string& target) {
    // A name in neither list does nothing, and the notice stays open.
    const bool replacesLobby = Lists(kInPlaceOfLobby, target);
    if (!replacesLobby && !Lists(kOverLobby, target)) return;

    // Runs after the fold. It captures copies and not this, because it closes the very panel that
    // started it.
    PlayHide([target, replacesLobby] {
        UIManager& ui = UIManager::Instance();
        if (replacesLobby) ui.ClosePanel(UIManager::UIMain);
        ui.ClosePanel(UIManager::UIPopupNotice);
        // The two shop names need a tab, so they go through OpenShop: UIRecharge to order, UIShop
        // to coin. The others open by name.
        if (target == kRecharge) return OpenShop(E_g_shop_type::order);
        if (target == UIManager::UIShop) return OpenShop(E_g_shop_type::coin);
        ui.OpenPanel(target);
    });
}

}  // namespace cardhall
