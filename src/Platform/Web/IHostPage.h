#pragma once
// The script of the web page hosting the game, as the page bridge calls it: a
// function by name with an ordered list of arguments. It returns nothing and
// waits for nothing; the page answers, if at all, through the bridge's Callback.

#include "engine/json/Value.h"

#include <string>
#include <vector>

class IHostPage {
public:
    virtual ~IHostPage() = default;

    virtual void Call(const std::string& functionName, const std::vector<engine::json::Value>& arguments) = 0;
};
