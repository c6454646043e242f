#include "Platform/Mobile/PlatformMobile.h"

#include "BuildSettings/GameConsts.h"

#include "engine/core/Log.h"

void PlatformMobile::GoToStore(const std::optional<std::string>& packageName)
{
    engine::Log::Write(engine::LogLevel::Info,
        "[PlatformMobile] Store page market://details?id=" + packageName.value_or(GameConsts::GetAppId()));
}
