#pragma once
// The command queue of a story map's character: it also queues the crushes of
// story objects, which do nothing while an interaction drives the character.

#include "Map/RolePlayer/CommandControllers/BaseCommandController.h"
#include "Map/RolePlayer/Commands/StoryCrushCommand.h"

#include <optional>

class MapObjectStory;
class MapObjectStoryPersComponent;

class StoryCommandController : public BaseCommandController {
public:
    using BaseCommandController::BaseCommandController;

    // Null when the owner is another kind of character.
    MapObjectStoryPersComponent* StoryPersComponent() const;
    // A crush without walking or animation: the callback runs as soon as the command does.
    void StartCrush(MapObjectStory& mapObject, StoryCrushCommand::OnCompleteDelegate onComplete,
        std::optional<AdOptions> adOptions = std::nullopt);
    // Walks to the object (a lone pending walk is dropped), the object jumps, then the callback.
    void GoToAndCrush(MapObjectStory& mapObject, StoryCrushCommand::OnCompleteDelegate onComplete,
        std::optional<AdOptions> adOptions = std::nullopt);

private:
    void QueueCrush(MapObjectStory& mapObject, bool needGo, StoryCrushCommand::OnCompleteDelegate onComplete,
        std::optional<AdOptions> adOptions);
};
