#pragma once
// A request of the game that only the social network can carry out (a payment,
// an advert, a request to friends); the adapter's handler for its type runs it.

#include <string>

class ISocialAction {
public:
    virtual ~ISocialAction() = default;

    // The record's text form for logs.
    virtual std::string ToString() const { return {}; }
};
