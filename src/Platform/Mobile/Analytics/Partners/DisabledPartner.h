#pragma once
// Stands for a partner switched off: every call does nothing.

#include "Platform/Mobile/Analytics/IAnalyticsPartner.h"

class DisabledPartner : public IAnalyticsPartner {
public:
    void Init() override {}
    void StarApp() override {}
    void HandleServerEvent(const engine::json::Value&) override {}
    void EndApp() override {}
};
