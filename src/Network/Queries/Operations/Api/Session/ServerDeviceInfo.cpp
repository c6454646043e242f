#include "Network/Queries/Operations/Api/Session/ServerDeviceInfo.h"

#include "engine/core/Screen.h"
#include "engine/io/DeviceInfo.h"

#include <unistd.h>

#include <charconv>
#include <ctime>
#include <thread>

namespace {

constexpr const char* DesktopPlatform = "LinuxPlayer";
constexpr std::int64_t Megabyte = 1024 * 1024;

std::string LocalTimeText(std::chrono::system_clock::time_point time)
{
    std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %I:%M:%S", &local);
    return text;
}

std::int64_t SystemMemoryMegabytes()
{
    long pages = sysconf(_SC_PHYS_PAGES);
    long pageSize = sysconf(_SC_PAGESIZE);
    return pages > 0 && pageSize > 0 ? static_cast<std::int64_t>(pages) * pageSize / Megabyte : 0;
}

// The shortest decimal that reads back as the same float: 57.5, -100.
std::string Percent(float level)
{
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, level * 100.0f).ptr;
    return std::string(text, end);
}

} // namespace

ServerDeviceInfo ServerDeviceInfo::Current(const std::filesystem::path& idFile)
{
    ServerDeviceInfo device;
    device.Time = std::chrono::system_clock::now();
    device.OperatingSystem = engine::DeviceInfo::OperatingSystem();
    device.OperatingSystemFamily = engine::DeviceInfo::OperatingSystemFamily();
    device.SystemLanguage = std::string(engine::EnglishName(engine::DeviceInfo::Language()));
    device.ScreenWidth = engine::Screen::Width();
    device.ScreenHeight = engine::Screen::Height();
    device.Platform = DesktopPlatform;
    device.DeviceModel = engine::DeviceInfo::DeviceModel();
    device.DeviceName = engine::DeviceInfo::DeviceName();
    device.ProcessorCount = static_cast<int>(std::thread::hardware_concurrency());
    device.SystemMemorySize = SystemMemoryMegabytes();
    device.DeviceUID = engine::DeviceInfo::DeviceUniqueIdentifier(idFile);
    return device;
}

engine::json::OrderedMap<std::string, std::string> ServerDeviceInfo::ToMap() const
{
    return {
        {"Time", LocalTimeText(Time)},
        {"OperatingSystem", OperatingSystem},
        {"OperatingSystemFamily", OperatingSystemFamily},
        {"SystemLanguage", SystemLanguage},
        {"size", std::to_string(ScreenWidth) + "x" + std::to_string(ScreenHeight)},
        {"Platform", Platform},
        {"BatteryLevel", Percent(BatteryLevel)},
        {"DeviceModel", DeviceModel},
        {"DeviceName", DeviceName},
        {"ProcessorType", ProcessorType},
        {"ProcessorCount", std::to_string(ProcessorCount)},
        {"MaxTextureSize", std::to_string(MaxTextureSize)},
        {"SystemMemorySize", std::to_string(SystemMemorySize)},
        {"GraphicsDeviceID", std::to_string(GraphicsDeviceID)},
        {"GraphicsDeviceName", GraphicsDeviceName},
        {"GraphicsMemorySize", std::to_string(GraphicsMemorySize)},
        {"InstallerName", InstallerName},
        {"DeviceUID", DeviceUID},
    };
}
