#pragma once
// An NPC script or tutorial step that plays an animation: on a map object
// through its animation queue (turned first, a party guest's bubble hidden
// meanwhile when asked), or on the character through its movement logic.
// A hidden object plays nothing and completes after a second. Cancelled, it
// stops the object's queue and plays its idle.

#include "Map/RolePlayer/Commands/NPCCommandBase.h"

#include "engine/scene/Handle.h"

class MapObject;

class NPCPlayAnimCommand : public NPCCommandBase {
public:
    static constexpr float HIDDEN_OBJECT_WAIT = 1.0f;

    using NPCCommandBase::NPCCommandBase;

    std::string AnimName;
    // -1 loops; any other value plays once.
    int Repeats = 0;
    // Direction 1 to 4 to turn to first; 0 keeps the direction.
    int Rotate = 0;
    std::string Sound;
    // Without it the object goes back to its idle afterwards.
    bool StopOnEnd = false;
    bool HidePartyBubble = false;
    // None animates the character itself.
    engine::Handle<::MapObject> MapObject;

    std::string Name() const override { return "npc_anim"; }
    void ForceComplete() override;

protected:
    void Execute() override;

private:
    void CheckPartyBubble(bool hidePartyBubble, bool complete) const;
};
