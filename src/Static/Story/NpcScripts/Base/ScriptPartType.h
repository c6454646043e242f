#pragma once
// An entry of the script condition or command registry: the story registry's
// entry with the making of a fresh condition or command of its kind.

#include "Static/Story/Quests/ActionType.h"

#include <memory>

template <class Part>
class ScriptPartType : public ActionType {
public:
    using PartFactory = std::shared_ptr<Part> (*)();

    constexpr ScriptPartType(std::string_view type, std::string_view className, ActionGroup group,
        std::string_view editorName, std::string_view editorDescription, PartFactory factory)
        : ActionType(type, className, group, editorName, editorDescription, nullptr), _partFactory(factory)
    {
    }

    // A new part of the kind, without data.
    std::shared_ptr<Part> Create() const { return _partFactory(); }

private:
    PartFactory _partFactory;
};
