/*
 * Keeps an availability flag per drop box kind and opens a box through a server request. Update
 * merges the server's flags into Available, IsAvailable reads them, and GetDropBox checks them
 * before sending anything. GetDropBox does not clear the flag itself.
 */
#include "User/DropBox/UserDropBox.h"

#include "Game.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Items/GetDropBoxOperation.h"
#include "Network/Queries/QueryManager.h"
#include "User/ServerDataUpdater.h"

bool UserDropBox::IsAvailable(int kind) const
{
    // A lookup with find adds no entry for an unknown kind, which counts as unavailable just like
    // a stored false.
    auto found = Available.find(kind);
    return found != Available.end() && found->second;
}

void UserDropBox::Update(const engine::json::OrderedMap<int, bool>* part)
{
    if (part == nullptr) {
        return;
    }
    for (const auto& [kind, flag] : *part) {
        Available[kind] = flag;
    }
    OnUpdate.Invoke();
}

engine::Promise<void> UserDropBox::GetDropBox(int kind)
{
    if (!IsAvailable(kind)) {
        return engine::Promise<void>::Rejected();
    }
    engine::Promise<void> done;
    QueryManager* queries = Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
    if (queries == nullptr) {
        return done;
    }
    // A failed request is the request manager's: the promise waits for an answer.
    queries->RequestPromise(std::make_shared<GetDropBoxOperation>(kind), true)
        .Done([done](const std::shared_ptr<BaseApiResponse>& answer) mutable {
            // The answer is applied before the promise resolves, so whoever waits on it already
            // sees the updated player data.
            if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
                Game::ServerDataUpdater->Update(*answer);
            }
            done.Resolve();
        },
        [](const std::exception_ptr&) {});
    return done;
}
