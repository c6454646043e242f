#pragma once
// The editor of a story island: instead of building, the player places a
// dynamite, moves it with a drag or a tap on a cell and confirms it where it
// may go off; the blast then clears what it reaches. OnBlow tells the story
// that a blast happened.

#include "Map/Editor/EditorController.h"
#include "Network/Sockets/AliveGuard.h"

#include "engine/core/Event.h"

class StoryDynamiteController : public EditorController {
public:
    static constexpr const char* NO_ROADS_ERROR = "No roads found along which a dynamite can be placed";

    // The map also remembers its last removed object, where a search may start.
    explicit StoryDynamiteController(MapBase& map);

    // Raised after each blast.
    engine::Event<> OnBlow;

    // A new dynamite on the map under the move controller, with the placement menu open;
    // nothing while one is already held.
    virtual void PlaceDynamite();
    void SetByCurrentState() override;
    // False while the dynamite stands where it may not go off.
    bool Commit() override;

private:
    // A blast may end after the island has gone.
    AliveGuard _alive;
};
