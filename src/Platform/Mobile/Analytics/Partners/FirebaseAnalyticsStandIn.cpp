/*
 * Returns the process-wide recording to its initial values between tests.
 */
#include "Platform/Mobile/Analytics/Partners/FirebaseAnalyticsStandIn.h"

void FirebaseAnalyticsStandIn::Reset()
{
    Events.clear();
    UserId.clear();
    CollectionEnabled = false;
    SessionTimeoutMinutes = 0;
    Resets = 0;
}
