#pragma once
// The base of every game command posted to "api.php". Its text names the
// command's sequence number and action; each answer record first hands its
// analytics events to the platform.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/Operations/Operation.h"
#include "Network/Queries/Operations/ServerEventsHandler.h"

#include <concepts>
#include <memory>
#include <string>
#include <utility>

// The operation's text followed by its request's sequence number and action.
std::string ApiOperationText(std::string operationText, const BaseApiRequest* request);

template <std::derived_from<BaseApiRequest> TRequest, std::derived_from<BaseApiResponse> TResponse = BaseApiResponse>
class BaseApiOperation : public Operation<TRequest, TResponse> {
public:
    std::string GetRequestFile() const override { return "api.php"; }

    // "[OnlineOperation] [12] [online]"
    std::string ToString() const override
    {
        return ApiOperationText(Operation<TRequest, TResponse>::ToString(), this->RequestObject());
    }

    void OnResponse(std::shared_ptr<TResponse> response) override
    {
        ServerEventsHandler::HandOver(*response);
        Operation<TRequest, TResponse>::OnResponse(std::move(response));
    }

protected:
    BaseApiOperation() = default;
};
