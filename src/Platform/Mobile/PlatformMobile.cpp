#include "Platform/Mobile/PlatformMobile.h"

#include "BuildSettings/GameConsts.h"
#include "Platform/Mobile/Purchases/StoreIAP.h"

#include "engine/core/Log.h"

PlatformMobile::PlatformMobile() : Purchases(std::make_shared<StoreIAP>()) {}

void PlatformMobile::GoToStore(const std::optional<std::string>& packageName)
{
    engine::Log::Write(engine::LogLevel::Info,
        "[PlatformMobile] Store page market://details?id=" + packageName.value_or(GameConsts::GetAppId()));
}
