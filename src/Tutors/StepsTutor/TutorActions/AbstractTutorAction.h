#pragma once
// A small asynchronous command of a tutorial step or a dialogue line: a camera
// move, a character's animation, walk or teleport, a window, a pointing hand.
// Run waits for its end unless told not to; the action runs either way.

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <memory>

class BaseCommandController;
class MapObject;
class MapObjectPersComponent;
class RoleCommandBase;

class AbstractTutorAction {
public:
    virtual ~AbstractTutorAction() = default;

    engine::Promise<void> Run();
    AbstractTutorAction& SetWaitEnd(bool val)
    {
        WaitEnd = val;
        return *this;
    }

    bool WaitEnd = true;

protected:
    virtual engine::Promise<void> Execute() = 0;

    // A staged character kept with a handle to its object, which may go first.
    struct Pers {
        explicit Pers(MapObjectPersComponent* component);
        // Null once the character or its object has gone.
        BaseCommandController* Commands() const;

        MapObjectPersComponent* Component;
        engine::Handle<::MapObject> Owner;
    };
    // Queues the command and answers its completion.
    static engine::Promise<void> Queue(BaseCommandController& controller, const std::shared_ptr<RoleCommandBase>& command);
};
