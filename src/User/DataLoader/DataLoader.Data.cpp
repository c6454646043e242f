/*
 * Fetches the static catalogue, the user record, the localisation, the social profile, the friends
 * and the maps, and writes the answers into the shared Game objects. The steps are promises meant
 * to be chained, and the WithLog variants wrap them in Logged, which reports their start and
 * completion to the server log. Order matters: requests need the query manager behind
 * Game::Network, and the user steps need Game::User. Failure is not treated alike: a bad catalogue
 * rejects and stops the chain, while a localisation file that does not load is only logged.
 */
#include "User/DataLoader/DataLoader.h"

#include "BuildSettings/BuildSettings.h"
#include "Core/DesignedWaits.h"
#include "Game.h"
#include "GameLogger.h"
#include "GameServices.h"
#include "Localization/GameLocalization.h"
#include "Map/MapLoader.h"
#include "Network/Logs/ServerLogs.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Login/GetModelOperation.h"
#include "Network/Queries/Operations/Api/StaticData/GetFileOperation.h"
#include "Network/Queries/Operations/Api/StaticData/StaticDataOperation.h"
#include "Network/Queries/Operations/Api/User/UserInfoOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/StaticData/StaticDataFiles.h"
#include "Platform/Adapter/AbstractSocialAdapter.h"
#include "Platform/Adapter/SocialNetwork.h"
#include "Platform/Mobile/PlatformMobile.h"
#include "Platform/Mobile/Purchases/AbstractStorePurchases.h"
#include "Static/Areas/Area.h"
#include "Static/FarmEditor/FarmEditorStaticData.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "User/AllUsers.h"
#include "User/Friends/UserFriends.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMaps.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/Log.h"
#include "engine/core/Waits.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace {

std::string NetworkCode() { return Game::Social != nullptr ? Game::Social->Network.value_or("") : std::string(); }

// One line that names an invalid file is enough to condemn the whole answer; null lines are passed
// over.
bool HasInvalidCachedFiles(const StaticDataOperation::ResponseList& lines)
{
    return std::any_of(lines.begin(), lines.end(),
        [](const auto& line) { return line != nullptr && !line->InvalidFiles.empty(); });
}

} // namespace

// Asks for the catalogue files of the current network and checks the answer before handing it on.
// The flag limits the repetition: the first call runs with false, an invalid answer leads to one
// call with true, and a second invalid answer throws, so at most two checked answers are fetched.
engine::Promise<StaticDataOperation::ResponseList> DataLoader::RequestCatalogue(bool isRetry)
{
    auto operation = std::make_shared<StaticDataOperation>(StaticDataFiles::Files(NetworkCode()));
    return Manager().RequestWithMultiResponse(operation, true).Then([isRetry](const StaticDataOperation::ResponseList& lines) {
        if (!HasInvalidCachedFiles(lines)) {
            return engine::Promise<StaticDataOperation::ResponseList>::Resolved(lines);
        }
        // Without this stop, a cache that stays invalid would make the method call itself without
        // end.
        if (isRetry) {
            throw std::runtime_error("[DataLoader] Cached catalogue files are still invalid after fetching them again");
        }
        engine::Log::Write(engine::LogLevel::Warning, "[DataLoader] Fetching the catalogue again for its invalid cached files");
        return RequestCatalogue(true);
    });
}

engine::Promise<void> DataLoader::LoadStaticWithCRC()
{
    return RequestCatalogue().Then([](const StaticDataOperation::ResponseList& lines) {
        engine::Log::Write(engine::LogLevel::Info, "CRC static data loaded");
        // The first line that throws leaves the following ones unloaded, while those before it
        // have already been applied. The rejection carries no exception, so LogFailure writes only
        // its general text.
        try {
            for (const auto& line : lines) {
                Game::Static->LoadWithCrc(*line);
            }
        } catch (...) {
            // Already logged by the catalogue; the chain ends here.
            return engine::Promise<void>::Rejected(nullptr);
        }
        engine::Log::Write(engine::LogLevel::Info, "CRC Static data parsed");
        return engine::Promise<void>::Resolved();
    });
}

// Requests the user record, lets a designed number of frames pass, then initialises the user if
// needed and applies the answer. A null answer still leaves an initialised user and a shown uid.
engine::Promise<void> DataLoader::GetUserInfo(std::optional<std::string> advertisingId)
{
    auto operation = std::make_shared<UserInfoOperation>(_needChangeSsk, std::move(advertisingId));
    return Manager()
        .RequestPromise(operation, true)
        .Then([](const std::shared_ptr<BaseApiResponse>& answer) {
            // The answer is captured and returned again because the next step needs it, not the
            // result of the wait.
            return engine::Waits::NextFrame(DesignedWaits::Frames(1)).Then([answer] { return answer; });
        })
        .Then([self = shared_from_this()](const std::shared_ptr<BaseApiResponse>& answer) {
            UserData& user = *Game::User;
            // The uid is the key, so a user already listed is not initialised again when the
            // record is fetched once more. Initialising comes before the update, so the answer is
            // applied to a prepared user.
            if (!Game::AllUsers->Contains(user.Uid())) {
                user.Init(self->_services.Poller());
                Game::AllUsers->Init(Game::User);
            }
            if (answer != nullptr) {
                Game::ServerDataUpdater->Update(*answer);
            }
            self->ShowUid();
            // The group is read after the update, so a value changed by the answer is the one
            // shown.
            if (PreloaderScreen* preloader = self->_preloader.Get(); preloader != nullptr && Game::User != nullptr) {
                preloader->SetGroup(Game::User->Group);
            }
        });
}

// The file name depends on GameLocalization::Locale, so InitLocale must have run. A missing
// answer, an empty file, a refused text and a failed request end alike: an error is logged and the
// promise still resolves.
engine::Promise<void> DataLoader::LoadLocalization()
{
    auto operation = std::make_shared<GetFileOperation<engine::json::Value>>(
        GameLocalization::MainFileName(GameLocalization::Locale));
    return Manager().RequestPromise(operation, true).Then(
        [](const std::shared_ptr<GetFileOperation<engine::json::Value>::Response>& answer) {
            const engine::json::Value* file = answer != nullptr ? answer->File() : nullptr;
            if (file == nullptr || !Game::Localization->LoadFile(engine::json::ToText(*file))) {
                GameLogger::error("[DataLoader] The localisation file did not load");
            }
        },
        [](const std::exception_ptr&) { GameLogger::error("[DataLoader] The localisation file did not load"); });
}

engine::Promise<void> DataLoader::InitMobilePlatform()
{
    // The platform object is created once and kept, while the purchases are started on each call.
    // The returned promise does not wait for them.
    if (Game::Mobile == nullptr) {
        Game::Mobile = std::make_shared<PlatformMobile>();
        Game::Mobile->Init();
    }
    Debug("[DataLoaderMobile] Purchases");
    Game::Mobile->Purchases->StartInitialize();
    return engine::Promise<void>::Resolved();
}

engine::Promise<void> DataLoader::LoadMap()
{
    UserMap* farm = Game::User->Maps != nullptr ? Game::User->Maps->Farm() : nullptr;
    if (farm == nullptr || Game::MapLoader == nullptr) {
        engine::Log::Write(engine::LogLevel::Warning, "[DataLoader] No home map to load");
        return engine::Promise<void>::Resolved();
    }
    // The starting point is fixed before loading, because the callback itself changes _progress.
    // The map fills what is left of the bar: from 60, a fraction of 0.33 gives 60 + floor(13.2) =
    // 73, and 1.0 gives 100.
    const int start = _progress;
    return Game::MapLoader->Load(MapKind::MapHome, *farm, [self = shared_from_this(), start](float fraction) {
        self->SetProgress(start + static_cast<int>(std::floor(static_cast<float>(100 - start) * fraction)));
    });
}

engine::Promise<void> DataLoader::LoadEditorData()
{
    if (BuildSettings::GameType() != GameTypeEnum::FarmEditor || Game::EditorStatic == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    const std::int32_t group = BuildSettings::ModelGroup();
    engine::Promise<void> items = GetModelOperation::LoadModelData("items", group).Then([](const engine::json::Value& data) {
        if (Game::Static != nullptr) {
            Game::Static->Items = std::make_shared<Items>(&data);
        }
    });
    // Both loads are started before either is awaited, so neither may rely on the other's result;
    // the step completes when both have.
    return engine::Promise<void>::All({items, Game::EditorStatic->Load(group)});
}

// Three outcomes compete for one promise: the profile arrives, the adapter fails, or the time runs
// out. The first to settle it wins, and a failed or late profile resolves it, so the player can go
// on without one.
engine::Promise<void> DataLoader::GetUserInfoFromSocialNetwork()
{
    engine::Log::Write(engine::LogLevel::Info, "getting user from social network");
    engine::Promise<void> done;
    AbstractSocialAdapter* adapter = Game::Social != nullptr ? Game::Social->Adapter.get() : nullptr;
    if (adapter == nullptr || Game::User == nullptr) {
        done.Resolve();
        return done;
    }
    adapter->GetProfile().Done(
        [done](const SocialProfile& profile) mutable {
            if (!done.IsPending()) {
                return; // came after the wait was given up
            }
            engine::Log::Write(engine::LogLevel::Info, "got user from social network");
            // The timeout also covers this save. If it fires first, the step resolves and
            // ResolveOnce or RejectOnce drops the later result. A save that fails in time does
            // reject the step, unlike a failed profile.
            TakeProfile(profile).Done([done]() mutable { Utils::ResolveOnce(done); },
                [done](const std::exception_ptr& error) mutable { Utils::RejectOnce(done, error); });
        },
        [done](const std::exception_ptr&) mutable {
            engine::Log::Write(engine::LogLevel::Warning, "Can't get user info from social network");
            Utils::ResolveOnce(done);
        });
    // A network that never answers must not hold the load for ever.
    engine::Waits::UnscaledSeconds(PROFILE_TIMEOUT).Done([done] {
        if (done.IsPending()) {
            engine::Log::Write(engine::LogLevel::Warning, "Can't get user info from social network");
            Utils::ResolveOnce(done);
        }
    });
    return done;
}

engine::Promise<void> DataLoader::TakeProfile(const SocialProfile& profile)
{
    UserData& user = *Game::User;
    // Only a default name is replaced, so a name the player already has survives; the avatar is
    // taken from the profile either way.
    if (user.IsDefaultName()) {
        // Logged before the change, because the line quotes the old name.
        engine::Log::Write(engine::LogLevel::Info,
            "Name changed. Was name: " + user.FirstName() + ". New name: " + profile.FirstName + ".");
        user.SetFirstName(profile.FirstName);
        user.LastName = profile.LastName;
    }
    user.AvatarURL = profile.Avatar;
    return user.SaveUserNameAndAvatarRequest(true);
}

engine::Promise<void> DataLoader::GetFriends()
{
    UserData* user = Game::User.get();
    return user != nullptr && user->Friends != nullptr ? user->Friends->InitFriends() : engine::Promise<void>::Resolved();
}

// The tests run from top to bottom and the first match decides; an area that matches none of them
// is loaded as a home map.
engine::Promise<void> DataLoader::LoadFriendMap(UserMap& map)
{
    if (Game::MapLoader == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    const Area& area = map.Area();
    // The second estate has a map kind of its own; loaded as a home map it lost its estate objects.
    const MapKind kind = area.IsEstate2() ? MapKind::MapEstate2
        : area.IsEstate()                 ? MapKind::MapEstate
        : area.IsZoo()                    ? MapKind::MapZoo
                                          : MapKind::MapHome;
    return Game::MapLoader->Load(kind, map);
}

// The session is checked before the friends and again before the localisation. An error that
// appears while the friends load therefore rejects the chain, and the localisation is not
// requested.
engine::Promise<void> DataLoader::LoadFriendsAndLocalizationInOrder()
{
    auto self = shared_from_this();
    return CheckSSK()
        .Then([self] {
            self->SetProgress(42);
            return GetUserFriendsWithLog();
        })
        .Then([] { return CheckSSK(); })
        .Then([self] {
            self->SetProgress(44);
            return self->LoadLocalizationWithLog();
        });
}

// --- Step logs

void DataLoader::Slog(std::string_view message)
{
    // Until Game::User exists, messages are dropped without notice.
    if (Game::User != nullptr && Game::User->IsNeedSendDLMLogs) {
        ServerLogs::SendLog(message);
    }
}

// Only success writes the completion line; a rejection passes through unchanged. A start without a
// matching completion therefore marks a step that failed or is still waiting.
engine::Promise<void> DataLoader::Logged(std::string_view name, const std::function<engine::Promise<void>()>& step)
{
    // The name is copied because the view may no longer be valid when the step completes.
    const std::string stepName(name);
    Slog(stepName + " start");
    return step().Then([stepName] { Slog(stepName + " complete"); });
}

engine::Promise<void> DataLoader::LoadAddressablesCatalogsWithLog()
{
    // The numbers are this step's share of the bar in percent: catalogs that are half loaded show
    // 20.
    return Logged("LoadAllAddressablesCatalog", [self = shared_from_this()] { return self->LoadAllAddressablesCatalog(15, 25); });
}

engine::Promise<void> DataLoader::LoadStaticWithLog()
{
    return Logged("LoadStaticWithCRC", [self = shared_from_this()] { return self->LoadStaticWithCRC(); });
}

engine::Promise<void> DataLoader::LoadEditorDataWithLog()
{
    // Tested here as well as inside the step, so that other game types send no log lines for a
    // step that does nothing.
    if (BuildSettings::GameType() != GameTypeEnum::FarmEditor) {
        return engine::Promise<void>::Resolved();
    }
    return Logged("LoadEditorData", [] { return LoadEditorData(); });
}

engine::Promise<void> DataLoader::LoadLocalizationWithLog()
{
    // A completion line does not prove that the texts were loaded, since the step resolves after a
    // failure too.
    return Logged("LoadLocalization", [self = shared_from_this()] { return self->LoadLocalization(); });
}

engine::Promise<void> DataLoader::GetUserFromServerWithLog(std::optional<std::string> advertisingId)
{
    return Logged("GetUserFromServer",
        [self = shared_from_this(), advertisingId] { return self->GetUserInfo(advertisingId); });
}

engine::Promise<void> DataLoader::GetUserFromSocialNetworkWithLog()
{
    // The completion line also appears when the profile failed or timed out, because the step
    // resolves in those cases.
    return Logged("GetUserInfoFromSocialNetwork", [] { return GetUserInfoFromSocialNetwork(); });
}

engine::Promise<void> DataLoader::GetUserFriendsWithLog()
{
    return Logged("GetUserFriends", [] { return GetFriends(); });
}
