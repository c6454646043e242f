#pragma once
// A tutorial the controller runs: started once, ended with or without being
// recorded as shown.

#include <string>

class ITutor {
public:
    virtual ~ITutor() = default;

    virtual void Start() = 0;
    // `needSave` records the tutorial as shown.
    virtual void Dispose(bool needSave) = 0;
    // The tutorial's class name, as log lines and the registry know it.
    virtual std::string ToString() const = 0;
};
