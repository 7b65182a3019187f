#pragma once

#include <fmt/format.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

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

// A text argument, such as a player's name, goes into an entry with its colour tags broken, so that only the
// format's own tags colour the console.
struct Verbatim {
    std::string_view text;
};

// The text with an invisible space after the '<' of each colour tag.
std::string WithoutMarkup(std::string_view text);

template <class T>
decltype(auto) AsArgument(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return Verbatim{value};
    } else {
        return (value);
    }
}

template <class... Arguments>
std::string ComposeOf(fmt::string_view format, const Arguments&... arguments) {
    return fmt::vformat(format, fmt::make_format_args(arguments...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write({Severity::Info, ComposeOf(fmt::string_view(format), AsArgument(args)...)});
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write({Severity::Warning, ComposeOf(fmt::string_view(format), AsArgument(args)...)});
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write({Severity::Error, ComposeOf(fmt::string_view(format), AsArgument(args)...)});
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

// Keeps every entry, with the moment it came, until it is taken: what is logged before its reader exists is
// not lost.
class Backlog {
public:
    struct Kept {
        LogEntry entry;
        // Seconds of the clock that it was made with.
        double time;
    };

    explicit Backlog(std::function<double()> clock);

    // What has come, in order. From then on it keeps nothing.
    std::vector<Kept> Take();

private:
    std::function<double()> _clock;
    std::vector<Kept> _kept;
    std::optional<Listener> _listener;
};

}  // namespace Log
}  // namespace cardhall

template <>
struct fmt::formatter<cardhall::Log::Verbatim> : fmt::formatter<std::string_view> {
    auto format(const cardhall::Log::Verbatim& verbatim, fmt::format_context& context) const {
        const std::string plain = cardhall::Log::WithoutMarkup(verbatim.text);
        return fmt::formatter<std::string_view>::format(plain, context);
    }
};
