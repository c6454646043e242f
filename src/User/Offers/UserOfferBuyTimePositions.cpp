#include "User/Offers/UserOfferBuyTimePositions.h"

#include "GameLogger.h"

#include <string>

bool UserOfferBuyTimePositions::HasItem(const Item& /*item*/) const { return false; }

std::optional<OfferBuyTimePositionData> UserOfferBuyTimePositions::GetItemAt(int slot) const
{
    GameLogger::warning("Can't get BuyTimePositions item. Data is null: True, data contains key: False ("
        + std::to_string(slot) + ")");
    GameLogger::error("Can't get BuyTimePositions item");
    return std::nullopt;
}

bool UserOfferBuyTimePositions::BuyPosition(const OfferBuyTimePositionData& /*position*/, const AdOptions* /*adOptions*/)
{
    return false;
}

void UserOfferBuyTimePositions::BuyBankItem(
    const OfferBuyTimePositionData& /*position*/, Callback /*onComplete*/, Callback onError)
{
    if (onError) {
        onError();
    }
}

bool UserOfferBuyTimePositions::NeedRefresh() const { return false; }

engine::Promise<void> UserOfferBuyTimePositions::Refresh() { return engine::Promise<void>::Resolved(); }
