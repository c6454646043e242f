#pragma once
// One server command: it owns its request record, collects the answer records
// of its exchange and raises Success once with all of them, in line order. An
// operation serves one exchange only.
//
// C++ cannot name a class's nested types in its own base list, so a command
// declares its request (and answer) record just before the operation class and
// names it there as `Request` (and `Response`); see CheatGetItemOperation.h.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/IOperation.h"
#include "Network/Queries/Operations/ResponseReading.h"

#include "Utils/TypeName.h"

#include "engine/core/Event.h"
#include "engine/json/Mapper.h"

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

template <std::derived_from<BaseRequest> TRequest, std::derived_from<BaseResponse> TResponse>
class Operation : public IOperation {
public:
    using RequestType = TRequest;
    using ResponseType = TResponse;
    using ResponseList = std::vector<std::shared_ptr<TResponse>>;

    // Raised once after the last answer line, with every record received.
    engine::Event<const ResponseList&> Success;
    // The answer records received so far.
    ResponseList ResponseObjects;

    // "[" + the class name without namespace + "]"
    std::string ToString() const override { return "[" + ShortTypeName(typeid(*this)) + "]"; }
    TRequest* RequestObject() const override { return _requestObject.get(); }
    // Appends the record to ResponseObjects.
    virtual void OnResponse(std::shared_ptr<TResponse> response) { ResponseObjects.push_back(std::move(response)); }

    std::shared_ptr<BaseResponse> ReadResponse(std::string_view line) const override
    {
        engine::json::Problems problems;
        auto record = engine::json::FromText<TResponse>(line, &problems);
        if (!record) {
            ThrowUnreadableResponse(problems);
        }
        LogResponseProblems(problems);
        return std::make_shared<TResponse>(std::move(*record));
    }

    std::shared_ptr<BaseResponse> ErrorResponse(const std::string& message) const override
    {
        auto response = std::make_shared<TResponse>();
        response->Error = message;
        return response;
    }

    void AcceptResponse(std::shared_ptr<BaseResponse> response) final
    {
        OnResponse(std::static_pointer_cast<TResponse>(std::move(response)));
    }

    void OnResponseEnd() final
    {
        if (Success.HasHandlers()) {
            Success.Invoke(ResponseObjects);
        }
    }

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
