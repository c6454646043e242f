#include "Network/Queries/Operations/Api/Session/ShowBankPos.h"

#include <memory>
#include <utility>

engine::json::Value ShowBankPosRequest::Write() const { return engine::json::ToJson(*this); }

ShowBankPos::ShowBankPos(ShowBankPosRequest::DataMap data)
{
    auto request = std::make_shared<Request>();
    request->data = std::move(data);
    SetRequestObject(request);
}
