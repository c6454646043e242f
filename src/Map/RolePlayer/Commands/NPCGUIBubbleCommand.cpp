/*
 * Opens the monologue in the constructor and only counts the time in Execute, so a step queued
 * behind others shows its text before its own wait begins. A time of 0 or less completes without
 * waiting.
 */
#include "Map/RolePlayer/Commands/NPCGUIBubbleCommand.h"

#include "UI/HUD/EstateMonologue.h"
#include "Utils/Utils.h"

#include <utility>

NPCGUIBubbleCommand::NPCGUIBubbleCommand(BaseCommandController& controller,
    std::shared_ptr<AbstractCommand> commandAction, MapObject* mapObject, const std::string& text, int time)
    : NPCCommandBase(controller, std::move(commandAction))
    , _bubbleTime(time)
{
    EstateMonologue::Of(mapObject, text, static_cast<float>(time));
}

void NPCGUIBubbleCommand::Execute()
{
    if (_bubbleTime <= 0) {
        SetComplete();
        return;
    }
    Utils::Wait(static_cast<float>(_bubbleTime))
        .Done(WhileRunning(*this, [](NPCGUIBubbleCommand& self) { self.SetComplete(); }), [](const std::exception_ptr&) {});
}
