/*
 * Gives a marathon day's reward locally at once and sends the matching request without waiting for
 * its answer. The day that counts, the right to take it and the request are virtual, so the week
 * track reuses GetReward with its own rules.
 */
#include "User/Marathon2/UserMarathon2Day.h"

#include "Game.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Marathon/Marathon2GetChestRewardOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Marathon/ServerMarathon2RewardDay.h"
#include "User/Marathon2/UserMarathon2.h"
#include "User/Marathon2/UserMarathon2Week.h"
#include "User/MapStore/UserMapStore.h"
#include "User/UserData.h"
#include "User/UserItems.h"

int UserMarathon2Day::CurrentDay() const { return Day + Week.StartDay; }

bool UserMarathon2Day::IsCurrentDay() const { return CurrentDay() == Week.Marathon.CurDay; }

// Day 3 of a group starting at 10 belongs to marathon day 13 and can be taken from CurDay 13
// onwards, with no upper limit.
bool UserMarathon2Day::CanGet() const { return !Ended && Week.Marathon.CurDay >= CurrentDay(); }

void UserMarathon2Day::Update(const ServerMarathon2RewardDay& record)
{
    // A list missing from the record empties the held one instead of keeping it.
    Items = record.Items.value_or(std::vector<ItemCount>{});
    Entities = record.Entities.value_or(std::vector<EntityCount>{});
    Ended = record.Ended;
}

bool UserMarathon2Day::GetReward(std::optional<std::vector<ItemCount>>& shown)
{
    shown.reset();
    if (!CanGet()) {
        return false;
    }
    shown.emplace(Items);
    UserData* user = Game::User.get();
    if (user != nullptr && user->Items != nullptr) {
        user->Items->AddItems(Items);
    }
    if (user != nullptr && user->Store != nullptr) {
        user->Store->AddEntities(Entities);
    }
    for (const EntityCount& entity : Entities) {
        // This conversion only fills the list to show; the entities themselves went to the store
        // above.
        shown->push_back(ItemCount::ItemCountDirect::FromEntityCount(entity));
    }
    SendRequest();
    // From here CanGet refuses, so a second call gives nothing, even if the request fails.
    SetEnded();
    return true;
}

void UserMarathon2Day::SendRequest()
{
    if (Game::Network != nullptr && Game::Network->QueryManager != nullptr) {
        Game::Network->QueryManager->MultiRequest(std::make_shared<Marathon2GetChestRewardOperation>(Week.Week, Day))
            .Catch([](const std::exception_ptr&) {});
    }
}
