/*
 * Plays a sound and an animation and completes when the animation's promise resolves. Execute
 * picks one of three routes: the character's move logic without an object, a plain wait for an
 * inactive object, or the object's animation queue. Only the last route turns the object and
 * touches the guest bubble.
 */
#include "Map/RolePlayer/Commands/NPCPlayAnimCommand.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/Components/MapObjectAnimQueueComponent.h"
#include "Map/Components/MapObjectPartyGuestBubbleComponent.h"
#include "Map/Components/MapObjectPersComponent.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/MapObjectPartyGuest.h"
#include "Map/MapObjects/Pers/PlayerMoveLogic.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"

void NPCPlayAnimCommand::Execute()
{
    // The sound comes before the choice of route, so it plays for a hidden object too.
    if (!Sound.empty() && Game::Sound) {
        Game::Sound->PlaySound(Sound);
    }
    const auto complete = WhileRunning(*this, [](NPCPlayAnimCommand& self) { self.SetComplete(); });
    const auto ignore = [](const std::exception_ptr&) {};
    ::MapObject* object = MapObject.Get();
    if (object == nullptr) {
        PlayerMoveLogic* logic = MoveLogic();
        (logic != nullptr ? logic->PlayAnim(AnimName, Repeats == -1) : engine::Promise<void>::Resolved()).Done(complete, ignore);
        return;
    }
    if (!object->GetGameObject().ActiveSelf()) {
        Utils::Wait(HIDDEN_OBJECT_WAIT).Done(complete, ignore);
        return;
    }
    if (Rotate != 0) {
        const auto* character = object->GetMapComponent<MapObjectPersComponent>();
        // An object that is not a character, or has no move logic, skips the turn and still plays
        // the animation.
        if (PlayerMoveLogic* logic = character != nullptr ? character->MovableLogic() : nullptr) {
            logic->SetContentDirection(Rotate);
        }
    }
    CheckPartyBubble(HidePartyBubble, false);
    object->AddMapComponent<MapObjectAnimQueueComponent>()
        .PlayAnim(AnimName, Repeats == -1, !StopOnEnd, false)
        .Done(WhileRunning(*this,
                  [](NPCPlayAnimCommand& self) {
                      // The bubble comes back before SetComplete, which may let the next step
                      // start.
                      self.CheckPartyBubble(self.HidePartyBubble, true);
                      self.SetComplete();
                  }),
            ignore);
}

void NPCPlayAnimCommand::CheckPartyBubble(bool hidePartyBubble, bool complete) const
{
    const auto* guest = dynamic_cast<const MapObjectPartyGuest*>(MapObject.Get());
    // Does nothing unless hiding was asked for, the object is a party guest and it has a bubble
    // component, so callers need not check.
    MapObjectPartyGuestBubbleComponent* bubble = hidePartyBubble && guest != nullptr ? guest->BubbleComp() : nullptr;
    if (bubble == nullptr) {
        return;
    }
    if (complete) {
        bubble->ToggleToSmall();
    } else {
        bubble->RemoveBubble(true);
    }
}

void NPCPlayAnimCommand::ForceComplete()
{
    // The command ends before its queue is stopped, so if the stop settles the animation's
    // promise, the completion guarded by WhileRunning no longer applies.
    NPCCommandBase::ForceComplete();
    ::MapObject* object = MapObject.Get();
    // Without a target object the character's own map object is used, and one with no animation
    // queue is left alone.
    if (object == nullptr) {
        const MapObjectPersComponent* character = PersComponent();
        object = character != nullptr ? character->MapObject : nullptr;
    }
    auto* queue = object != nullptr ? object->GetMapComponent<MapObjectAnimQueueComponent>() : nullptr;
    if (queue != nullptr) {
        queue->StopQueue();
        queue->PlayIdle();
    }
}
