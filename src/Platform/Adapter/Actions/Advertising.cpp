/*
 * Moves the state and parameters into the record without checking either.
 */
#include "Platform/Adapter/Actions/Advertising.h"

#include <utility>

Advertising::Advertising(std::string state, engine::json::Value otherParams)
    : State(std::move(state))
    , OtherParams(std::move(otherParams))
{
}
