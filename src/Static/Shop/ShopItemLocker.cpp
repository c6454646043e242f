#include "Static/Shop/ShopItemLocker.h"

#include "engine/json/RecordCodec.h"

#include "Game.h"

std::optional<ItemCount> ShopItemLocker::Price() const
{
    if (!CanUnlock()) {
        return std::nullopt;
    }
    return Cost->front();
}

// The story model that names islands is not built yet, so the island goes by its area title.
std::string ShopItemLocker::Description() const
{
    return Game::Localize("locked_by_island", {Game::Localize("area_title_" + std::to_string(LockByIslandId))});
}

template <>
struct engine::json::Mapping<ShopItemLocker> {
    using T = ShopItemLocker;
    static constexpr auto Fields = std::make_tuple(Field("island", &T::LockByIslandId), Field("cost", &T::Cost));
};

template struct engine::json::RecordCodec<ShopItemLocker>;
