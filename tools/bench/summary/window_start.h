#pragma once

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

// Starts timed in a real window, as a player meets them.
namespace cardhall::bench {

// An X display for the whole run: $DISPLAY's when one is set, or else a virtual one of Xvfb's, for as long as
// this lives.
class XDisplay {
public:
    XDisplay();
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    // Empty when there is none: no display is set and Xvfb cannot be started.
    const std::string& Name() const { return _name; }
    // "DISPLAY" or "Xvfb", or "none".
    std::string_view Kind() const;

private:
    std::string _name;
    FILE* _xvfb = nullptr;
    pid_t _id = 0;
};

// What the meter waits for before it takes a present as the first.
struct Awaited {
    std::filesystem::path log;
    std::string text;
};

// Starts one of our programs on the display with the meter preloaded, and gives the seconds from the start of
// its process to the return of its first present, or of its first once the log holds the text.
double SecondsToFirstPresent(const XDisplay& display, std::string_view program,
                             const std::vector<std::string>& arguments, const Awaited& awaited = {});

}  // namespace cardhall::bench
