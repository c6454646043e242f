/*
 * Fills the offer's bank position and free items from server records and leaves the icon, window
 * and prize claim to shared helpers. Update runs the base class first and ignores JSON that is not
 * an object.
 */
#include "User/Offers/UserOfferInterstitial.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferInterstitial.h"
#include "UI/HUD/Offers/OfferIconNoAds.h"
#include "UI/Screens/Offers/IADWindowNew.h"
#include "User/Offers/OfferBankPositions.h"
#include "User/Offers/OfferIconTemplate.h"
#include "User/Offers/OfferPrizeClaim.h"

#include "engine/json/Mapper.h"

#include <nlohmann/json.hpp>

engine::Promise<OfferIcon*> UserOfferInterstitial::GetIcon()
{
    // The qualified name reaches the base class template, which this override hides.
    return UserOffer::GetIcon<OfferIconNoAds>();
}

void UserOfferInterstitial::Update(const nlohmann::ordered_json& data)
{
    UserOffer::Update(data);
    if (!data.is_object()) {
        return;
    }
    const auto record = engine::json::FromJson<ServerOfferInterstitial>(data);
    if (record.Pos) {
        BankItem = OfferBankPositions::GetById(*record.Pos);
        BankItems[1] = BankItem;
    }
    // A record without the list keeps the old items, while an empty list clears them.
    freeItems = record.Rits.value_or(freeItems);
}

void UserOfferInterstitial::TryOpenWindow(const std::optional<ServerLogsParams::Map>&)
{
    IADWindowNew::Of(std::static_pointer_cast<UserOfferInterstitial>(shared_from_this()));
}

engine::Promise<std::vector<ItemCount>> UserOfferInterstitial::GetReward() { return OfferPrizeClaim::Claim(Id); }
