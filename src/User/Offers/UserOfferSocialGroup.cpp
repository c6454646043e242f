/*
 * Merges server records into the offer and hands out its gift once CurStep reaches 1.
 * TryOpenWindow leads either to the join window or to TryGetReward, whose reward window calls back
 * into GetReward. The server's answer then goes through ServerDataUpdater.
 */
#include "User/Offers/UserOfferSocialGroup.h"

#include "Game.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Offers/OfferGetPrizeOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferSocialGroup.h"
#include "UI/Screens/Offers/OfferSocialGroupWindow.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsNewWindow.h"
#include "User/ServerDataUpdater.h"

#include "engine/json/Mapper.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

std::optional<std::string> UserOfferSocialGroup::GetItemIcon(const ItemCount* item) const
{
    if (item == nullptr) {
        return std::nullopt;
    }
    const auto found = _icons.find(item->ItemId);
    return found != _icons.end() ? std::optional<std::string>(found->second) : std::nullopt;
}

void UserOfferSocialGroup::Update(const nlohmann::ordered_json& data)
{
    UserOffer::Update(data);
    if (!data.is_object()) {
        return;
    }
    const auto record = engine::json::FromJson<ServerOfferSocialGroup>(data);
    // Fields missing from the record keep their present value, so a partial record does not wipe
    // the reward or the links.
    if (record.Reward) {
        Reward = record.Reward;
    }
    if (record.Icons) {
        // A table that was sent replaces the old one whole: an item absent from the new table
        // loses its icon name.
        _icons.clear();
        for (const auto& [itemId, icon] : *record.Icons) {
            _icons[itemId] = icon;
        }
    }
    if (record.Links) {
        Links = record.Links;
    }
    CurStep = record.Step.value_or(CurStep);
}

void UserOfferSocialGroup::TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams)
{
    if (CurStep >= 1) {
        TryGetReward();
        return;
    }
    OfferSocialGroupWindow::Of(std::static_pointer_cast<UserOfferSocialGroup>(shared_from_this()), addLogParams);
}

void UserOfferSocialGroup::TryGetReward()
{
    if (CurStep < 1) {
        return;
    }
    // A copy, so that removing the replacement icons below leaves Reward itself as the server sent
    // it. Without a reward the window still opens, with an empty list.
    std::vector<ItemCount> gift = Reward.value_or(std::vector<ItemCount>{});
    for (ItemCount& item : gift) {
        item.RemoveReplaceIcon();
    }
    const std::weak_ptr<UserOffer> self = weak_from_this();
    YouGotItemsNewWindow::OfReward(
        std::move(gift),
        [self] {
            // The callback holds the offer weakly; if it is gone by then, the promise resolves and
            // no request is sent.
            auto offer = std::static_pointer_cast<UserOfferSocialGroup>(self.lock());
            return offer != nullptr ? offer->GetReward() : engine::Promise<void>::Resolved();
        },
        nullptr, -1, true, false, false, shared_from_this())
        .Catch([](const std::exception_ptr&) { return false; })
        .Done();
}

engine::Promise<void> UserOfferSocialGroup::GetReward()
{
    QueryManager* queries = Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
    // Checked here as well as in TryGetReward, because GetReward is public and can be called
    // directly.
    if (CurStep < 1 || queries == nullptr) {
        return engine::Promise<void>::Rejected(
            std::make_exception_ptr(std::logic_error("The social group's gift is not earned yet")));
    }
    return queries->RequestPromise(std::make_shared<OfferGetPrizeOperation>(Id), true)
        .Then([](const std::shared_ptr<BaseApiResponse>& answer) {
            // A null answer changes nothing, yet the promise still resolves.
            if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
                Game::ServerDataUpdater->Update(*answer);
            }
        });
}
