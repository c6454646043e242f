#pragma once
// An NPC script step that speaks: building it opens the HUD monologue over
// the target with the text for the given seconds, and the step waits them.

#include "Map/RolePlayer/Commands/NPCCommandBase.h"

class MapObject;

class NPCGUIBubbleCommand : public NPCCommandBase {
public:
    NPCGUIBubbleCommand(BaseCommandController& controller, std::shared_ptr<AbstractCommand> commandAction,
        MapObject* mapObject, const std::string& text, int time);

    std::string Name() const override { return "npc_gui_bubble"; }

protected:
    void Execute() override;

private:
    int _bubbleTime;
};
