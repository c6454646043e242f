/*
 * Binds the shared mini-game tutorial steps to the forest event, building text and portrait keys
 * from its name and passing on only openings of a ForestMainWindow.
 */
#include "Tutors/Events/ForestEventTutor.h"

#include "Core/Controllers/ForestEventController.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindow.h"
#include "User/MiniGames/GlobalForest.h"
#include "User/MiniGames/GlobalMiniGames.h"

std::string ForestEventTutor::HEAD() { return "head_" + ForestEventController::EVENT_NAME(); }

std::string ForestEventTutor::EventText(std::string_view suffix) { return ForestEventController::EVENT_NAME() + std::string(suffix); }

// A stored key ends the test before the event is looked up. A true result also means the event and
// its current room exist, which ForestFirstRewardTutor relies on.
bool ForestEventTutor::NeedTutor(std::string_view key)
{
    if (WasKey(key)) {
        return false;
    }
    const auto event = GlobalMiniGames::GlobalForest();
    return event != nullptr && event->CurrentForest() != nullptr && (event->IsCanActivate() || event->IsActive());
}

LineTutorWindow* ForestEventTutor::ShowText(
    std::string_view key, TutorAlign align, std::function<void()> onClose, std::optional<float> backAlpha)
{
    return MiniGameEventTutor::ShowText(HEAD(), key, align, std::move(onClose), backAlpha);
}

void ForestEventTutor::OnWindowOpen(AbstractWindow* win)
{
    if (auto* lobby = dynamic_cast<ForestMainWindow*>(win)) {
        OnForestMainWindowOpen(*lobby);
    }
}
