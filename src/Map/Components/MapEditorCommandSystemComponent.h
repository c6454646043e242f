#pragma once
// The farm editor's command history on a map: it puts the history behaviour on
// the map's scene object and records the editor's object changes (add, remove,
// rotate, move) as commands that are done at once and can be undone.

#include "Map/Components/MapAbstractComponent.h"
#include "User/Map/UserMapObject.h"

#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <string>

class EditorCommandSystem;

class MapEditorCommandSystemComponent : public MapAbstractComponent {
public:
    using ObjectPtr = std::shared_ptr<UserMapObject>;

    void Create() override;
    void Destroy() override;

    // Records the command and runs its redo action.
    void AddCommand(const std::string& name, std::function<void()> redo, std::function<void()> undo);

    // The editor's object changes; each action ends with the object's update event.
    void AddMapObject(const ObjectPtr& object);
    void RemoveMapObject(const ObjectPtr& object);
    // Flips the rotation the object has now.
    void RotateMapObject(const ObjectPtr& object);
    // The record already holds the new cell and rotation; the old ones are given.
    void MoveMapObject(const ObjectPtr& object, UserMapObject::Cell oldPosition, bool oldRotated);

    EditorCommandSystem* CommandSystem() const { return _commandSystem.Get(); }

private:
    std::string CommandName(const char* verb, const UserMapObject& object) const;

    engine::Handle<EditorCommandSystem> _commandSystem;
};
