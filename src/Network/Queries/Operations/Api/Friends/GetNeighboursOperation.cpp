/*
 * Builds the "nghbrs" request from a list of uids. The constructor moves the list into the record,
 * and Write serializes it through the Mapping.
 */
#include "Network/Queries/Operations/Api/Friends/GetNeighboursOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>
#include <utility>

engine::json::Value GetNeighboursRequest::Write() const { return engine::json::ToJson(*this); }

GetNeighboursOperation::GetNeighboursOperation(std::vector<std::string> nghbrs)
{
    auto request = std::make_shared<Request>();
    request->nghbrs = std::move(nghbrs);
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<GetNeighboursRequest> {
    using R = GetNeighboursRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // Here the key matches the member name, and also equals the request's action name.
        return std::make_tuple(Field("nghbrs", &R::nghbrs));
    });
};

template struct engine::json::RecordCodec<GetNeighboursRequest>;
