#pragma once
// One entry of the story node registries: a kind's key in the data, its class
// (as a factory and a name for the run log) and its editor texts.

#include "Static/Story/Quests/ActionGroup.h"

#include <memory>
#include <string_view>

class AbstractAction;

class ActionType {
public:
    using Factory = std::shared_ptr<AbstractAction> (*)(const ActionType& entry);

    // A new node of the kind, with its defaults; none for an entry of the
    // script registries, which make their own kinds (ScriptPartType).
    std::shared_ptr<AbstractAction> CreateAction() const { return _factory != nullptr ? _factory(*this) : nullptr; }

    std::string_view Type;
    std::string_view ClassName;
    ActionGroup Group = ActionGroup::None;
    // Also the stem of generated node names, so it may reach the player as a localisation key.
    std::string_view EditorName;
    std::string_view EditorDescription;

    constexpr ActionType(std::string_view type, std::string_view className, ActionGroup group, std::string_view editorName,
        std::string_view editorDescription, Factory factory)
        : Type(type), ClassName(className), Group(group), EditorName(editorName), EditorDescription(editorDescription),
          _factory(factory)
    {
    }

private:
    Factory _factory;
};
