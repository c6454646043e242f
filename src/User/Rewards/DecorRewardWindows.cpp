#include "User/Rewards/DecorRewardWindows.h"

#include "engine/core/Log.h"

#include <string>
#include <utility>

namespace {

std::shared_ptr<DecorRewardWindows>& InUse()
{
    static std::shared_ptr<DecorRewardWindows> windows = std::make_shared<DecorRewardWindows>();
    return windows;
}

} // namespace

void DecorRewardWindows::OpenItemsWithAdvert(ItemsOffer offer)
{
    engine::Log::Write(engine::LogLevel::Info,
        "[DecorReward] would open the items window for " + std::to_string(offer.Items.size()) + " items");
    offer.OnTake().Done();
}

std::shared_ptr<DecorRewardWindows> DecorRewardWindows::Current() { return InUse(); }

void DecorRewardWindows::Use(std::shared_ptr<DecorRewardWindows> windows)
{
    InUse() = windows != nullptr ? std::move(windows) : std::make_shared<DecorRewardWindows>();
}
