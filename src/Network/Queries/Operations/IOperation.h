#pragma once
// How the request manager holds an operation of any command: its request
// record, where it is posted, how its answer lines are read, and the hand-over
// of the answer records.

#include "Network/Queries/BaseRequest.h"
#include "Network/Queries/BaseResponse.h"

#include <memory>
#include <string>
#include <string_view>

class IOperation {
public:
    virtual ~IOperation() = default;

    // "[ClassName]", or more for game commands.
    virtual std::string ToString() const = 0;
    // Null until the concrete constructor has set it.
    virtual BaseRequest* RequestObject() const = 0;
    // The request file of the URL ("api.php" for game commands).
    virtual std::string GetRequestFile() const = 0;

    // One answer line read into the operation's answer class. Throws
    // std::runtime_error with the reader's message when the line is not such an answer.
    virtual std::shared_ptr<BaseResponse> ReadResponse(std::string_view line) const = 0;
    // An answer of the operation's class whose only content is "error".
    virtual std::shared_ptr<BaseResponse> ErrorResponse(const std::string& message) const = 0;
    // Hands over one answer record made by ReadResponse or ErrorResponse.
    virtual void AcceptResponse(std::shared_ptr<BaseResponse> response) = 0;
    // After the last answer line: raises the operation's success.
    virtual void OnResponseEnd() = 0;
};
