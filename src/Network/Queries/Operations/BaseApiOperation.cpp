/*
 * Appends a request's sequence number and action, in square brackets, to an operation's text.
 */
#include "Network/Queries/Operations/BaseApiOperation.h"

std::string ApiOperationText(std::string operationText, const BaseApiRequest* request)
{
    const std::string sequence = request != nullptr ? std::to_string(request->Sequence) : "";
    // Without a request both brackets stay empty; a missing action empties only the second.
    const std::string action = request != nullptr ? request->Action.value_or("") : "";
    return std::move(operationText) + " [" + sequence + "] [" + action + "]";
}
