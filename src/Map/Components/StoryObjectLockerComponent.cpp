/*
 * Runs the unlocking of a story object in two separate steps. OnClick only opens the locker screen
 * and takes nothing; StartUnlock sends the figure, and the items are paid in OnEndCrash, once the
 * crush has ended.
 */
#include "Map/Components/StoryObjectLockerComponent.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "Map/Components/MapObjectBuildPanelComponent.h"
#include "Map/MapIsland.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/MapObjectStory.h"
#include "Map/RolePlayer/CommandControllers/StoryCommandController.h"
#include "Static/Entities/EntityStory.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"
#include "User/Map/UserMapStoryObject.h"

bool StoryObjectLockerComponent::OnClick()
{
    if (!MapObjectStoryComponentAbstract::OnClick()) {
        return false;
    }
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundClick();
    }
    if (WindowsController* windows = Game::Windows()) {
        WindowsControllerExtension::OpenLockerScreen(*windows, *MapObject);
    }
    return true;
}

void StoryObjectLockerComponent::StartUnlock()
{
    const UserMapStoryObject* model = UserMapObject();
    StoryCommandController* controller = CommandController();
    MapObjectStory* story = StoryMapObject();
    // The model may have been removed while the locker screen was open, so its state is tested
    // here and not only at the tap.
    if (model == nullptr || model->IsRemoved || controller == nullptr || story == nullptr) {
        return;
    }
    controller->GoToAndCrush(*story, WhileAlive([this](int energy) { return OnEndCrash(energy); }));
}

engine::Promise<void> StoryObjectLockerComponent::OnEndCrash(int /*energy*/)
{
    // The walk takes time, and a component destroyed meanwhile must neither take items nor send a
    // request.
    if (IsDestroyed()) {
        return engine::Promise<void>::Resolved();
    }
    GameLogger::debug("locker end unlock");
    MapObject->RemoveMapComponent<MapObjectBuildPanelComponent>();
    // The items are taken before the removal is requested, while the model is still untouched by
    // it.
    TakeInItems();
    if (UserMapStoryObject* model = UserMapObject()) {
        const EntityStory* entity = model->StoryEntity();
        // An object without a static entity sends 0 as its items priority.
        RequestAllClicks(*model, Map(), entity != nullptr ? entity->ItemsPriory() : 0, nullptr, nullptr);
    }
    return engine::Promise<void>::Resolved();
}
