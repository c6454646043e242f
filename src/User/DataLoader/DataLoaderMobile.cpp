/*
 * Builds the full and the soft load as chains of promise steps, where a rejected step skips the
 * ones after it and goes to Finish. Both run through TimedLoadData, which picks the sequential or
 * the parallel data phase, and put CheckSSK between steps so that a recorded failure stops the
 * chain before more work begins. The soft load has no registration and no scene step, and
 * remembers by owner and area which friend's map to load again.
 */
#include "User/DataLoader/DataLoaderMobile.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Game.h"
#include "Map/MapBase.h"
#include "Static/Areas/Area.h"
#include "User/AllUsers.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMaps.h"
#include "User/UserData.h"
#include "Utils/Amf/FlashUidGetter.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <memory>
#include <string>

engine::Promise<void> DataLoaderMobile::Load(PreloaderScreen* preloader)
{
    // The copies of this pointer in the steps keep the loader alive until the chain ends, even
    // when the caller lets go of it. A shared_ptr must already own the loader here, or
    // shared_from_this throws.
    auto self = std::static_pointer_cast<DataLoaderMobile>(shared_from_this());
    // The platform of this build gives no advertising id.
    const std::optional<std::string> advertisingId;
    auto chain = DataLoader::Load(preloader)
                     .Then([self] {
                         self->SetProgress(1);
                         self->SetProgress(2);
                         return GetLocalUserData();
                     })
                     .Then([self, advertisingId](const OldLogin& old) {
                         self->SetProgress(3);
                         return self->RegisterUser(advertisingId, old.Uid, old.AuthKey);
                     })
                     .Then([self] {
                         self->SetProgress(4);
                         // The old login goes only after registration has resolved. A failed
                         // registration skips this step, so the file is still there for the next
                         // start.
                         RemoveFlashData();
                         self->SetProgress(5);
                         return self->GetBackendServer();
                     })
                     .Then([] { return CheckSSK(); })
                     .Then([self] { return self->AddressablesInit(6, 10); })
                     .Then([self] { return self->LoadMainScene(10, 15); })
                     .Then([self, advertisingId] { return self->TimedLoadData(advertisingId); })
                     .Then([] { return CheckSSK(); })
                     .Then([self] {
                         self->SetProgress(50);
                         return self->InitMobilePlatform();
                     })
                     .Then([] { return CheckSSK(); })
                     .Then([self] { return self->LoadMap(); })
                     .Then([] { Slog("onCompleteLoad"); });
    return Finish(chain);
}

engine::Promise<void> DataLoaderMobile::SoftLoad(PreloaderScreen* preloader)
{
    auto self = std::static_pointer_cast<DataLoaderMobile>(shared_from_this());
    if (Game::User != nullptr) {
        // Set before the chain starts and cleared in Finally below, which runs for a failed chain
        // too, so the flag does not outlive the load.
        Game::User->IsSoftLoading = true;
    }
    // Taken before the data phase refreshes the players' records. It holds a uid and an area id,
    // not pointers, so it stays usable afterwards.
    const std::optional<ShownFriendMap> friendMap = FindShownFriendMap();
    const std::optional<std::string> advertisingId;
    auto chain = DataLoader::SoftLoad(preloader)
                     .Then([self] {
                         self->SetProgress(2);
                         self->SetProgress(5);
                         return self->GetBackendServer();
                     })
                     .Then([] {
                         Game::WaitingForLastUpdates = false;
                         return CheckSSK();
                     })
                     .Then([self] { return self->AddressablesInit(6, 10); })
                     .Then([self, advertisingId] { return self->TimedLoadData(advertisingId); })
                     .Then([self] { return self->InitMobilePlatform(); })
                     .Then([self] {
                         self->SetProgress(100);
                         return CheckSSK();
                     })
                     .Then([friendMap] { return LoadShownFriendMap(friendMap); })
                     .Then([] { return CheckSSK(); })
                     .Then([] { Slog("onCompleteSoftLoad"); });
    return Finish(chain).Finally([] {
        if (Game::User != nullptr) {
            Game::User->IsSoftLoading = false;
        }
    });
}

engine::Promise<DataLoaderMobile::OldLogin> DataLoaderMobile::GetLocalUserData()
{
    // The second handler turns a failed read into an empty login and so resolves the promise: an
    // unreadable old file does not stop the load.
    return FlashUidGetter::LoadUser().Then(
        [](const FlashUidGetter::FlashUserData& data) { return OldLogin{data.Uid, data.AuthKey}; },
        [](const std::exception_ptr&) { return OldLogin{}; });
}

void DataLoaderMobile::RemoveFlashData() { FlashUidGetter::RemoveUser(); }

engine::Promise<void> DataLoaderMobile::TimedLoadData(const std::optional<std::string>& advertisingId)
{
    const double start = engine::Time::UnscaledNow();
    auto phase = AssetsManager::FAST_LOAD() ? LoadFast(advertisingId) : LoadOld(advertisingId);
    return phase.Then([start] {
        engine::Log::Write(engine::LogLevel::Info, "LoadTime: " + std::to_string(engine::Time::UnscaledNow() - start));
    });
}

engine::Promise<void> DataLoaderMobile::LoadOld(const std::optional<std::string>& advertisingId)
{
    auto self = std::static_pointer_cast<DataLoaderMobile>(shared_from_this());
    // Each step waits for the one before, so the progress climbs in order: 15 to 25 for the
    // catalogues, 25 to 30 for their update, 40 at the player request, then 42 and 44. Once a
    // failure is on record, the check keeps the player request from being sent.
    return LoadAllAddressablesCatalog(15, 25)
        .Then([self] { return self->UpdateCatalogs(25, 30); })
        .Then([self] { return self->LoadStaticWithLog(); })
        .Then([] { return LoadEditorDataWithLog(); })
        .Then([] { return CheckSSK(); })
        .Then([self, advertisingId] {
            self->SetProgress(40);
            return self->GetUserFromServerWithLog(advertisingId);
        })
        .Then([self] { return self->LoadFriendsAndLocalizationInOrder(); });
}

engine::Promise<void> DataLoaderMobile::LoadFast(const std::optional<std::string>& advertisingId)
{
    engine::Log::Write(engine::LogLevel::Debug, "Use Fast Load");
    // The two groups have no order between them: content and texts in one, static data, player and
    // friends in the other. The step after this phase waits for both.
    return engine::Promise<void>::All({LoadDataFast(), LoadStaticAndUserFast(advertisingId)});
}

engine::Promise<void> DataLoaderMobile::LoadDataFast()
{
    auto self = std::static_pointer_cast<DataLoaderMobile>(shared_from_this());
    return engine::Promise<void>::All({LoadAddressablesCatalogsWithLog(), LoadLocalizationWithLog()})
        .Then([self] { return self->UpdateCatalogs(25, 30); })
        .Then([] { return LoadEditorDataWithLog(); });
}

engine::Promise<void> DataLoaderMobile::LoadStaticAndUserFast(const std::optional<std::string>& advertisingId)
{
    auto self = std::static_pointer_cast<DataLoaderMobile>(shared_from_this());
    // Order still matters within this group: the player is requested only once the static data is
    // loaded, and the friends only after the player.
    return LoadStaticWithLog()
        .Then([self, advertisingId] { return self->GetUserFromServerWithLog(advertisingId); })
        .Then([] { return GetUserFriendsWithLog(); });
}

std::optional<DataLoaderMobile::ShownFriendMap> DataLoaderMobile::FindShownFriendMap()
{
    MapBase* map = Game::Map();
    // Only another player's farm, zoo or estate counts. The home map, no map or a map of another
    // kind gives nullopt, and the soft load then ends without loading a map.
    if (map == nullptr || map->IsHome() || !(map->IsFarm() || map->IsZoo() || map->IsEstate())) {
        return std::nullopt;
    }
    return ShownFriendMap{map->UserMap().OwnerUid(), map->UserMap().Area().Id};
}

engine::Promise<void> DataLoaderMobile::LoadShownFriendMap(const std::optional<ShownFriendMap>& shown)
{
    if (!shown || Game::AllUsers == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    // The owner's record was refreshed by the data phase: its map is looked up again.
    std::shared_ptr<UserData> owner = Game::AllUsers->GetByUid(shown->OwnerUid);
    // A missing owner, an owner without maps and an area without a map all give null, and the step
    // then resolves without loading.
    UserMap* map = owner != nullptr && owner->Maps != nullptr ? (*owner->Maps)[shown->AreaId] : nullptr;
    return map != nullptr ? LoadFriendMap(*map) : engine::Promise<void>::Resolved();
}
