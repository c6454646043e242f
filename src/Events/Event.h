#pragma once

// The base of every event of the event bus. An event carries its data in its own
// fields; the bus tells events apart by their exact run-time class.
class Event {
public:
    virtual ~Event() = default;
};
