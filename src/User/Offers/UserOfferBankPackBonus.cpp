/*
 * Merges records into the bonus state and reacts when one reports a purchase. Update applies the
 * fields, schedules the window through OnAnyPosBuy if the purchase came after the first record,
 * and then raises the update event. The window opens only after a delay and once the other windows
 * are closed, and GetReward refuses until IsBought is set.
 */
#include "User/Offers/UserOfferBankPackBonus.h"

#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Game.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferBPB.h"
#include "Static/Items/Item.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/Screens/Offers/OfferBankPackBonusWindow.h"
#include "User/Offers/OfferPrizeClaim.h"

#include "engine/core/Waits.h"

#include <memory>
#include <stdexcept>

void UserOfferBankPackBonus::Update(const nlohmann::ordered_json& data)
{
    UserOffer::Update(data);
    const auto record = engine::json::FromJson<ServerOfferBPB>(data);
    if (record.Icons) {
        _icons = *record.Icons;
    }
    if (record.RewardItems) {
        Reward = *record.RewardItems;
    }
    if (record.Bought) {
        IsBought = *record.Bought;
        if (IsBought && wasInit) {
            OnAnyPosBuy();
        }
    }
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(UserEvents::UserOfferUpdated<UserOfferBankPackBonus>(this));
    }
    // Set after the purchase test: were it set earlier, a first record that already says bought
    // would open the window.
    wasInit = true;
}

std::optional<std::string> UserOfferBankPackBonus::GetItemIcon(const Item* item) const
{
    // The presence check comes first because a lookup with at() needs an existing key.
    if (item == nullptr || !_icons.contains(item->Id)) {
        return std::nullopt;
    }
    return _icons.at(item->Id);
}

engine::Promise<void> UserOfferBankPackBonus::GetReward()
{
    if (!IsBought) {
        return engine::Promise<void>::Rejected(
            std::make_exception_ptr(std::logic_error("The bank pack bonus is not earned yet")));
    }
    // The claimed items are dropped here; the caller learns only how the claim ended.
    return OfferPrizeClaim::Claim(Id).Then([](const std::vector<ItemCount>&) {});
}

void UserOfferBankPackBonus::OnAnyPosBuy()
{
    // The offer may go away during the delay or while other windows stay open, so it is held
    // weakly and checked after each wait.
    std::weak_ptr<UserOffer> alive = weak_from_this();
    engine::Waits::Seconds(OPEN_DELAY_SECONDS).Done([alive] {
        WindowsController* windows = Game::Windows();
        if (alive.expired() || windows == nullptr) {
            return;
        }
        windows->WhenAllClosed().Done([alive] {
            if (auto offer = alive.lock()) {
                offer->TryOpenWindow(std::nullopt);
            }
        });
    });
}

void UserOfferBankPackBonus::TryOpenWindow(const std::optional<ServerLogsParams::Map>&)
{
    // shared_from_this throws unless a shared_ptr owns the offer, so it must never live on the
    // stack or in a unique_ptr.
    OfferBankPackBonusWindow::Of(std::static_pointer_cast<UserOfferBankPackBonus>(shared_from_this()));
}
