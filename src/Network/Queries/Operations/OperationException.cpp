/*
 * Carries an error kind beside the message, which the base class stores and what() returns.
 */
#include "Network/Queries/Operations/OperationException.h"

#include <utility>

OperationException::OperationException(QueryErrorType errorType, std::string message)
    : std::runtime_error(std::move(message))
    , ErrorType(errorType)
{
}

std::string OperationException::ToString() const
{
    return "OperationException " + std::string(::ToString(ErrorType)) + ": " + what();
}
