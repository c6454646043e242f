/*
 * Passes the events of an answer, and of the answers directly inside it, to the installed handler.
 * Absent or empty event maps are skipped, and without a handler nothing is read.
 */
#include "Network/Queries/Operations/ServerEventsHandler.h"

#include "Network/Queries/BaseApiResponse.h"

namespace {

void HandOverEvents(const std::optional<ServerEventsHandler::Events>& events)
{
    if (events && !events->empty()) {
        ServerEventsHandler::HandleServerEvents(*events);
    }
}

} // namespace

void ServerEventsHandler::HandOver(const BaseApiResponse& response)
{
    if (!HandleServerEvents) {
        return;
    }
    HandOverEvents(response.Events);
    if (response.Responses) {
        for (const auto& inner : *response.Responses) {
            HandOverEvents(inner.Events);
        }
    }
}
