#pragma once
// The ground of the bank-position offer windows: a window controller, a
// settable clock, bank positions made from item lists and offers of the few
// positions kind that sell them.

#include "game/UI/Screens/RewardWindowFixture.h"

#include "Core/GameTime.h"
#include "Static/Bank/UserBank.h"
#include "Static/Bank/UserBankItem.h"
#include "Static/Items/ItemCount.h"
#include "UI/Screens/Offers/BankPositions/OfferBlueWindowBankPos.h"

#include "engine/scene/GameObject.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace test {

class OfferBankPositionsFixture : public RewardWindowFixture {
protected:
    static constexpr std::int64_t NOW = 1'700'000'000;

    OfferBankPositionsFixture()
    {
        GameTime::Reset();
        GameTime::SetDeviceClock([this] { return Now; });
        GameTime::SetDirty();
        Game::User->Bank = std::make_shared<UserBank>();
    }
    ~OfferBankPositionsFixture() override
    {
        Game::User->Bank.reset();
        GameTime::Reset();
    }

    void Advance(std::int64_t seconds)
    {
        Now += seconds;
        GameTime::SetDirty();
    }

    static std::shared_ptr<UserBankItem> Position(int id, std::vector<ItemCount> items)
    {
        auto position = std::make_shared<UserBankItem>(items.empty() ? EGG : items.front().ItemId, 1);
        position->Id = id;
        position->BuyItems = std::move(items);
        Game::User->Bank->All[id] = position;
        return position;
    }

    // The offer's positions under the keys 1, 2, ... and its end in `seconds`.
    template <class Offer>
    static void Sell(Offer& offer, const std::vector<std::shared_ptr<UserBankItem>>& positions, std::int64_t seconds)
    {
        int key = 1;
        for (const auto& position : positions) {
            offer.BankItems[key++] = position;
        }
        offer.BankItem = positions.empty() ? nullptr : positions.front();
        offer.TimeEnd = NOW + seconds;
        offer.Type = "items";
    }

    static std::vector<OfferBlueWindowBankPos*> Rows(const engine::Component& window)
    {
        return window.GetGameObject().GetComponentsInChildren<OfferBlueWindowBankPos>(true);
    }

    std::int64_t Now = NOW;
};

} // namespace test
