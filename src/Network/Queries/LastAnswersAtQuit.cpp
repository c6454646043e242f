/*
 * Flushes the queued batch, then drives application frames until the last answers settle or the
 * time bound passes. With no manager or no server set there is nothing to wait for, so the result
 * is true at once.
 */
#include "Network/Queries/LastAnswersAtQuit.h"

#include "Network/Queries/QueryManager.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Promise.h"

#include <string>

bool LastAnswersAtQuit::Wait(engine::Application& application, QueryManager* manager, double seconds)
{
    if (manager == nullptr || manager->Server.empty()) {
        return true;
    }
    manager->ForceSendMultiRequest();
    // Asked for after the forced send, so the batch just sent counts among the answers awaited.
    engine::Promise<void> answered = manager->WaitForLastAnswers();
    application.RunUntil([&answered] { return !answered.IsPending(); }, seconds);
    if (answered.IsPending()) {
        engine::Log::Write(engine::LogLevel::Warning, std::string(QueryManager::TAG) + "quitting without the last answers after "
                + std::to_string(static_cast<int>(seconds)) + " s");
        return false;
    }
    return true;
}
