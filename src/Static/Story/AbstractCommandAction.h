#pragma once
// What one command of a character script does. The story subsystem gives the
// commands their kinds and their run; a command that acts at once builds no
// role-play command.

#include <memory>

class BaseCommandController;
class NPCCommandBase;

class AbstractCommandAction {
public:
    virtual ~AbstractCommandAction() = default;

    // The role-play command of this step on the controller's character; none
    // when the step acts at once.
    virtual std::shared_ptr<NPCCommandBase> getCommand(BaseCommandController& /*controller*/) { return nullptr; }
};
