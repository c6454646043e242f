/*
 * Answers how a shop item's lock is described and bought off, and maps the lock to the JSON keys
 * "island" and "cost".
 */
#include "Static/Shop/ShopItemLocker.h"

#include "engine/json/RecordCodec.h"

#include "Game.h"
#include "User/Story/UserStories.h"
#include "User/Story/UserStory.h"
#include "User/UserData.h"

std::optional<ItemCount> ShopItemLocker::Price() const
{
    if (!CanUnlock()) {
        return std::nullopt;
    }
    // CanUnlock has ruled out a missing or empty Cost, so front() has an element to read.
    return Cost->front();
}

// Without a player (the catalogue alone) the island goes by its area title.
std::string ShopItemLocker::Description() const
{
    UserStories* stories = Game::User != nullptr ? Game::User->UserStories.get() : nullptr;
    // With no stories at hand, island 7 is looked up as "area_title_7".
    const std::string island = stories != nullptr ? stories->GetUserStory(LockByIslandId).Title()
                                                  : Game::Localize("area_title_" + std::to_string(LockByIslandId));
    return Game::Localize("locked_by_island", {island});
}

template <>
struct engine::json::Mapping<ShopItemLocker> {
    using T = ShopItemLocker;
    static constexpr auto Fields = std::make_tuple(Field("island", &T::LockByIslandId), Field("cost", &T::Cost));
};

template struct engine::json::RecordCodec<ShopItemLocker>;
