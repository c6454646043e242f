#pragma once
// An action whose child actions the story editor edits as a nested list. The
// members are the action base's own: Quest and Actions.

class IActionsAction {
public:
    virtual ~IActionsAction() = default;
};
