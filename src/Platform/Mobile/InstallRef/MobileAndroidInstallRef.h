#pragma once
// The install referrer as the Android store's install-referrer service gives it.

#include "Network/Sockets/AliveGuard.h"
#include "Platform/Mobile/InstallRef/InstallReferrerStandIn.h"
#include "Platform/Mobile/InstallRef/MobileInstallRef.h"

class MobileAndroidInstallRef : public MobileInstallRef {
public:
    static constexpr std::string_view TAG = "[MobileAndroidInstallRef] ";

    // Asks the service; the answer comes to OnGetRef.
    void Init() override;
    void OnGetRef(const InstallReferrerStandIn::Data& data);

private:
    // The service may answer after the platform is gone.
    AliveGuard _alive;
};
