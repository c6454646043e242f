#pragma once
// Anything a behaviour log can name: windows and floating panels.

#include "Network/Logs/ServerLogsParams.h"

#include <memory>
#include <optional>
#include <string>

class IServerLogsClip {
public:
    virtual ~IServerLogsClip() = default;

    virtual std::string ClassName() const = 0;
    // The parameters to log for the clip; none when it is not logged.
    virtual std::optional<ServerLogsParams> LogParams() const = 0;
    // Expires when the clip is destroyed, so a remembered clip is never reached
    // after its end (a scene component returns its own engine::Object::LifeToken).
    virtual std::weak_ptr<const void> LifeToken() const = 0;
};
