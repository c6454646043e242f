/*
 * Turns requests to crush a story object into StoryCrushCommand entries on the inherited queue,
 * with or without a walk first. While an interaction drives the character a request is dropped and
 * its callback is not queued.
 */
#include "Map/RolePlayer/CommandControllers/StoryCommandController.h"

#include "Map/Components/MapObjectStoryPersComponent.h"

#include <memory>
#include <utility>

MapObjectStoryPersComponent* StoryCommandController::StoryPersComponent() const
{
    return dynamic_cast<MapObjectStoryPersComponent*>(PersComponent);
}

void StoryCommandController::StartCrush(
    MapObjectStory& mapObject, StoryCrushCommand::OnCompleteDelegate onComplete, std::optional<AdOptions> adOptions)
{
    if (!HasInteraction()) {
        QueueCrush(mapObject, false, std::move(onComplete), std::move(adOptions));
    }
}

void StoryCommandController::GoToAndCrush(
    MapObjectStory& mapObject, StoryCrushCommand::OnCompleteDelegate onComplete, std::optional<AdOptions> adOptions)
{
    if (HasInteraction()) {
        return;
    }
    // RemoveGoTo disposes the whole queue, so it is called only when the walk would be alone in
    // it. With a walk and one more command queued, both stay and the crush takes its place by
    // priority.
    if (CommandQueue().size() == 1) {
        RemoveGoTo();
    }
    QueueCrush(mapObject, true, std::move(onComplete), std::move(adOptions));
}

void StoryCommandController::QueueCrush(MapObjectStory& mapObject, bool needGo,
    StoryCrushCommand::OnCompleteDelegate onComplete, std::optional<AdOptions> adOptions)
{
    AddCommand(std::make_shared<StoryCrushCommand>(*this, mapObject, needGo, std::move(onComplete), std::move(adOptions)));
}
