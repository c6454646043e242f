/*
 * Resolves one area's texts, pictures, character, map, offer and decor, and decides whether it
 * counts as an event and belongs on the map. Much hinges on UserStoryIsland: with an island the
 * title and icon come from it, without one they are built from the area id. The event and map
 * tests rest on Time and StoryProgress, which the server records fill. The owner's parts are
 * reached behind null checks, so a story without an owner still answers.
 */
#include "User/Story/UserStory.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "Localization/GameLocalization.h"
#include "Network/Queries/ServerObjects/Map/ServerStoryAreaData.h"
#include "User/Map/Components/StaticComponents/UserMapLocationStatic.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMaps.h"
#include "User/Offers/UserOffer.h"
#include "User/Offers/UserOfferType.h"
#include "User/Offers/UserOffers.h"
#include "User/Story/Decor/UserStoriesDecor.h"
#include "User/Story/UserStoryIsland.h"
#include "User/UserCharacter.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace {

constexpr const char* STORY_EVENT_ICON = "map_event_icon";

// The area's own text when the localisation holds its key, else the shared one.
std::string AreaOrSharedText(const std::string& sharedKey, int areaId)
{
    // For area 12 and "area_end_title" the own key is "area_end_title_12"; without that key, or
    // without a localisation, the shared "area_end_title" is used.
    const std::string own = sharedKey + "_" + std::to_string(areaId);
    const bool hasOwn = Game::Localization != nullptr && Game::Localization->ContainsKey(own);
    return Game::Localize(hasOwn ? own : sharedKey);
}

} // namespace

// Area 12 and "map_event_icon" give "img/StoryMap/events/12/map_event_icon".
std::string UserStory::GetEventFilePath(const std::string& fileName, int areaId)
{
    return std::string(BASE_EVENT_PATH) + std::to_string(areaId) + "/" + fileName;
}

std::string UserStory::Title() const
{
    if (UserStoryIsland != nullptr) {
        return UserStoryIsland->Title();
    }
    return Game::Localize("area_title_" + std::to_string(AreaId));
}

std::string UserStory::Desc() const { return Game::Localize("area_desc_" + std::to_string(AreaId)); }

std::string UserStory::GetEventFilePath(const std::string& fileName) const { return GetEventFilePath(fileName, AreaId); }

void UserStory::UpdateAreaData(const ServerStoryAreaData& record)
{
    // An empty state or an end time of 0 means the record says nothing about it, so the earlier
    // value stays.
    if (!record.State.empty()) {
        StoryProgress.UpdateStatus(record.State);
    }
    if (record.EndTime > 0) {
        Time.SetEndTime(record.EndTime);
    }
}

// A start time of 1 or more makes even a chapter island an event story; without one, only a story
// with no island is an event.
bool UserStory::IsEventStory() const { return Time.StartTime >= 1 || UserStoryIsland == nullptr; }

bool UserStory::NeedToShowInMap() const
{
    // Any one of these is enough, before the running state is looked at. An event that is
    // announced but has not started is shown although its progress may not be active yet; an event
    // past all four must be active, not due to close and not complete.
    if (UserStoryIsland != nullptr || !Time.HaveLevel() || (Time.HaveStartTime() && !Time.HaveStarted())
        || StoryProgress.NeedInit()) {
        return true;
    }
    return StoryProgress.IsActiveIsland() && !StoryProgress.IsNeedToClose() && !StoryProgress.IsComplete();
}

std::string UserStory::EndTitle() const { return AreaOrSharedText("area_end_title", AreaId); }

std::string UserStory::EndDesc() const { return AreaOrSharedText("area_end_desc", AreaId); }

std::string UserStory::PersName() const
{
    // Tries the map's main character first, then the owner's character, then the name for sex 0,
    // so a story without map or owner still gets a name. An empty main character counts as none.
    const ::UserMap* map = UserMap();
    const auto* location = map != nullptr ? map->GetUserMapComponent<UserMapLocationStatic>() : nullptr;
    if (location != nullptr && location->MainPers && !location->MainPers->empty()) {
        return *location->MainPers;
    }
    return UserData != nullptr && UserData->Character != nullptr ? UserData->Character->Sex()
                                                                  : UserCharacter::GetSex(0);
}

std::string UserStory::IconPath() const
{
    return UserStoryIsland != nullptr ? UserStoryIsland->IconAddressableName() : GetEventFilePath(STORY_EVENT_ICON);
}

engine::Promise<engine::Handle<engine::GameObject>> UserStory::GetPipkaIcon(engine::GameObject* container) const
{
    AssetsManager* assets = AssetsManager::Instance();
    if (assets == nullptr) {
        return engine::Promise<engine::Handle<engine::GameObject>>::Rejected(nullptr);
    }
    return assets->Create<engine::GameObject>(IconPath(), container);
}

engine::Promise<void> UserStory::GetFakePipkaIcon(engine::GameObject* container)
{
    // The icon path uses the fixed area 1001, not a story's own id, so no story object is needed.
    // The returned promise carries no icon; it only tells whether one was placed, and a null icon
    // counts as a failure.
    AssetsManager* assets = AssetsManager::Instance();
    if (assets == nullptr) {
        return engine::Promise<void>::Rejected(nullptr);
    }
    engine::Promise<void> placed;
    assets->Create<engine::GameObject>(GetEventFilePath(STORY_EVENT_ICON, FAKE_ANIMAL_AREA_ID), container)
        .Then([placed](const engine::Handle<engine::GameObject>& icon) mutable {
            if (icon == nullptr) {
                placed.Reject();
                return;
            }
            placed.Resolve();
        })
        .Done();
    return placed;
}

::UserMap* UserStory::UserMap() const
{
    return UserData != nullptr && UserData->Maps != nullptr ? (*UserData->Maps)[AreaId] : nullptr;
}

std::shared_ptr<::UserOffer> UserStory::UserOffer()
{
    // Tested before the cache, so a location without an event type gives no offer even if one was
    // found earlier.
    if (Time.SubType.empty()) {
        return nullptr;
    }
    // The weak pointer does not keep the offer alive. Once its last owner lets go, the lock fails
    // and the offer is looked up again; a search that found nothing is repeated on the next call
    // too.
    if (auto cached = _userOffer.lock()) {
        return cached;
    }
    const UserOfferType* type = UserOfferType::GetByType(Time.SubType);
    const UserOffers* offers = UserData != nullptr ? UserData->Offers.get() : nullptr;
    auto offer = type && offers != nullptr ? offers->GetByType(*type) : nullptr;
    _userOffer = offer;
    return offer;
}

UserDecorAreaProgress* UserStory::StoryDecor() const
{
    // Indexing makes the area's progress on first use, so the result is null only without an owner
    // or its decor, not for an area not seen before.
    return UserData != nullptr && UserData->UserStoriesDecor != nullptr ? &(*UserData->UserStoriesDecor)[AreaId] : nullptr;
}

void UserStory::FreeOnComplete()
{
    if (UserData != nullptr && UserData->Items != nullptr) {
        UserData->Items->ClearArea(AreaId);
    }
}
