/*
 * Passes an operation to the query manager's MultiRequest, either straight away or from a
 * continuation on the given promise, and drops it quietly when there is no network.
 */
#include "User/Map/UserMapRequests.h"

#include "Game.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/IOperation.h"

namespace {

void QueueMapRequestNow(const std::shared_ptr<IOperation>& operation)
{
    if (Game::Network != nullptr && Game::Network->QueryManager != nullptr) {
        // A dropped batch is the request manager's to report; the model already changed.
        Game::Network->QueryManager->MultiRequest(operation).Catch([](const std::exception_ptr&) {});
    }
}

} // namespace

void UserMapRequests::Queue(std::shared_ptr<IOperation> operation, const std::optional<engine::Promise<void>>& delay)
{
    if (!delay) {
        QueueMapRequestNow(operation);
        return;
    }
    // The lambda holds its own shared pointer, so the operation outlives this call; the network is
    // looked up when the promise resolves, not now.
    delay->Then([operation] { QueueMapRequestNow(operation); }).Done();
}
