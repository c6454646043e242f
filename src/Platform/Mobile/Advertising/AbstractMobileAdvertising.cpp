#include "Platform/Mobile/Advertising/AbstractMobileAdvertising.h"

#include "engine/core/Log.h"

#include <string>

namespace {

void LogNothingToShow(const std::string& kind)
{
    engine::Log::Write(engine::LogLevel::Info, "[AdvertisingController] No " + kind + " to show on this build");
}

} // namespace

void AbstractMobileAdvertising::ShowInterstitial(int, Callback, Callback onFail)
{
    LogNothingToShow("interstitial");
    if (onFail) {
        onFail();
    }
}

void AbstractMobileAdvertising::ShowRewardAd(int, Callback, Callback onClose)
{
    LogNothingToShow("rewarded advert");
    if (onClose) {
        onClose();
    }
}

void AbstractMobileAdvertising::ShowOfferwallAd(Callback, Callback onClose)
{
    LogNothingToShow("offer wall");
    if (onClose) {
        onClose();
    }
}
