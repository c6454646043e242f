#pragma once
// One server command: it owns its request record, collects the answer records
// of its exchange and raises Success once with all of them, in line order. An
// operation serves one exchange only.
//
// C++ cannot name a class's nested types in its own base list, so a command
// declares its request (and answer) record just before the operation class and
// names it there as `Request` (and `Response`); see CheatGetItemOperation.h.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/OperationAnswers.h"

#include <concepts>
#include <memory>
#include <utility>

template <std::derived_from<BaseRequest> TRequest, std::derived_from<BaseResponse> TResponse>
class Operation : public OperationAnswers<TResponse> {
public:
    using RequestType = TRequest;

    TRequest* RequestObject() const override { return _requestObject.get(); }

protected:
    Operation() = default;

    // Called once by the concrete constructor with the filled record; a game
    // command's record takes the player's keys and the game time here.
    void SetRequestObject(std::shared_ptr<TRequest> request)
    {
        if constexpr (std::derived_from<TRequest, BaseApiRequest>) {
            request->TakeCommonValues();
        }
        _requestObject = std::move(request);
    }

private:
    std::shared_ptr<TRequest> _requestObject;
};
