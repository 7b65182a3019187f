#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace cardhall {

enum class Severity { Info, Warning, Error, Exception };

struct LogEntry {
    Severity severity = Severity::Info;
    std::string message;
    // Where an exception was caught; empty for other entries.
    std::string trace;
};

// The log stream. It writes nowhere by itself: every entry goes to whoever listens.
namespace Log {

void Write(const LogEntry& entry);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write({Severity::Info, fmt::format(format, std::forward<Args>(args)...)});
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write({Severity::Warning, fmt::format(format, std::forward<Args>(args)...)});
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write({Severity::Error, fmt::format(format, std::forward<Args>(args)...)});
}

// Runs a callback; an exception that escapes it is logged, and the caller goes on.
template <class Callback>
void Guarded(std::string_view where, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& failure) {
        Write({Severity::Exception, failure.what(), fmt::format("in {}", where)});
    }
}

// Hears every entry for as long as it lives. It may be destroyed from its own handler.
class Listener {
public:
    explicit Listener(std::function<void(const LogEntry&)> handler);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    int _id;
};

}  // namespace Log
}  // namespace cardhall
