/*
 * Asks the referrer service once per Init and passes a successful answer to the base class's
 * UpdateRef. A failed answer is only logged, so an earlier stored referrer stays.
 */
#include "Platform/Mobile/InstallRef/MobileAndroidInstallRef.h"

#include "engine/core/Log.h"

void MobileAndroidInstallRef::Init()
{
    engine::Log::Write(engine::LogLevel::Info, std::string(TAG) + "init");
    InstallReferrerStandIn::GetReferrer(
        _alive.Wrap([this](const InstallReferrerStandIn::Data& data) { OnGetRef(data); }));
}

void MobileAndroidInstallRef::OnGetRef(const InstallReferrerStandIn::Data& data)
{
    if (data.Success) {
        UpdateRef(data.Referrer);
        return;
    }
    engine::Log::Write(engine::LogLevel::Warning, std::string(TAG) + "got error: " + data.Error);
}
