#pragma once

#include <optional>

#include "core/log_file.h"
#include "engine/component.h"
#include "engine/controls/controls.h"
#include "engine/services.h"

namespace cardhall {

// Listens to the log for the whole run and writes it to a file. The first exception ends that: game
// time stops and the file is uploaded. With the debug switch on, the entries can also be read on screen.
class ConsolePanel : public Component, public Singleton<ConsolePanel> {
public:
    ConsolePanel();

    void OpenConsole();
    void CloseConsole();
    void OpenDetial(const std::string& text);
    void CloseDetail();
    void ClearLogs();
    static void TestLog(std::string_view text);

    void SendLogToOss() const;
    // The key under which the log would be uploaded now.
    static std::string errorLogFileName();

    // "RRGGBB".
    static std::string EncodeColor(Color colour);

private:
    struct Row {
        std::string text;
        std::string detail;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { _listener.reset(); }

    void BindOpenButton();
    void HandleLog(const LogEntry& entry, const std::string& time);
    bool KeepEntry(LogTypeEx type, const std::string& detailText, const std::string& time);
    void Beat(bool sent);
    void StopOn(const std::string& detailText);
    void NewLog(const Row& row);

    Ref<Node> body = Bind("Body/Body");
    Ref<Node> heart = Bind("Heart");
    Ref<Node> console = Bind("Console");
    Ref<ScrollView> consoleScrollView = Bind("Console/ScrollView");
    Ref<Text> textPrefab = Bind("Console/ScrollView/Viewport/Label");
    Ref<Toggle> autoRollTog = Bind("AutoRollTog");
    Ref<Node> openBtn = Bind("Body/Open");
    Ref<Node> errorTip = Bind("Body/Open/Error");
    Ref<Node> detail = Bind("Detail");
    Ref<Text> detailLable = Bind("Detail/ScrollView/Viewport/Content");

    LogFile _file;
    std::optional<Log::Listener> _listener;
    // An entry can come while the scene is being walked, so its row waits for the next frame.
    std::vector<Row> _newRows;
    Task _beat;
    std::string lastStr;
    bool _isDragOpen = false;
    bool _stopped = false;
};

}  // namespace cardhall
