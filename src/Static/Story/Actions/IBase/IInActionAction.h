#pragma once
// An action that wraps another editable node, which the editor shows inside it.

class IAbstractAction;

class IInActionAction {
public:
    virtual ~IInActionAction() = default;

    // None when there is nothing inside.
    virtual IAbstractAction* Action() const = 0;
};
