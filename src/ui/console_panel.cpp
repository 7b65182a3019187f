/*
 * Shows the log inside the running client and writes it to a file. HandleLog takes each entry,
 * from the early backlog or the live listener, sorts out its type, drops repeats and writes the
 * rest to the file. In debug mode it also queues a row, which OnFrame turns into a label. The
 * first exception to get through stops the console for good: it freezes the game clock, shows the
 * details and sends off the log file. Outside debug mode the panels stay hidden, but the file and
 * the upload still work.
 */
#include "ui/console_panel.h"

#include "core/date_time.h"
#include "core/game_define.h"
#include "core/object_storage.h"
#include "core/scene_util.h"
#include "engine/clock.h"
#include "engine/stage.h"
#include "engine/tweens.h"
#include "ui/event_listener.h"

namespace cardhall {
namespace {

constexpr int kMostRows = 300;
constexpr std::string_view kIgnoredMarker = "Request error (error): ";
constexpr std::string_view kHeartbeatMarker = "心跳";

constexpr Color C_Event = Color::Hex(0xff7ac6);
constexpr Color C_Request = Color::Hex(0xffa500);
constexpr Color C_Receive = Color::Hex(0x5ab0ff);
constexpr Color C_Push = Color::Hex(0x7dec8a);
constexpr Color C_Error = Color::Hex(0xff6a62);

Color ColourOf(LogTypeEx type) {
    switch (type) {
        case LogTypeEx::Event: return C_Event;
        case LogTypeEx::Request: return C_Request;
        case LogTypeEx::Receive: return C_Receive;
        case LogTypeEx::Push: return C_Push;
        case LogTypeEx::Error:
        case LogTypeEx::Exception: return C_Error;
        default: return Color::White;
    }
}

std::string TimeStamp(const DateTime& time) {
    return fmt::format("{:02}:{:02}:{:02}:{:03}", time.hour, time.minute, time.second, time.millisecond);
}

std::string curTime() {
    return TimeStamp(Util::LocalNow());
}

// The result is a view into `text`, which must outlive it. For " ab\n" the first kept position is
// 1 and the last 2, so the length is 2 + 1 - 1 = 2.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

std::string WithoutReturns(std::string text) {
    std::erase(text, '\r');
    return text;
}

bool IsDebug() {
    return GameDefine::Instance().IS_DEBUG;
}

}  // namespace

ConsolePanel::ConsolePanel() : _file(Stage::Current().platform().DataDir() / "LogTextFile.txt") {}

// The images take the same constants as the rows, so the two can't drift apart. CloseConsole comes
// last to set the starting state: only the open button shows, and only in debug mode.
void ConsolePanel::OnCreate() {
    body->Require<Image>("Colors/EventS").SetColor(C_Event);
    body->Require<Image>("Colors/RequestS").SetColor(C_Request);
    body->Require<Image>("Colors/ReceiveS").SetColor(C_Receive);
    body->Require<Image>("Colors/PushS").SetColor(C_Push);

    OnSilentClick(body->Require("ClearBtn"), this, &ConsolePanel::ClearLogs);
    OnSilentClick(console->Require("CloseLogs"), this, &ConsolePanel::CloseConsole);
    OnSilentClick(detail->Require("CloseDetail"), this, &ConsolePanel::CloseDetail);
    BindOpenButton();
    CloseConsole();
}

// The button can be dragged as well as clicked. While _isDragOpen is set, OpenConsole ignores
// clicks, so moving the button doesn't open the console.
void ConsolePanel::BindOpenButton() {
    OnSilentClick(openBtn, this, &ConsolePanel::OpenConsole);
    UIEventListener& listener = UIEventListener::Get(openBtn);
    listener.onBeginDrag = [this](Node&, const GestureEvent&) { _isDragOpen = true; };
    listener.onDrag = [](Node& button, const GestureEvent& drag) { button.SetPosition(drag.position); };
    listener.onEndDrag = [this](Node&, const GestureEvent&) { _isDragOpen = false; };
}

// What was logged before the console came is handled first, in order and with its own times, as if it had
// been heard then; an exception among it stops the console all the same.
void ConsolePanel::OnEnable() {
    for (const Log::Backlog::Kept& early : Stage::Current().TakeEarlyLog()) {
        if (_stopped) return;
        HandleLog(early.entry, TimeStamp(Util::LocalDateTime(early.time)));
    }
    // Listening starts only after the backlog, which keeps the entries in order. Once stopped, the
    // console doesn't listen again, even if it is enabled anew.
    if (!_stopped) _listener.emplace([this](const LogEntry& entry) { HandleLog(entry, curTime()); });
}

void ConsolePanel::HandleLog(const LogEntry& entry, const std::string& time) {
    const auto has = [&entry](std::string_view marker) {
        return entry.message.find(marker) != std::string::npos;
    };
    if (has(kIgnoredMarker)) return;

    LogTypeEx type = GetLogType(entry.severity, entry.message);
    const std::string_view trace = Trimmed(entry.trace);
    const std::string detailText =
        fmt::format("<color=#{}>{}</color>\r\n{}\r\n\r\n", EncodeColor(ColourOf(type)), entry.message, trace);

    // A heartbeat skips KeepEntry, so it makes no row and doesn't disturb the check for repeats.
    // Beat needs the type as first found, so it is called before the type becomes Heart.
    if (has(kHeartbeatMarker)) {
        Beat(type == LogTypeEx::Request);
        type = LogTypeEx::Heart;
    } else if (!KeepEntry(type, detailText, time)) {
        return;
    }
    // The write comes before StopOn, so the file that StopOn sends already holds the exception.
    _file.WriteLog(time, type, fmt::format("{}\r\n{}", entry.message, trace));
    if (type == LogTypeEx::Exception) StopOn(detailText);
}

// False for an entry that repeats the one before.
bool ConsolePanel::KeepEntry(LogTypeEx type, const std::string& detailText, const std::string& time) {
    // Only the first line counts, along with the colour tag in front of it. Of two errors in a row
    // reading "A\nB" and "A\nC", the second is dropped, while the same words logged as a request
    // and then as an event are both kept.
    std::string firstLine = detailText.substr(0, detailText.find('\n'));
    if (lastStr.ends_with(firstLine)) return false;
    lastStr = std::move(firstLine);

    if (IsDebug()) {
        // Rows wait here for OnFrame, so logging itself builds no nodes.
        _newRows.push_back({WithoutReturns(time + ' ' + lastStr), detailText});
        if (type == LogTypeEx::Error || type == LogTypeEx::Exception) errorTip->Show();
    }
    return true;
}

// The heart grows to 1.5 when a beat is sent and returns to 1 on any other heartbeat entry.
void ConsolePanel::Beat(bool sent) {
    if (IsDebug()) _beat = Timeline(this).Then(Scale(heart, sent ? 1.5f : 1, 0.08f)).Play();
}

// The order matters. The listener goes first, so that nothing logged by the later steps comes back
// in here. OpenConsole hides the detail view, so OpenDetial has to follow it to leave the
// exception on screen.
void ConsolePanel::StopOn(const std::string& detailText) {
    _stopped = true;
    _listener.reset();
    Clock::SetTimeScale(0);
    OpenConsole();
    OpenDetial(detailText);
    SendLogToOss();
}

void ConsolePanel::OnFrame() {
    if (_newRows.empty()) return;
    // The exchange empties the queue before any row is built, so an entry logged meanwhile waits
    // for the next frame instead of changing the list being walked.
    for (const Row& row : std::exchange(_newRows, {})) NewLog(row);
    if (autoRollTog->IsOn() && console->IsActive()) consoleScrollView->ScrollToEnd();
}

void ConsolePanel::NewLog(const Row& row) {
    Node& consoleGrid = consoleScrollView->Content();
    // The check runs before the new row is added, so the list can reach 301 rows; the next one
    // clears it first. During a drag ClearLogs does nothing, and the list grows past that.
    if (consoleGrid.ChildCount() > kMostRows) ClearLogs();

    const Ref<Text> label = Util::AddShownChild(consoleGrid, textPrefab);
    label->SetText(row.text);
    // The handler keeps its own copy of the detail text, because the queued row is gone once
    // OnFrame ends.
    OnSilentClick(label, this, [this, text = row.detail] { OpenDetial(text); });
}

void ConsolePanel::OpenConsole() {
    if (_isDragOpen) return;
    errorTip->Hide();
    openBtn->Hide();
    detail->Hide();
    console->SetActive(IsDebug());
    body->SetActive(IsDebug());
    consoleScrollView->ScrollToEnd();
}

void ConsolePanel::CloseConsole() {
    openBtn->SetActive(IsDebug());
    console->Hide();
    body->Hide();
}

// Swaps the list for the full text of one entry; CloseDetail swaps back. The open button stays
// hidden until CloseConsole brings it back.
void ConsolePanel::OpenDetial(const std::string& text) {
    detailLable->SetText(WithoutReturns(text));
    console->Hide();
    openBtn->Hide();
    detail->SetActive(IsDebug());
}

void ConsolePanel::CloseDetail() {
    console->SetActive(IsDebug());
    detail->Hide();
}

// Clears only what is on screen. The file keeps its entries, and lastStr stays, so a repeat of the
// last entry is still dropped after clearing.
void ConsolePanel::ClearLogs() {
    if (_isDragOpen) return;
    Util::ClearChilds(consoleScrollView->Content());
    consoleScrollView->ScrollToStart();
    errorTip->Hide();
}

void ConsolePanel::TestLog(std::string_view text) {
    Log::Error("{}", text);
}

void ConsolePanel::SendLogToOss() const {
    OSS(Stage::Current().platform(), GameDefine::Instance().storage)
        .PutObject(errorLogFileName(), _file.Path());
}

// The time is the local time of sending. On day 5 at 09:07:03 the part after the platform's name
// begins "05 09:07::03".
std::string ConsolePanel::errorLogFileName() {
    Platform& platform = Stage::Current().platform();
    const DateTime now = Util::LocalNow();
    return fmt::format("Log/{}/{:02} {:02}:{:02}::{:02} {}-{}-.csv", platform.PlatformName(), now.day,
                       now.hour, now.minute, now.second, platform.DeviceModel(), platform.DeviceId());
}

// Each level must lie between 0 and 1 to give exactly two digits: 1 becomes FF, and 0.5 is 127.5,
// rounded to 128, which is 80.
std::string ConsolePanel::EncodeColor(Color colour) {
    const auto byte = [](float level) { return std::lround(level * 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(colour.r), byte(colour.g), byte(colour.b));
}

}  // namespace cardhall
