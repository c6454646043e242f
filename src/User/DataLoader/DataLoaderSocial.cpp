/*
 * Builds the web page's loading chain, in which a rejected step skips the rest and goes to Finish.
 * Load registers the player with the login the adapter holds, prepares content and scene, hands
 * the data phase to LoadFast or LoadOld and ends with the map. Both forms load the same data; they
 * differ in what runs at once and in the session-key checks between steps, which only LoadOld has.
 */
#include "User/DataLoader/DataLoaderSocial.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Game.h"
#include "Platform/Adapter/AbstractSocialAdapter.h"
#include "Platform/Adapter/SocialNetwork.h"

#include "engine/core/Log.h"

#include <memory>
#include <optional>
#include <string>

namespace {

std::optional<std::string> Given(const std::string& text)
{
    // An empty text means no login: registration then gets nullopt instead of an empty uid or key.
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

} // namespace

DataLoaderSocial::DataLoaderSocial(
    GameServices& services, bool needChangeSsk, engine::json::Value iframeVars, MainSceneLoaded onMainSceneLoaded)
    : DataLoader(services, needChangeSsk, std::move(onMainSceneLoaded), std::move(iframeVars))
{
}

engine::Promise<void> DataLoaderSocial::Load(PreloaderScreen* preloader)
{
    auto self = std::static_pointer_cast<DataLoaderSocial>(shared_from_this());
    auto chain = DataLoader::Load(preloader)
                     .Then([self] {
                         self->SetProgress(1);
                         self->SetProgress(3);
                         // Read when this step runs, after the base load has resolved, not while
                         // the chain is built. Without an adapter the player is registered with no
                         // earlier login.
                         const AbstractSocialAdapter* adapter = Game::Social->Adapter.get();
                         return adapter != nullptr
                             ? self->RegisterUser(std::nullopt, Given(adapter->VtroUid()), Given(adapter->VtroAuthKey()))
                             : self->RegisterUser(std::nullopt, std::nullopt, std::nullopt);
                     })
                     .Then([self] {
                         self->SetProgress(5);
                         return self->GetBackendServer();
                     })
                     .Then([] { return CheckSSK(); })
                     .Then([self] { return self->AddressablesInit(6, 10); })
                     .Then([self] { return self->LoadMainScene(10, 15); })
                     .Then([self] { return AssetsManager::FAST_LOAD() ? self->LoadFast() : self->LoadOld(); })
                     .Then([] { return CheckSSK(); })
                     .Then([self] {
                         self->SetProgress(50);
                         return CheckSSK();
                     })
                     .Then([self] { return self->LoadMap(); })
                     .Then([] { Slog("onCompleteLoad"); });
    return Finish(chain);
}

engine::Promise<void> DataLoaderSocial::LoadOld()
{
    auto self = std::static_pointer_cast<DataLoaderSocial>(shared_from_this());
    // One step at a time. The player's state comes before the profile, because the profile's names
    // are taken only while the player has the default one.
    return LoadAddressablesCatalogsWithLog()
        .Then([self] { return self->UpdateCatalogs(25, 30); })
        .Then([self] { return self->LoadStaticWithLog(); })
        .Then([] { return LoadEditorDataWithLog(); })
        .Then([] { return CheckSSK(); })
        .Then([self] {
            self->SetProgress(40);
            return self->GetUserFromServerWithLog();
        })
        .Then([] { return GetUserFromSocialNetworkWithLog(); })
        .Then([self] { return self->LoadFriendsAndLocalizationInOrder(); });
}

engine::Promise<void> DataLoaderSocial::LoadFast()
{
    engine::Log::Write(engine::LogLevel::Debug, "Use Fast Load");
    auto self = std::static_pointer_cast<DataLoaderSocial>(shared_from_this());
    // Only the pairs inside All run at once. Unlike in the mobile form, static data waits for
    // catalogues, texts and editor data; the profile and the friends wait for the player.
    return engine::Promise<void>::All({LoadAddressablesCatalogsWithLog(), LoadLocalizationWithLog()})
        .Then([self] { return self->UpdateCatalogs(25, 30); })
        .Then([] { return LoadEditorDataWithLog(); })
        .Then([self] { return self->LoadStaticWithLog(); })
        .Then([self] { return self->GetUserFromServerWithLog(); })
        .Then([] { return engine::Promise<void>::All({GetUserFromSocialNetworkWithLog(), GetUserFriendsWithLog()}); });
}
