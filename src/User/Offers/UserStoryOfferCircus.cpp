/*
 * Runs the circus offer from server record to window, building and tutorial. Update merges records
 * into the tasks and the final reward, and CurTask picks the task to play by id. Opening the offer
 * shows the window while tasks are left, and afterwards sends the request that ends it. The
 * tutorial is made only after the offer's own building exists.
 */
#include "User/Offers/UserStoryOfferCircus.h"

#include "Game.h"
#include "GameLogger.h"
#include "Map/MapObjects/MapObjectStoryOfferCircus.h"
#include "Network/Queries/ServerObjects/StoryOffers/ServerStoryOfferCircus.h"
#include "Tutors/Events/CircusTutor.h"
#include "UI/HUD/Offers/StoryOfferIconCircus.h"
#include "UI/Screens/StoryOffers/StoryOfferCircusWindow.h"
#include "User/Offers/OfferIconTemplate.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/json/Mapper.h"

#include <nlohmann/json.hpp>

#include <algorithm>

engine::Promise<OfferIcon*> UserStoryOfferCircus::GetIcon()
{
    return UserOffer::GetIcon<StoryOfferIconCircus>();
}

void UserStoryOfferCircus::Update(const nlohmann::ordered_json& data)
{
    UserStoryOffer::Update(data);
    if (!data.is_object()) {
        return;
    }
    const auto record = engine::json::FromJson<ServerStoryOfferCircus>(data);
    // A record may be partial: a missing reward keeps the one already held, and missing tasks
    // leave the list as it was.
    if (record.Reward) {
        Reward = record.Reward;
    }
    if (!record.Tasks) {
        return;
    }
    for (const auto& [id, entry] : *record.Tasks) {
        FindOrAddTask<UserStoryOfferCircusTask>(id, *this).Update(&entry);
    }
}

UserStoryOfferAbstractTask* UserStoryOfferCircus::CurTask() const
{
    // Tasks sit in the order they were first received, so the search goes by id. With 1 and 2
    // complete and 3 open it gives 3; with all three complete it still gives 3, so the result is
    // null only when there are no tasks.
    const auto byId = TasksById();
    const auto open = std::find_if(byId.begin(), byId.end(), [](const auto* task) { return !task->IsComplete(); });
    if (open != byId.end()) {
        return *open;
    }
    return byId.empty() ? nullptr : byId.back();
}

bool UserStoryOfferCircus::NeedTutor() const
{
    const UserData* user = Game::User.get();
    return user == nullptr || user->Settings == nullptr || !user->Settings->WasCircusTutor();
}

void UserStoryOfferCircus::TryOpenWindow(const std::optional<ServerLogsParams::Map>&) { TryToShowWindow(false).Done(); }

engine::Promise<void> UserStoryOfferCircus::TryToShowWindow(bool)
{
    if (!IsAllComplete()) {
        StoryOfferCircusWindow* window = StoryOfferCircusWindow::Of(nullptr);
        return window != nullptr ? window->ClosePromise() : engine::Promise<void>::Resolved();
    }
    // An offer already removed is not ended again; the resolved promise lets a waiting caller go
    // on.
    if (!IsAvailable()) {
        return engine::Promise<void>::Resolved();
    }
    return SendEndQuery().Then([](const std::shared_ptr<BaseApiResponse>&) {});
}

MapObjectStoryOffer& UserStoryOfferCircus::CreateMapObject(MapBase& map, const std::shared_ptr<UserMapObject>& userMapObject)
{
    return CreateMapObject<MapObjectStoryOfferCircus>(map, userMapObject);
}

void UserStoryOfferCircus::AfterObjectCreate(UserStoryOffer& forOffer)
{
    // The call also reaches this offer for other offers' buildings, which must not start the
    // circus tutorial.
    if (&forOffer != this) {
        return;
    }
    // A running tutor hears the new circus itself; a second would stop in its constructor.
    if (_tutor == nullptr || !_tutor->IsAlreadyActive()) {
        _tutor = std::make_shared<CircusTutor>();
    }
    if (NeedTutor()) {
        GameLogger::info("[UserStoryOfferCircus] The circus tutorial is due");
    }
}
