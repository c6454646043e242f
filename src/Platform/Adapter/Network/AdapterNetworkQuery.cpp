/*
 * Moves the five constructor arguments into the query's fields; the resend count starts at 0 and
 * ToSN at false until the setters or OnErrorIteration change them.
 */
#include "Platform/Adapter/Network/AdapterNetworkQuery.h"

#include <utility>

AdapterNetworkQuery::AdapterNetworkQuery(std::optional<std::string> entryPoint, std::optional<TextMap> getParams,
    std::optional<TextMap> postParams, std::function<void(const engine::json::Value&)> onComplete,
    std::function<void(const std::string&)> onError)
    : EntryPoint(std::move(entryPoint))
    , GetParams(std::move(getParams))
    , PostParams(std::move(postParams))
    , OnComplete(std::move(onComplete))
    , OnError(std::move(onError))
{
}
