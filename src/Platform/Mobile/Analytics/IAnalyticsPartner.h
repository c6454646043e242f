#pragma once
// One analytics service the game reports to.

#include "engine/json/Value.h"

class IAnalyticsPartner {
public:
    virtual ~IAnalyticsPartner() = default;

    virtual void Init() = 0;
    virtual void StarApp() = 0;
    // The value of the server's event code that names this partner.
    virtual void HandleServerEvent(const engine::json::Value& token) = 0;
    virtual void EndApp() = 0;
};
