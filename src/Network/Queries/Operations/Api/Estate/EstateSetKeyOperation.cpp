/*
 * Moves the key and value into the shared set-key request and hands it to the base operation.
 */
#include "Network/Queries/Operations/Api/Estate/EstateSetKeyOperation.h"

#include <memory>
#include <utility>

EstateSetKeyOperation::EstateSetKeyOperation(std::string key, std::string value)
{
    auto request = std::make_shared<Request>("estate_set_key");
    request->Key = std::move(key);
    request->Value = std::move(value);
    SetRequestObject(request);
}
