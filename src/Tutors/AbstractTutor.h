#pragma once
// The base of the tutorials that start by themselves. The tutorials are not
// built yet: starting and ending one does nothing beyond its name.

#include <string>

class AbstractTutor {
public:
    virtual ~AbstractTutor() = default;

    // The tutorial's class name.
    virtual std::string ToString() const = 0;
    virtual void Start() {}
    virtual void Dispose(bool /*needSave*/) { Disposed = true; }

    bool Disposed = false;
};
