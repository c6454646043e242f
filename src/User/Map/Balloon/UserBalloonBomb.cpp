/*
 * Reads a balloon bomb from its JSON record and answers questions about it. The mapping fills what
 * the record carries; the owning component then sets the owner and the id. The big-bomb test goes
 * back through that owner, so it works only once both steps are done.
 */
#include "User/Map/Balloon/UserBalloonBomb.h"

#include "Game.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Static/Items/Item.h"
#include "User/Map/Balloon/UserMapBalloonComponent.h"

#include "engine/json/RecordCodec.h"

#include <memory>

template <>
struct engine::json::Mapping<UserBalloonBomb> {
    using T = UserBalloonBomb;
    // Parent and Id have no entry here, because the id is the key the record stands under.
    static constexpr auto Fields = std::make_tuple(
        Field("its", &T::NeedItem).OmitDefault(),
        Field("ad", &T::AdvertPoint).OmitDefault(),
        Field("free", &T::IsFree).OmitDefault(),
        Field("merge", &T::MergeId).OmitDefault(),
        Field("force", &T::Force).OmitDefault(),
        Field("end", &T::End).OmitDefault());
};

template struct engine::json::RecordCodec<UserBalloonBomb>;

bool UserBalloonBomb::IsAdvertAvailable() const
{
    if (!IsAdvert()) {
        return false;
    }
    const ::AdvertisingController* controller = Game::AdvertisingController();
    return controller != nullptr && controller->IsRewardAvailable(AdvertPoint);
}

// Compares addresses, so a copy of the last bomb is not the big one. Before the balloon starts
// LastBomb() gives null and no bomb is big.
bool UserBalloonBomb::IsBigBomb() const { return Parent != nullptr && Parent->LastBomb() == this; }

std::string UserBalloonBomb::ToString() const
{
    if (NeedItem.empty()) {
        return "Id = " + std::to_string(Id) + ", ad = " + std::to_string(AdvertPoint) + ", Force = " +
               std::to_string(Force);
    }
    // Only the first price entry is printed, with an empty name if its item is not found.
    const ItemCount& price = NeedItem.front();
    const std::shared_ptr<Item> item = price.GetItem();
    return "Id = " + std::to_string(Id) + ", Item = " + (item != nullptr ? item->Name() : std::string()) + ", " +
           std::to_string(price.Count) + ", Force = " + std::to_string(Force);
}

// The owner is where a bomb sits, not what it is.
bool UserBalloonBomb::operator==(const UserBalloonBomb& other) const
{
    return NeedItem == other.NeedItem && AdvertPoint == other.AdvertPoint && IsFree == other.IsFree &&
           MergeId == other.MergeId && Force == other.Force && End == other.End && Id == other.Id;
}
