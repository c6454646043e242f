#pragma once
// Where the install came from, as the store tells the app. Until the install
// referrer is built the platform starts it and it asks for nothing.

class MobileInstallRef {
public:
    virtual ~MobileInstallRef() = default;

    virtual void Init() {}
};
