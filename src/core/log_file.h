#pragma once

#include <filesystem>
#include <string_view>

#include "engine/log.h"

namespace cardhall {

// What a log entry is about, judged from its severity and the markers in its text.
enum class LogTypeEx { Heart, Event, Request, Receive, Push, Error, Exception, None };

LogTypeEx GetLogType(Severity severity, std::string_view content);

// The run's log as CSV. A record is on disk when WriteLog returns; a file that can't be written is
// no reason to stop the game, so failures are ignored.
class LogFile {
public:
    explicit LogFile(std::filesystem::path path) : _path(std::move(path)) {}

    const std::filesystem::path& Path() const { return _path; }

    // The run's first record replaces the file of the run before.
    void WriteLog(std::string_view time, LogTypeEx type, std::string_view content);

private:
    std::filesystem::path _path;
    bool _isFirst = true;
};

}  // namespace cardhall
