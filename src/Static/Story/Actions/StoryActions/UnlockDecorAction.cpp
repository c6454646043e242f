/*
 * Looks up a decor by map id and parameter 0, then starts two independent chains: the server
 * request and the on-screen presentation. Execute returns early when there is nothing to unlock or
 * show, and otherwise joins both chains into one promise. SendUnlock applies the answer to the
 * user's data, while Present runs the toast and then the tutorial.
 */
#include "Static/Story/Actions/StoryActions/UnlockDecorAction.h"

#include "BuildSettings/BuildSettings.h"
#include "Game.h"
#include "GameLogger.h"
#include "Map/MapBase.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Story/StoryDecorUnlockOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Static/Entities/Entity.h"
#include "Static/Shop/ShopItemEntity.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "UI/HUD/HUD.h"
#include "UI/Screens/Story/StoryDecorTutorWindow.h"
#include "UI/Screens/Story/UnlockDecorNotifyHUD.h"
#include "User/ServerDataUpdater.h"
#include "User/Story/Decor/UserDecorAreaProgress.h"
#include "User/Story/Decor/UserStoriesDecor.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

const ActionType& UnlockDecorAction::Type() const { return LocationQuests::GetActionType(TYPE); }

const std::vector<ParamValue>* UnlockDecorAction::ParamValues() const
{
    static const std::vector<ParamValue> table{{0, "Id декора", "1", ParamValue::ValueType::Int}};
    return &table;
}

engine::Promise<void> UnlockDecorAction::Execute()
{
    const MapBase* map = Game::Map();
    const int decorId = IntParam(0);
    const int areaId = map != nullptr ? map->Id() : 0;
    UserData* user = Game::User.get();
    std::optional<UserStoryDecor> decor;
    if (user != nullptr && user->UserStoriesDecor != nullptr) {
        decor = (*user->UserStoriesDecor)[areaId][decorId];
    }
    std::shared_ptr<Entity> entity;
    // Starts out resolved, so the paths that send no request, such as the farm editor's, can still
    // return it or join it.
    engine::Promise<void> server = engine::Promise<void>::Resolved();
    if (decor) {
        const std::shared_ptr<ShopItemEntity> entry = decor->Shop.ShopItem();
        // The lock state is the guard against repeats: an entry that is missing or already open
        // ends the run before any request or toast.
        if (entry == nullptr || !entry->Locked()) {
            return engine::Promise<void>::Resolved();
        }
        entity = entry->Entity();
        if (!BuildSettings::IsFarmEditor()) {
            server = SendUnlock(areaId, decorId);
        }
    }
    // Reached with no decor found, or with a locked entry that has no entity. In the second case
    // the request may already be on its way, so its promise is returned and a failure still
    // reaches the caller.
    if (entity == nullptr) {
        GameLogger::error("no entity for " + std::to_string(decorId) + " decor");
        return server;
    }
    if (user != nullptr && user->Settings != nullptr) {
        user->Settings->AddNewEntities({entity});
    }
    // The toast does not wait for the server's answer: both run side by side.
    return engine::Promise<void>::All({server, Present(entity)});
}

engine::Promise<void> UnlockDecorAction::Present(const std::shared_ptr<Entity>& entity)
{
    ::UnlockDecorNotifyHUD* toast = Game::HUD ? Game::HUD->UnlockDecorNotifyHUD() : nullptr;
    // A decor can have its own text: for model id "bench" the key "decor_notif_bench" is tried
    // first, and the general "decor_notif" is used when no such text exists.
    const std::string own = "decor_notif_" + entity->ModelId;
    engine::Promise<void> shown = toast != nullptr
        ? toast->AddNotif(entity, Utils::Localize(Utils::HasLocalize(own) ? own : "decor_notif"))
        : engine::Promise<void>::Resolved();
    // The tutorial flag is read only after the toast is over, so a tutorial seen in the meantime
    // is not shown again. Without user settings the window is shown.
    return shown.Then([entity] {
        const UserSettings* settings = Game::User != nullptr ? Game::User->Settings.get() : nullptr;
        return settings != nullptr && settings->WasStoryDecorTutor() ? engine::Promise<void>::Resolved()
                                                                     : StoryDecorTutorWindow::Of(entity);
    });
}

engine::Promise<void> UnlockDecorAction::SendUnlock(int areaId, int decorId) const
{
    // A missing request manager is reported as a rejected promise rather than a throw, so Execute
    // still goes on to the presentation.
    if (Game::Network == nullptr || Game::Network->QueryManager == nullptr) {
        return engine::Promise<void>::Rejected(std::make_exception_ptr(std::logic_error("[UnlockDecorAction] There is no request manager")));
    }
    return Game::Network->QueryManager->RequestPromise(std::make_shared<StoryDecorUnlockOperation>(areaId, decorId), false)
        .Then([](const std::shared_ptr<BaseApiResponse>& answer) {
            // The update runs inside the chain, so whoever waits on the returned promise finds the
            // answer already applied.
            if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
                Game::ServerDataUpdater->Update(*answer);
            }
        });
}
