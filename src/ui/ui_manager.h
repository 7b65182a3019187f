#pragma once

#include "core/callback.h"
#include "engine/component.h"
#include "engine/services.h"
#include "ui/panel_names.h"

namespace cardhall {

class Blueprint;
class UIErrorTip;
class UIMessage;
class UITipByImage;
class UITipPanel;
struct Sprite;

// Opens and closes the panels by name, and keeps what lies around them for the whole run: the boot
// screen below, and the spinner, dialogs and toasts above.
class UIManager : public Component, public Singleton<UIManager>, public PanelNames {
public:
    // Pure red is hard to read on the night sky.
    static constexpr Color kErrorRed = Color::Hex(0xff6a62);

    UIManager();

    // A fresh panel on top, in place of an open one of that name. Null if there is no such layout.
    Ref<Node> OpenPanel(std::string_view uiName, const Blueprint* asset = nullptr);
    // The panel is destroyed before this returns.
    void ClosePanel(std::string_view name);
    void CloseAll();
    void HidePanel(std::string_view name);
    void ShowPanel(std::string_view name);

    // The open panel's node, or its component that is a T; null when it is not open.
    template <class T = Node>
    T* GetPanel(std::string_view name) const {
        const Node* panel = _activeParent->FindChild(name);
        return panel ? panel->Get<T>() : nullptr;
    }

    Vec2 GetCanvas() const { return node().Size(); }
    Node& BootScreen() const { return *_bootStrap; }
    void HideBootStartp() { _bootStrap->Hide(); }
    void ShowBootStartp() { _bootStrap->Show(); }
    // Brings every font listener, and with it every label that has a key, to the current language.
    void ChangeFont();

    // Dialogs. A `key` is looked up in the local texts; every other text is shown as it is given.
    // A callback hears true for OK, and is written {this, &Screen::OnAnswer} or {this, lambda}.

    void ShowMessage(std::string content, std::string okText, std::string cancelText, Callback<bool> call);
    void ShowMessage(std::string content, std::string okText, Callback<bool> call);
    // With OK and Cancel.
    void ShowMessage(std::string_view key, Callback<bool> call);

    // With OK alone.
    void ShowTip(std::string_view key, Callback<> call = {});
    void ShowTipFormat(std::string text, Callback<> call = {});
    // With OK and Cancel.
    void ShowTip(std::string_view key, Callback<bool> call);

    void ShowTipByImage(const Sprite* picture, std::string content, std::string ok, std::string cancel,
                        Callback<bool> call);
    void ShowTipByImage(const Sprite* picture, std::string content, std::string ok, Callback<bool> call);
    void ShowRewardTip(const Sprite* picture, std::string content);

    void ShowErrorTip(const std::string& content, Color colour = kErrorRed);

    // The spinner counts waits. A SpinnerHold makes the two calls so that neither can be missed.

    void ShowConnection();
    void HideConnection();
    void ForceHideConnection();
    int ConnectCount() const { return _connectCount; }

private:
    friend class SpinnerHold;

    void OnFrame() override;

    Ref<Node> _bootStrap = Bind("BootStrap");
    Ref<Node> _activeParent = Bind("Panels");
    Ref<Node> _connection = Bind("UIConnection");
    Ref<UIMessage> _message;
    Ref<UITipPanel> _tip;
    Ref<UITipByImage> _tipImage;
    Ref<UIErrorTip> _errorTip;

    bool _isClear = false;
    int _connectCount = 0;
    unsigned _connectResets = 0;
};

}  // namespace cardhall
