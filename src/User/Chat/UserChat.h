#pragma once
// The player's community chat. The social subsystem is not built yet, so there
// is no pinned message or item request to forget.

class UserChat {
public:
    virtual ~UserChat() = default;

    // Forgets the pinned message and the item requests on a soft reload.
    virtual void OnSoftGameReload() {}
};
