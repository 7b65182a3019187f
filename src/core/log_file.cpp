/*
 * Sorts log entries into types and writes them as CSV records. WriteLog opens the file anew for
 * each record and closes it on return, which is what puts the record on disk.
 */
#include "core/log_file.h"

#include <fstream>

namespace cardhall {
namespace {

constexpr std::string_view kHeader = "Time,Type,Content\r\n";
// Indexed by LogTypeEx, so the order must match the enum's.
constexpr std::string_view kTypeNames[] = {"Heart", "Event", "Request",   "Receive",
                                           "Push",  "Error", "Exception", "None"};

std::string Quoted(std::string_view content) {
    std::string field = "\"";
    // CSV doubles a quote inside a quoted field: a"b becomes "a""b".
    for (const char c : content) field.append(c == '"' ? 2 : 1, c);
    return field + '"';
}

}  // namespace

// Only the severity makes an exception. Were a marker enough, any text that reaches the log from
// outside could pause the game.
LogTypeEx GetLogType(Severity severity, std::string_view content) {
    const auto has = [content](std::string_view marker) { return content.find(marker) != content.npos; };
    if (severity == Severity::Exception) return LogTypeEx::Exception;
    // The first marker found decides, so a text with both ">>>" and "-->" is a Request.
    if (has(">>>")) return LogTypeEx::Request;
    if (has("<<<")) return LogTypeEx::Receive;
    if (has("<==")) return LogTypeEx::Push;
    if (has("-->")) return LogTypeEx::Event;
    return severity == Severity::Error ? LogTypeEx::Error : LogTypeEx::None;
}

void LogFile::WriteLog(std::string_view time, LogTypeEx type, std::string_view content) {
    std::ofstream file(_path,
                       std::ios::binary | (_isFirst ? std::ios::trunc : std::ios::app | std::ios::ate));
    if (!file) return;
    // Cleared only after a successful open, so a failed first attempt leaves the truncation to the
    // next.
    _isFirst = false;
    if (file.tellp() == 0) file << kHeader;
    file << time << ',' << kTypeNames[static_cast<size_t>(type)] << ',' << Quoted(content) << ",\r\n\r\n";
}

}  // namespace cardhall
