#pragma once
// An action that carries items or an item group in the story editor. The
// members are the action base's own: Subjects and ItemsGroupId.

class ISubjectsAction {
public:
    virtual ~ISubjectsAction() = default;
};
