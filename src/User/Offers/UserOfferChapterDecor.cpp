/*
 * Applies the chapter offer's record on top of what the base class reads and holds the result as
 * shared pointers to the shop's own entries. Update builds that list from ids, IsAvailable depends
 * on it not being empty, and RefreshShopList later swaps its entries for the shop's current ones.
 * The chapter's name is looked up on each call, so the texts follow ChapterId.
 */
#include "User/Offers/UserOfferChapterDecor.h"

#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Game.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferChapterDecor.h"
#include "Static/Shop/ShopItemEntity.h"
#include "UI/Screens/Offers/OfferChapterDecorWindow.h"
#include "User/Shop/UserShop.h"
#include "User/Story/UserStories.h"
#include "User/Story/UserStoryChapter.h"
#include "User/UserData.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "engine/json/Mapper.h"

#include <nlohmann/json.hpp>

namespace {

std::shared_ptr<ShopItemEntity> ShopEntry(int id)
{
    // Null covers no player, no shop and a shop entry of another kind, so callers need a single
    // check.
    const UserShop* shop = Game::User != nullptr ? Game::User->Shop.get() : nullptr;
    return shop != nullptr ? std::dynamic_pointer_cast<ShopItemEntity>(shop->Get(id)) : nullptr;
}

} // namespace

bool UserOfferChapterDecor::IsAvailable() const { return UserOfferDynamicContent::IsAvailable() && !ShopList.empty(); }

std::string UserOfferChapterDecor::ChapterName() const
{
    if (Game::User == nullptr || Game::User->UserStories == nullptr) {
        return {};
    }
    const auto chapter = Game::User->UserStories->Chapters.GetById(ChapterId);
    return chapter != nullptr ? chapter->Title() : std::string();
}

std::string UserOfferChapterDecor::Desc() const
{
    return Game::Localize("offer_desc_" + (TranslKey ? *TranslKey : std::to_string(Id)), {ChapterName()});
}

void UserOfferChapterDecor::Update(const nlohmann::ordered_json& data)
{
    UserOfferDynamicContent::Update(data);
    if (!data.is_object()) {
        return;
    }
    const auto record = engine::json::FromJson<ServerOfferChapterDecor>(data);
    // A key the record leaves out keeps its earlier value, so a partial record resets nothing.
    Sale = record.Sale.value_or(Sale);
    // Only the first price counts; an empty list leaves the old one in place.
    if (record.Price && !record.Price->empty()) {
        Price = record.Price->front();
    }
    ChapterId = record.ChapterId.value_or(ChapterId);
    // A list that is present replaces the old one, even when empty, which makes the offer
    // unavailable. Ids without a fitting entry are dropped: ids 4 and 9 with only 9 in the shop
    // leave one entry.
    if (record.ShopIds) {
        ShopList.clear();
        for (const int id : *record.ShopIds) {
            if (auto entry = ShopEntry(id)) {
                ShopList.push_back(std::move(entry));
            }
        }
    }
    if (record.Areas) {
        Areas = *record.Areas;
    }
    // Raised last, so that listeners find every field already applied.
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(UserEvents::UserOfferUpdated<UserOfferChapterDecor>(this));
    }
}

void UserOfferChapterDecor::RefreshShopList()
{
    for (std::shared_ptr<ShopItemEntity>& entry : ShopList) {
        // An entry the shop no longer returns stays as it was, so the list keeps its length and
        // order.
        if (auto current = entry != nullptr ? ShopEntry(entry->Id) : nullptr) {
            entry = std::move(current);
        }
    }
}

void UserOfferChapterDecor::TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams)
{
    OfferChapterDecorWindow::Of(*this, addLogParams);
}
