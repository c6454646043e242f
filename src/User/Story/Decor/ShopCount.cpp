/*
 * Reads the id and count from JSON and looks the shop entry up afresh on each call.
 */
#include "User/Story/Decor/ShopCount.h"

#include "Game.h"
#include "Static/Shop/ShopItemEntity.h"
#include "User/Shop/UserShop.h"
#include "User/UserData.h"

#include "engine/json/RecordCodec.h"

// Must stand before the RecordCodec instantiation below, which uses these fields.
template <>
struct engine::json::Mapping<ShopCount> {
    using T = ShopCount;
    static constexpr auto Fields = std::make_tuple(Field("id", &T::Id), Field("cnt", &T::Count));
};

template struct engine::json::RecordCodec<ShopCount>;

std::shared_ptr<ShopItemEntity> ShopCount::ShopItem() const
{
    const UserData* user = Game::User.get();
    if (user == nullptr || user->Shop == nullptr) {
        return nullptr;
    }
    // The cast gives null both for an unknown id and for an item offer.
    return std::dynamic_pointer_cast<ShopItemEntity>(user->Shop->Get(Id));
}
