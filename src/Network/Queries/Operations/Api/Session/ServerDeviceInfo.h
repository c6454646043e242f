#pragma once
// What the start-up command tells the server about the device ("deviceInfo").
// Values the platform cannot give keep its "unavailable" forms: "n/a", 0, and
// -1 for the battery level.

#include "engine/json/OrderedMap.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

struct ServerDeviceInfo {
    static constexpr const char* Unsupported = "n/a";

    std::chrono::system_clock::time_point Time;
    std::string OperatingSystem;
    std::string OperatingSystemFamily;
    // The English name of the device language.
    std::string SystemLanguage;
    int ScreenWidth = 0;
    int ScreenHeight = 0;
    std::string Platform;
    // 0 to 1, or -1 when unavailable.
    float BatteryLevel = -1.0f;
    std::string DeviceModel;
    std::string DeviceName;
    std::string ProcessorType = Unsupported;
    int ProcessorCount = 0;
    int MaxTextureSize = 0;
    // Megabytes.
    std::int64_t SystemMemorySize = 0;
    int GraphicsDeviceID = 0;
    std::string GraphicsDeviceName = Unsupported;
    std::int64_t GraphicsMemorySize = 0;
    std::string InstallerName;
    std::string DeviceUID;

    // This machine now; the device id is kept in `idFile`.
    static ServerDeviceInfo Current(const std::filesystem::path& idFile);

    // The "deviceInfo" map, keys in the server's order. "Time" is local time
    // on the 12-hour clock without an AM/PM mark.
    engine::json::OrderedMap<std::string, std::string> ToMap() const;
};
