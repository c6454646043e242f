#pragma once
// What every story node shows the editor: its name and its registry entry.

#include <string>

class ActionType;

class IAbstractAction {
public:
    virtual ~IAbstractAction() = default;

    virtual std::string Name() const = 0;
    virtual const ActionType& Type() const = 0;
};
