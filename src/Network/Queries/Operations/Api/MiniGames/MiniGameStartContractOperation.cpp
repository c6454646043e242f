/*
 * Fills a slot request named with the "_start_contract" suffix; the slot number is passed on as
 * given.
 */
#include "Network/Queries/Operations/Api/MiniGames/MiniGameStartContractOperation.h"

#include <memory>

MiniGameStartContractOperation::MiniGameStartContractOperation(const std::string& mainGameType, std::int32_t slot)
{
    auto request = std::make_shared<Request>(mainGameType + "_start_contract");
    request->Slot = slot;
    SetRequestObject(request);
}
