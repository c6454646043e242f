/*
 * Renews the packs through one flag: Refresh raises it, NeedRefresh answers false while it is up,
 * and an Update with a later end time lowers it. The icon check and the removal both try a
 * refresh.
 */
#include "User/Offers/UserOfferScrollPack.h"

#include "Game.h"
#include "Map/MapBase.h"

#include <nlohmann/json.hpp>

bool UserOfferScrollPack::NeedShowIcon() const
{
    // The icon check is where an ended pack notices it needs new packs.
    const_cast<UserOfferScrollPack*>(this)->TryRefresh().Done();
    return UserOfferScrollBase::NeedShowIcon() && HasAnyCanBuyPosition();
}

void UserOfferScrollPack::Update(const nlohmann::ordered_json& data)
{
    if (data.is_object()) {
        const auto end = data.find("tm");
        // Compared with TimeEnd as it stood before the base update. The same end time sent again,
        // say 500 against 500, leaves the flag up.
        if (end != data.end() && end->is_number_integer() && end->get<std::int64_t>() > TimeEnd) {
            WasRefreshSend = false;
        }
    }
    UserOfferScrollBase::Update(data);
}

void UserOfferScrollPack::OnRemove()
{
    UserOfferScrollBase::OnRemove();
    TryRefresh().Done();
}

engine::Promise<void> UserOfferScrollPack::Refresh()
{
    // Raised before the request starts, so NeedRefresh already answers false while it is under
    // way.
    WasRefreshSend = true;
    return UserOfferScrollBase::Refresh();
}

bool UserOfferScrollPack::NeedRefresh() const
{
    if (TimeLeft() > 0 || WasRefreshSend || !Game::IsLoaded.Value() || Game::User == nullptr) {
        return false;
    }
    const MapBase* map = Game::Map();
    return map != nullptr && map->IsFarm() && map->IsHome();
}
