/*
 * Counts each token request, then answers at once from the scripted Token; Reset restores the
 * defaults but leaves the events' subscribers in place.
 */
#include "Platform/Mobile/Notifications/PushMessagingStandIn.h"

#include <stdexcept>

engine::Promise<std::string> PushMessagingStandIn::GetToken()
{
    ++TokenRequests;
    if (!Token) {
        return engine::Promise<std::string>::Rejected(std::make_exception_ptr(std::runtime_error("no push token")));
    }
    return engine::Promise<std::string>::Resolved(*Token);
}

void PushMessagingStandIn::Reset()
{
    PermissionAnswer = Outcome::Completed;
    PermissionErrors.clear();
    Token = DEFAULT_TOKEN;
    PermissionRequests = 0;
    TokenRequests = 0;
}
