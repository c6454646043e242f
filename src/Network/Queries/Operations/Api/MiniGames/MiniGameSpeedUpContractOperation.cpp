/*
 * Creates a slot request under the "_speedup_contract" suffix and sets its slot before handing it
 * to the base.
 */
#include "Network/Queries/Operations/Api/MiniGames/MiniGameSpeedUpContractOperation.h"

#include <memory>

MiniGameSpeedUpContractOperation::MiniGameSpeedUpContractOperation(const std::string& mainGameType, std::int32_t slot)
{
    auto request = std::make_shared<Request>(mainGameType + "_speedup_contract");
    request->Slot = slot;
    SetRequestObject(request);
}
