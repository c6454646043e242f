#include "Network/Queries/Operations/Api/MiniGames/MiniGameInitOperation.h"

#include <memory>

engine::json::Value MiniGameInitRequest::Write() const { return engine::json::ToJson(*this); }

MiniGameInitOperation::MiniGameInitOperation(const std::string& mainGameType, std::int32_t tid)
{
    auto request = std::make_shared<Request>(mainGameType + "_init");
    request->TimeId = tid;
    SetRequestObject(request);
}
