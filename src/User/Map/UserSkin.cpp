/*
 * Resolves a timed skin's item id through the static catalogue each time the item is asked for,
 * and measures its end time against the game clock, so no derived state is kept.
 */
#include "User/Map/UserSkin.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "Static/Items/Items.h"
#include "Static/Items/SkinItem.h"
#include "Static/StaticData.h"

#include "engine/json/RecordCodec.h"

#include <algorithm>

std::shared_ptr<SkinItem> UserSkin::Item() const
{
    if (_itemId < 1 || Game::Static == nullptr || Game::Static->Items == nullptr) {
        return nullptr;
    }
    return std::dynamic_pointer_cast<SkinItem>(Game::Static->Items->Get(_itemId));
}

std::string UserSkin::SkinItemShowId() const
{
    auto item = Item();
    if (item == nullptr) {
        return {};
    }
    return item->ReplaceIcon.empty() ? item->ModelId : item->ReplaceIcon;
}

std::int64_t UserSkin::TimeLeft() const { return std::max<std::int64_t>(0, EndTime - GameTime::Now()); }

// Compares the resolved catalogue records by pointer, not the ids; a new end time alone, such as
// 200 for 100, already makes two skins differ.
bool UserSkin::operator==(const UserSkin& other) const { return Item() == other.Item() && EndTime == other.EndTime; }

template <>
struct engine::json::Mapping<UserSkin> {
    using T = UserSkin;
    static constexpr auto Fields = std::make_tuple(Field("item", &T::_itemId), Field("tm", &T::EndTime));
};

template struct engine::json::RecordCodec<UserSkin>;
