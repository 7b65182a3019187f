#pragma once

#include <ctime>
#include <fstream>
#include <string>

namespace cardhall::bench {

inline double Read(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The same in every process.
inline double MachineSeconds() {
    return Read(CLOCK_MONOTONIC);
}

// Processor time of the calling thread, and of all the process's threads.
inline double ThreadSeconds() {
    return Read(CLOCK_THREAD_CPUTIME_ID);
}

inline double ProcessSeconds() {
    return Read(CLOCK_PROCESS_CPUTIME_ID);
}

inline double PeakMegabytes() {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word;) {
        if (word == "VmHWM:") status >> kilobytes;
    }
    return kilobytes / 1024;
}

}  // namespace cardhall::bench
