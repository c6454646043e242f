#include "Map/RolePlayer/Commands/StoryCrushCommand.h"

#include "Game.h"
#include "IsoEngine/IsoMovableLogic.h"
#include "Map/Components/MapObjectLockKeysComponent.h"
#include "Map/MapObjects/MapObjectStory.h"
#include "Map/ObjectAnimHelper.h"
#include "Map/RolePlayer/CommandControllers/BaseCommandController.h"
#include "Static/Settings.h"
#include "User/Map/UserMapStoryObject.h"
#include "User/Story/UserStoryEnergy.h"
#include "User/UserData.h"

#include <algorithm>
#include <utility>

namespace {

int CrushStoryEnergy()
{
    const UserData* user = Game::User.get();
    return user != nullptr && user->StoryEnergy != nullptr ? user->StoryEnergy->Energy() : 0;
}

} // namespace

StoryCrushCommand::StoryCrushCommand(BaseCommandController& controller, MapObjectStory& mapObject, bool needGo,
    OnCompleteDelegate onComplete, std::optional<AdOptions> adOptions)
    : RoleCommandBase(controller)
    , _mapObject(&mapObject)
    , _needGo(needGo)
    , _onComplete(std::move(onComplete))
    , _adOptions(std::move(adOptions))
{
}

const IsoObject* StoryCrushCommand::Target() const { return _mapObject.Get(); }

bool StoryCrushCommand::CanExecute() const
{
    const MapObjectStory* object = _mapObject.Get();
    const UserMapStoryObject* model = object != nullptr ? object->StoryObject() : nullptr;
    if (model == nullptr || !object->IsTouchAvailable() || model->IsRemoved) {
        return false;
    }
    const int energy = CrushStoryEnergy();
    const ::Settings* settings = Game::Settings();
    if (settings != nullptr && settings->STORY_ENERGY_FULL_REMOVE && energy < model->GetClickCountLeft()) {
        return false;
    }
    return energy >= 1 || model->EnergyCount() == 0;
}

int StoryCrushCommand::CountLeft() const
{
    const MapObjectStory* object = _mapObject.Get();
    const UserMapStoryObject* model = object != nullptr ? object->StoryObject() : nullptr;
    return model != nullptr ? std::min(model->GetClickCountLeft(), CrushStoryEnergy()) : 0;
}

void StoryCrushCommand::Execute()
{
    SetLock(true);
    const std::weak_ptr<RoleCommandBase> weak = weak_from_this();
    auto self = [weak] { return std::static_pointer_cast<StoryCrushCommand>(weak.lock()); };
    Go()
        .Then([self] { return self() != nullptr ? self()->StartCrash() : engine::Promise<void>::Resolved(); })
        .Then([self] {
            const auto command = self();
            return command != nullptr && command->IsRunning() && command->_onComplete ? command->_onComplete(command->CountLeft())
                                                                                      : engine::Promise<void>::Resolved();
        })
        .Finally([self] {
            if (const auto command = self()) {
                command->SetLock(false);
                command->SetComplete();
            }
        })
        .Done();
}

engine::Promise<void> StoryCrushCommand::Go() const
{
    const MapObjectStory* object = _mapObject.Get();
    IsoMovableLogic* logic = CharacterLogic();
    if (!_needGo || object == nullptr || logic == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    // Arrived or not, the crush goes on from where the walk ended.
    return WalkTo(*logic, *object).Catch([](const std::exception_ptr&) {});
}

engine::Promise<void> StoryCrushCommand::StartCrash() const
{
    MapObjectStory* object = _mapObject.Get();
    if (!_needGo || object == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    return ObjectAnimHelper::JumpAnim(*object, JUMP_TIME, 0.0f);
}

void StoryCrushCommand::SetLock(bool locked) const
{
    MapObjectStory* object = _mapObject.Get();
    if (object == nullptr) {
        return;
    }
    if (locked) {
        object->AddMapComponent<MapObjectLockKeysComponent>().AddKey(LOCK_KEY);
    } else if (auto* keys = object->GetMapComponent<MapObjectLockKeysComponent>()) {
        keys->RemoveKey(LOCK_KEY);
    }
}
