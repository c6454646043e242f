#pragma once
// The gifts waiting for the player. The social subsystem is not built yet, so
// there are no gift updates to listen to.

class UserGifts {
public:
    virtual ~UserGifts() = default;

    // Listens to gift updates on the event bus, once.
    virtual void AddListener() {}
};
