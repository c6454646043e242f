/*
 * Joins queued requests into one command: preparing strips the shared keys from the inner
 * requests, and writing nests their JSON in the batch's own.
 */
#include "Network/Queries/BaseApiMultiRequest.h"

BaseApiMultiRequest::BaseApiMultiRequest() : BaseApiRequest("requests") {}

void BaseApiMultiRequest::PrepareToSend()
{
    for (const auto& request : requests) {
        request->SetAsMulti();
    }
    BaseApiRequest::PrepareToSend();
}

engine::json::Value BaseApiMultiRequest::Write() const
{
    // The cast selects the base record; the inner list is added by hand.
    engine::json::Value json = engine::json::ToJson(static_cast<const BaseApiRequest&>(*this));
    engine::json::Value inner = engine::json::Value::array();
    for (const auto& request : requests) {
        inner.push_back(request->Write());
    }
    json["requests"] = std::move(inner);
    return json;
}
