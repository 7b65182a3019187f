#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "protocol/frame.h"
#include "standin/web.h"

namespace cardhall::standin {

// Switches with which a test makes the server or the way to it misbehave. All are off at first.
struct Faults {
    // Cuts the link once this many more frames have passed, counting both directions.
    std::optional<int> CutAfterFrames;
    // These requests are lost before the server sees them.
    std::set<FrameCodes> DropRequests;
    // These replies and pushes are lost.
    std::set<FrameCodes> DropFrames;
    // These replies and pushes wait for `Server::ReleaseHeld`.
    std::set<FrameCodes> HoldFrames;
    // Answers to give in place of the real ones, by path ("/login").
    std::map<std::string, WebAnswer> WebAnswers;

    // These three act on a client in the same process.
    bool RefuseConnections = false;
    bool StallConnections = false;
    size_t MostBytesPerRead = FrameBuffer::RecvBufSize;
};

}  // namespace cardhall::standin
