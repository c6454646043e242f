/*
 * Answers advertising-id calls from static fields shared by the whole process, so scripted values
 * last until they are overwritten or Reset runs.
 */
#include "Platform/Mobile/Analytics/AdvertisingIdStandIn.h"

#include <stdexcept>

std::string AdvertisingIdStandIn::GetAndroidAdvertisingId()
{
    if (!AndroidId) {
        throw std::runtime_error("the advertising-id client is not available");
    }
    return *AndroidId;
}

// Status and Identifier are updated before the callback, which may therefore read them. Any answer
// but AUTHORIZED leaves Identifier as it was.
void AdvertisingIdStandIn::RequestTracking(const std::function<void(TrackingStatus)>& onAnswer)
{
    ++PromptsShown;
    Status = PromptAnswer;
    if (Status == TrackingStatus::AUTHORIZED) {
        Identifier = IdentifierAfterConsent;
    }
    onAnswer(Status);
}

void AdvertisingIdStandIn::Reset()
{
    Platform = DevicePlatform::Other;
    AndroidId.reset();
    Status = TrackingStatus::NOT_DETERMINED;
    Identifier.clear();
    PromptAnswer = TrackingStatus::DENIED;
    IdentifierAfterConsent.clear();
    PromptsShown = 0;
    AdNetworkRegistered = false;
    ConversionValue = 0;
}
