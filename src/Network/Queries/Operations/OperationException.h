#pragma once
// A failure with its kind, for callers that reject with an error kind.

#include "Network/Queries/Operations/QueryErrorType.h"

#include <stdexcept>
#include <string>

class OperationException : public std::runtime_error {
public:
    explicit OperationException(QueryErrorType errorType, std::string message = "No Discription");

    QueryErrorType ErrorType;

    // "OperationException <kind>: <message>"
    std::string ToString() const;
};
