/*
 * Runs a contract through a promise and waits for the server before the outcome is known.
 * RunContract checks through the inherited production code, takes the inputs from the local stock,
 * sends the request and undoes the removal on either outcome.
 */
#include "User/Map/Production/UserMapObjectMine.h"

#include "Game.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Contracts/ContractStartOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Static/Contracts/Contract.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include <stdexcept>

engine::Promise<void> UserMapObjectMine::RunContract(std::shared_ptr<::Contract> contract)
{
    if (contract == nullptr || !CanRunContract(*contract, nullptr) || Game::Network == nullptr
        || Game::Network->QueryManager == nullptr) {
        return engine::Promise<void>::Rejected();
    }
    // CanRunContract refused the case of no free slot, so the list has a front element.
    const int slotId = GetFreeSlots().front()->Id;
    const int areaId = AreaId();
    const std::vector<ItemCount> inputs = contract->InItems;
    // The inputs and area are captured by value, so the callbacks need neither this object nor the
    // contract.
    auto giveBack = [inputs, areaId] {
        if (Game::User != nullptr && Game::User->Items != nullptr) {
            Game::User->Items->AddItems(inputs, areaId);
        }
    };
    if (Game::User != nullptr && Game::User->Items != nullptr) {
        Game::User->Items->RemoveItems(inputs, areaId);
    }
    // The answer carries the stock after the run, so the local removal is undone first.
    auto operation = std::make_shared<ContractStartOperation>(areaId, slotId, contract->Id, Id);
    return Game::Network->QueryManager->RequestPromise(operation, false)
        .Then([giveBack](const std::shared_ptr<BaseApiResponse>& answer) {
            giveBack();
            if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
                Game::ServerDataUpdater->Update(*answer);
            }
        })
        .Catch([giveBack](const std::exception_ptr& error) {
            giveBack();
            // Throwing again keeps the promise rejected for the caller; std::rethrow_exception
            // needs a non-null pointer, hence the substitute.
            std::rethrow_exception(error != nullptr ? error : std::make_exception_ptr(std::runtime_error("contrstrt failed")));
        });
}
