#pragma once
// The native share sheet. Until the share service is built it listens to
// nothing; the platform still adds and removes its listeners at start and end.

class AbstractShare {
public:
    virtual ~AbstractShare() = default;

    virtual void AddListeners() {}
    virtual void RemoveListeners() {}
};
