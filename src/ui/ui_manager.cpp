#include "ui/ui_manager.h"

#include "core/localization.h"
#include "core/resource_manager.h"
#include "engine/layout.h"
#include "engine/log.h"
#include "engine/stage.h"
#include "tables/local_text.h"
#include "ui/dialogs.h"
#include "ui/error_tip.h"

namespace cardhall {
namespace {

// The scratch card's drawing surface, which may lie outside the panels.
constexpr const char* kScratchSurface = "GGL";

Question OkOrCancel(std::string_view key) {
    return {LocalText(key), LocalText("common_ok"), LocalText("common_cancel")};
}

}  // namespace

UIManager::UIManager()
    : _message(node().Require<UIMessage>("UIMessage")),
      _tip(node().Require<UITipPanel>("UITipPanel")),
      _tipImage(node().Require<UITipByImage>("UITipByImage")),
      _errorTip(node().Require<UIErrorTip>("UIErrorTip")) {}

Ref<Node> UIManager::OpenPanel(std::string_view uiName, const Blueprint* asset) {
    if (!asset) asset = ResourceManager::LoadPrefab(uiName);
    if (!asset) {
        Log::Warning("加载界面失败!:{}", uiName);
        return nullptr;
    }
    if (GetPanel(uiName)) {
        Log::Info("{0} 已经打开， 关闭它", uiName);
        ClosePanel(uiName);
    }
    Log::Info("<color=#00FF7F>{0} {1}</color>", "Open panel >>>> :  ", uiName);

    // Named before it is adopted, so that it can find or close itself as it is created.
    std::unique_ptr<Node> panel = asset->Build();
    panel->SetName(std::string(uiName));
    panel->Show();
    return _activeParent->Adopt(std::move(panel));
}

void UIManager::ClosePanel(std::string_view name) {
    Log::Info("<color=#800000>{0} {1}</color>", "close panel >> : ", name);
    if (Node* panel = GetPanel(name)) panel->Destroy();
    _isClear = true;
}

void UIManager::CloseAll() {
    Log::Info("close all panel");
    _activeParent->DestroyChildren();
    if (Node* surface = Stage::Current().Root().Find(kScratchSurface)) surface->Destroy();
    _isClear = true;
}

void UIManager::HidePanel(std::string_view name) {
    if (Node* panel = GetPanel(name)) panel->Hide();
}

void UIManager::ShowPanel(std::string_view name) {
    if (Node* panel = GetPanel(name)) panel->Show();
}

void UIManager::OnFrame() {
    if (std::exchange(_isClear, false)) Stage::Current().UnloadUnusedAssets();
}

void UIManager::ChangeFont() {
    Localization::Instance().ExcuteChange();
}

void UIManager::ShowMessage(std::string content, std::string okText, std::string cancelText,
                            Callback<bool> call) {
    _message->Ask({std::move(content), std::move(okText), std::move(cancelText)}, std::move(call));
}

void UIManager::ShowMessage(std::string content, std::string okText, Callback<bool> call) {
    _message->Ask({std::move(content), std::move(okText)}, std::move(call));
}

void UIManager::ShowMessage(std::string_view key, Callback<bool> call) {
    _message->Ask(OkOrCancel(key), std::move(call));
}

void UIManager::ShowTip(std::string_view key, Callback<> call) {
    ShowTipFormat(LocalText(key), std::move(call));
}

void UIManager::ShowTipFormat(std::string text, Callback<> call) {
    _tip->Ask({std::move(text), LocalText("common_ok")}, {this, [call](bool) { call(); }});
}

void UIManager::ShowTip(std::string_view key, Callback<bool> call) {
    _tip->Ask(OkOrCancel(key), std::move(call));
}

void UIManager::ShowTipByImage(const Sprite* picture, std::string content, std::string ok, std::string cancel,
                               Callback<bool> call) {
    _tipImage->Ask(picture, {std::move(content), std::move(ok), std::move(cancel)}, std::move(call));
}

void UIManager::ShowTipByImage(const Sprite* picture, std::string content, std::string ok,
                               Callback<bool> call) {
    _tipImage->Ask(picture, {std::move(content), std::move(ok)}, std::move(call));
}

void UIManager::ShowRewardTip(const Sprite* picture, std::string content) {
    ShowTipByImage(picture, std::move(content), LocalText("common_ok"), {});
}

void UIManager::ShowErrorTip(const std::string& content, Color colour) {
    _errorTip->ShowErrorText(content, colour);
}

void UIManager::ShowConnection() {
    _connectCount = std::max(_connectCount, 0) + 1;
    _connection->Show();
    Log::Info("show connect >> : {}", _connectCount);
}

void UIManager::HideConnection() {
    if (--_connectCount <= 0) _connection->Hide();
    Log::Info("hide connect >> : {}", _connectCount);
}

void UIManager::ForceHideConnection() {
    _connectCount = 0;
    ++_connectResets;
    _connection->Hide();
}

}  // namespace cardhall
