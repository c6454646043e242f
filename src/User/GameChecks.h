#pragma once
// The resource and feature checks of player actions; making it does nothing else.

class GameChecks {
public:
    virtual ~GameChecks() = default;
};
