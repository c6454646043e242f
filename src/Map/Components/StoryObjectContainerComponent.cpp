/*
 * Opens the container on a tap the base class accepts: it requests all clicks, starts the crush on
 * the command controller and then removes the object with its animation.
 */
#include "Map/Components/StoryObjectContainerComponent.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "Map/MapIsland.h"
#include "Map/MapObjects/MapObjectStory.h"
#include "Map/RolePlayer/CommandControllers/StoryCommandController.h"
#include "User/Map/UserMapStoryObject.h"

bool StoryObjectContainerComponent::OnClick()
{
    if (!MapObjectStoryComponentAbstract::OnClick()) {
        return false;
    }
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundClickIcons();
    }
    // This comes before the removal because OnCrashContainer sends nothing for a model already
    // marked removed.
    OnCrashContainer();
    if (MapObjectStory* story = StoryMapObject()) {
        story->PrettyRemove(true);
    }
    return true;
}

void StoryObjectContainerComponent::OnCrashContainer()
{
    UserMapStoryObject* model = UserMapObject();
    if (model == nullptr || model->IsRemoved) {
        return;
    }
    RequestAllClicks(*model, Map(), 0, nullptr, nullptr);
    StoryCommandController* controller = CommandController();
    if (MapObjectStory* story = StoryMapObject(); story != nullptr && controller != nullptr) {
        // The callback captures this and may come later, so it goes through WhileAlive.
        controller->StartCrush(*story, WhileAlive([this](int energy) { return OnEndCrash(energy); }));
    }
}

engine::Promise<void> StoryObjectContainerComponent::OnEndCrash(int /*energy*/)
{
    GameLogger::debug("container end crush");
    return engine::Promise<void>::Resolved();
}
