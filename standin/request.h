#pragma once

#include "standin/connection.h"

namespace cardhall::standin {

// One request of a logged-in player. A handler that gives no reply gets an empty one sent when it returns,
// after the pushes that it caused.
class Request {
public:
    Request(Connection& link, const FrameView& frame) : Player(*link.Player), _link(link), _frame(frame) {}

    Account& Player;

    FrameCodes Codes() const { return _frame.codes; }

    // A body that cannot be read closes the connection.
    template <class Body>
    bool Read(Body& body) {
        if (Decode(_frame.body, body)) return true;
        _link.Close();
        return false;
    }

    // Only the first reply counts.
    void Reply() { Send({}); }
    void Reply(cs_com_error_type result) { Reply(cs_com_error{.type = result}); }
    template <class Body>
    void Reply(const Message<Body>& body) {
        Send(Encode(static_cast<const Body&>(body)));
    }

private:
    void Send(ByteSpan body) {
        if (!_replied) _link.Send(_frame.codes, body);
        _replied = true;
    }

    Connection& _link;
    FrameView _frame;
    bool _replied = false;
};

}  // namespace cardhall::standin
