#include "Static/Story/Quests/AbstractAction.h"

#include <stdexcept>

engine::Promise<void> AbstractAction::RunMany()
{
    if (IsDisposed) {
        return engine::Promise<void>::Rejected(std::make_exception_ptr(std::logic_error("The story action is disposed")));
    }
    return ExecuteMany();
}
