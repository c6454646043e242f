/*
 * Moves the key and value strings into the shared key request under the second estate's command.
 */
#include "Network/Queries/Operations/Api/Estate/Estate2SetKeyOperation.h"

#include <memory>
#include <utility>

Estate2SetKeyOperation::Estate2SetKeyOperation(std::string key, std::string value)
{
    auto request = std::make_shared<Request>("estate2_set_key");
    request->Key = std::move(key);
    request->Value = std::move(value);
    SetRequestObject(request);
}
