/*
 * Brings the character to a story object, plays the crash and hands the callback the number of
 * taps, as one promise chain built in Execute. Go chooses between walking and fading onto a free
 * cell, StartCrash joins the character's animation with the object's jump, and CountLeft is read
 * only after both. The steps fetch the object anew from its handle, since it can disappear while
 * the chain waits, and treat a missing one as nothing to do. CanExecute is the gate before all
 * this and looks at touch, removal, items and energy.
 */
#include "Map/RolePlayer/Commands/StoryCrushCommand.h"

#include "Game.h"
#include "IsoEngine/IsoObjectContainer.h"
#include "IsoEngine/PathFinder.h"
#include "Map/Components/MapObjectLockKeysComponent.h"
#include "Map/Components/MapObjectPersComponent.h"
#include "Map/Components/StoryObjectContainerComponent.h"
#include "Map/Components/StoryObjectLockerComponent.h"
#include "Map/MapObjects/MapObjectStory.h"
#include "Map/MapObjects/Pers/PlayerMoveLogic.h"
#include "Map/ObjectAnimHelper.h"
#include "Core/Sound/SoundManager.h"
#include "Static/Entities/EntityStory.h"
#include "Static/Settings.h"
#include "Static/Areas/Area.h"
#include "User/GameChecks.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapStoryObject.h"
#include "User/Story/UserStoryEnergy.h"
#include "User/UserData.h"

#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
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

// Targets are compared as bare addresses, so the cast to IsoObject matters: a pointer to another
// base of the same object could hold a different address.
const void* StoryCrushCommand::Target() const { return static_cast<const IsoObject*>(_mapObject.Get()); }

int StoryCrushCommand::Priority() const
{
    const MapObjectStory* object = _mapObject.Get();
    if (object == nullptr) {
        return 1;
    }
    if (object->GetMapComponent<StoryObjectContainerComponent>() != nullptr) {
        return 100;
    }
    return object->GetMapComponent<StoryObjectLockerComponent>() != nullptr ? 2 : 1;
}

bool StoryCrushCommand::CanExecute() const
{
    const MapObjectStory* object = _mapObject.Get();
    const UserMapStoryObject* model = object != nullptr ? object->StoryObject() : nullptr;
    if (model == nullptr || !object->IsTouchAvailable() || model->IsRemoved) {
        return false;
    }
    const EntityStory* entity = object->StoryEntity();
    // Items are checked only for a crush with ad options whose entity lists input items; without
    // Game::Checks such a crush is refused.
    if (_adOptions && entity != nullptr && !entity->InItems().empty()) {
        if (Game::Checks == nullptr || !Game::Checks->EnoughItems(entity->InItems(), 1, model->UserMap != nullptr ? model->UserMap->Area().Id : 0)) {
            return false;
        }
    }
    const int energy = CrushStoryEnergy();
    const ::Settings* settings = Game::Settings();
    // With full removal on, the energy must cover all taps left: 5 taps with 3 energy are refused
    // here, although CountLeft would give 3.
    if (settings != nullptr && settings->STORY_ENERGY_FULL_REMOVE && energy < model->GetClickCountLeft()) {
        return false;
    }
    // An object whose EnergyCount is 0 passes this last check even with no energy.
    return energy >= 1 || model->EnergyCount() == 0;
}

// With 5 taps left and 3 energy this gives 3, with 2 taps left it gives 2. A missing object or
// model gives 0, as does a missing user through the energy.
int StoryCrushCommand::CountLeft() const
{
    const MapObjectStory* object = _mapObject.Get();
    const UserMapStoryObject* model = object != nullptr ? object->StoryObject() : nullptr;
    return model != nullptr ? std::min(model->GetClickCountLeft(), CrushStoryEnergy()) : 0;
}

void StoryCrushCommand::Execute()
{
    SetLock(true);
    // The chain holds the command to its end: a crush the queue cancels or drops
    // still calls back and unlocks its object, and its SetComplete does nothing then.
    // Cancelled, it leaves the character alone, whose controller may be gone.
    const auto command = std::static_pointer_cast<StoryCrushCommand>(shared_from_this());
    Go()
        .Then([command] { return command->IsRunning() ? command->StartCrash() : engine::Promise<void>::Resolved(); })
        .Then([command] {
            return command->_onComplete ? command->_onComplete(command->CountLeft()) : engine::Promise<void>::Resolved();
        })
        .Finally([command] {
            // The unlock comes before SetComplete, which lets the queue go on: a following crush
            // of the same object would add the same key, and a later unlock would take it away
            // again.
            command->SetLock(false);
            command->SetComplete();
        })
        .Done([] {}, [](const std::exception_ptr&) {});
}

engine::Promise<void> StoryCrushCommand::Go() const
{
    MapObjectStory* object = _mapObject.Get();
    PlayerMoveLogic* logic = MoveLogic();
    if (!_needGo || object == nullptr || logic == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    std::optional<PathFinder::Path> path = logic->FindPath(*object);
    // An empty path counts as no path and leads to the fade below.
    if (path && !path->empty()) {
        // Arrived or cancelled, the crush goes on from where the walk ended.
        return logic->FastMoveOrWalkByPath(std::move(path), PersComponent()->PathLengthToPortal)
            .Catch([](const std::exception_ptr&) {});
    }
    // A non-null logic was reached through PersComponent(), which is why the component is used
    // below without a null check of its own.
    const std::optional<IsoCell> cell = NearestFreeCell();
    ::MapObject* figure = PersComponent()->MapObject;
    if (!cell || figure == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    // The fade takes time and the character may be destroyed meanwhile, so the continuation holds
    // a handle and looks it up again instead of keeping the raw pointer.
    const engine::Handle<::MapObject> character(figure);
    const IsoCell to = *cell;
    return ObjectAnimHelper::HideAnim(*figure, FADE_TIME).Then([character, to] {
        ::MapObject* alive = character.Get();
        if (alive == nullptr) {
            return engine::Promise<void>::Resolved();
        }
        alive->SetPosition(to, true, true);
        return ObjectAnimHelper::ShowAnim(*alive, FADE_TIME);
    });
}

std::optional<IsoCell> StoryCrushCommand::NearestFreeCell() const
{
    const MapObjectStory* object = _mapObject.Get();
    const ::MapObject* figure = PersComponent() != nullptr ? PersComponent()->MapObject : nullptr;
    const IsoObjectContainer* container = figure != nullptr ? figure->IsoObject::Container() : nullptr;
    if (object == nullptr || container == nullptr) {
        return std::nullopt;
    }
    const IsoCell from = figure->Position();
    // Distance runs from the character, not from the object: standing on (2, 2), it prefers a free
    // cell at (5, 6), 5 away, to one at (8, 10), 10 away. On a tie the cell visited first stays.
    const auto distance = [from](IsoCell cell) { return std::hypot(cell.x - from.x, cell.y - from.y); };
    std::optional<IsoCell> chosen;
    PathFinder::getWaveFromTargets(object->AllInsidePoints(), [&](IsoCell cell, int) {
        // A cell the character cannot stand on answers true only while nothing is chosen yet; a
        // free cell answers false whether or not it is chosen.
        if (!container->CanAddChild(*figure, cell)) {
            return !chosen.has_value();
        }
        // The zero cell stands for no choice and is never chosen.
        if (cell != IsoCell{0, 0} && (!chosen || distance(cell) < distance(*chosen))) {
            chosen = cell;
        }
        return false;
    });
    return chosen;
}

engine::Promise<void> StoryCrushCommand::StartCrash() const
{
    MapObjectStory* object = _mapObject.Get();
    PlayerMoveLogic* logic = MoveLogic();
    if (!_needGo || object == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    const std::string anim = PlayerAnim();
    if (const std::string sound = ToolSound(anim); !sound.empty() && Game::Sound) {
        Game::Sound->PlaySound(sound);
    }
    // Without a movement logic this stays resolved, and the object's jump alone decides when the
    // crash ends.
    engine::Promise<void> played = engine::Promise<void>::Resolved();
    if (logic != nullptr) {
        logic->SetDirection(object->CenterPosition());
        played = logic->PlayAnim(anim, false);
    }
    // Both must finish before the callback in Execute gets its turn, so the longer of the two sets
    // the pace; the sound is not waited for.
    return engine::Promise<void>::All({played, ObjectAnimHelper::JumpAnim(*object, JUMP_TIME, 0.0f)});
}

std::string StoryCrushCommand::PlayerAnim() const
{
    const MapObjectStory* object = _mapObject.Get();
    const EntityStory* entity = object != nullptr ? object->StoryEntity() : nullptr;
    // An animation named by the entity wins over the choice by component below.
    if (entity != nullptr && !entity->PlayerAnim.empty()) {
        return entity->PlayerAnim;
    }
    const bool locker = object != nullptr && object->GetMapComponent<StoryObjectLockerComponent>() != nullptr;
    return locker ? PlayerMoveLogic::TAKE_ANIM : PlayerMoveLogic::CRASH_ANIM;
}

std::string StoryCrushCommand::ToolSound(const std::string& playerAnim)
{
    if (playerAnim == "chop") {
        return "big_tree_remove";
    }
    if (playerAnim == "crash") {
        // An index of 0 names the sound ending in hit_1, an index of 1 the one ending in hit_2.
        return "expedition_char_object_hit_" + std::to_string(1 + engine::Random::Index(2));
    }
    if (playerAnim == "dig") {
        return SoundManager::GetSoundCollectPlant();
    }
    // An animation without a sound of its own gives an empty name, which StartCrash takes as
    // silence.
    return playerAnim == "peck" ? "rock_click" : "";
}

void StoryCrushCommand::SetLock(bool locked) const
{
    MapObjectStory* object = _mapObject.Get();
    if (object == nullptr) {
        return;
    }
    if (locked) {
        // Locking adds the component that holds the keys, while unlocking only looks it up and
        // does nothing when it is absent.
        object->AddMapComponent<MapObjectLockKeysComponent>().AddKey(LOCK_KEY);
    } else if (auto* keys = object->GetMapComponent<MapObjectLockKeysComponent>()) {
        keys->RemoveKey(LOCK_KEY);
    }
}
