#pragma once
// A map object that starts a character's script when tapped: the player's
// figure, or the character of another object. The tap stops here whenever
// there is a script and a character to run it, whether or not it may run now.

#include "Map/Components/MapObjectAbstractComponent.h"

#include <cstdint>
#include <memory>

class NPCScript;

class StoryObjectClickScriptComponent : public MapObjectAbstractComponent {
public:
    static constexpr std::int32_t PLAYER_TARGET = -1;

    // The target is the id of the object whose character runs the script;
    // PLAYER_TARGET for the map's player figure.
    void Init(std::shared_ptr<NPCScript> script, std::int32_t targetNPC);
    bool OnClick() override;

    std::shared_ptr<NPCScript> Script;

private:
    std::int32_t _targetNPCId = PLAYER_TARGET;
};
