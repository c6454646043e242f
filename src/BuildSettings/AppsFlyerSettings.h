#pragma once
// The attribution service's settings, filled by the build constants and read by
// the attribution partner when it starts.

#include <optional>
#include <string>

struct AppsFlyerSettings {
    std::string DevKey;
    std::string AppId;
    std::optional<std::string> AfStore;
};
