/*
 * Keeps the start-up values in static fields shared by the whole process, so what one test records
 * stays visible to the next until Reset runs.
 */
#include "Platform/Mobile/Analytics/Partners/AppsFlyerServiceStandIn.h"

void AppsFlyerServiceStandIn::InitSdk(const std::string& devKey, const std::string& appId)
{
    DevKey = devKey;
    AppId = appId;
    ++Inits;
}

void AppsFlyerServiceStandIn::Reset()
{
    AppsFlyerId = DEFAULT_APPSFLYER_ID;
    DevKey.clear();
    AppId.clear();
    OneLinkId.clear();
    OutOfStore.clear();
    CustomerUserId.clear();
    DebugLog = false;
    DeepLinkSubscribed = false;
    Inits = 0;
    Starts = 0;
    Events.clear();
    Revenues.clear();
}
