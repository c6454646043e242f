#pragma once
// The answer side of an operation: how its lines are read into its answer
// class, the records it collects and the one success that hands them over.
// It depends on the answer class alone, so the many commands answered with
// BaseApiResponse share one compiled copy of it (see OperationAnswers.cpp)
// instead of each command's source compiling it again.

#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/BaseResponse.h"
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

template <std::derived_from<BaseResponse> TResponse>
class OperationAnswers : public IOperation {
public:
    using ResponseType = TResponse;
    using ResponseList = std::vector<std::shared_ptr<TResponse>>;

    // Raised once after the last answer line, with every record received.
    engine::Event<const ResponseList&> Success;
    // The answer records received so far.
    ResponseList ResponseObjects;

    ~OperationAnswers() override;

    // "[" + the class name without namespace + "]"
    std::string ToString() const override;
    // Appends the record to ResponseObjects.
    virtual void OnResponse(std::shared_ptr<TResponse> response);
    std::shared_ptr<BaseResponse> ReadResponse(std::string_view line) const override;
    std::shared_ptr<BaseResponse> ErrorResponse(const std::string& message) const override;
    void AcceptResponse(std::shared_ptr<BaseResponse> response) final;
    void OnResponseEnd() final;

protected:
    OperationAnswers() = default;
};

// Defined out of the class, so that they are not inline: a source that sees
// the declaration below leaves them to OperationAnswers.cpp.

template <std::derived_from<BaseResponse> TResponse>
OperationAnswers<TResponse>::~OperationAnswers() = default;

template <std::derived_from<BaseResponse> TResponse>
std::string OperationAnswers<TResponse>::ToString() const
{
    return "[" + ShortTypeName(typeid(*this)) + "]";
}

template <std::derived_from<BaseResponse> TResponse>
void OperationAnswers<TResponse>::OnResponse(std::shared_ptr<TResponse> response)
{
    ResponseObjects.push_back(std::move(response));
}

template <std::derived_from<BaseResponse> TResponse>
std::shared_ptr<BaseResponse> OperationAnswers<TResponse>::ReadResponse(std::string_view line) const
{
    engine::json::Problems problems;
    auto record = engine::json::FromText<TResponse>(line, &problems);
    if (!record) {
        ThrowUnreadableResponse(problems);
    }
    LogResponseProblems(problems);
    return std::make_shared<TResponse>(std::move(*record));
}

template <std::derived_from<BaseResponse> TResponse>
std::shared_ptr<BaseResponse> OperationAnswers<TResponse>::ErrorResponse(const std::string& message) const
{
    auto response = std::make_shared<TResponse>();
    response->Error = message;
    return response;
}

template <std::derived_from<BaseResponse> TResponse>
void OperationAnswers<TResponse>::AcceptResponse(std::shared_ptr<BaseResponse> response)
{
    OnResponse(std::static_pointer_cast<TResponse>(std::move(response)));
}

template <std::derived_from<BaseResponse> TResponse>
void OperationAnswers<TResponse>::OnResponseEnd()
{
    if (Success.HasHandlers()) {
        Success.Invoke(ResponseObjects);
    }
}

extern template class OperationAnswers<BaseApiResponse>;
