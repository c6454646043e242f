#pragma once
// What the forest event's tutorials add to the shared steps: the due test on
// the event, the event's portrait, texts named after the event's game type,
// and the forest lobby as the only window they react to.

#include "Tutors/Events/MiniGameEventTutor.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

class ForestMainWindow;

class ForestEventTutor : public MiniGameEventTutor {
public:
    // "head_" and the current event's game type: the portrait of every text.
    static std::string HEAD();
    // The text key of the current event's game type with that ending ("_tut_start").
    static std::string EventText(std::string_view suffix);

protected:
    explicit ForestEventTutor(std::string key) : MiniGameEventTutor(std::move(key)) {}

    // Due while the key is clear and the player's forest event has a room
    // and can be activated or is active.
    static bool NeedTutor(std::string_view key);

    // A line with the event's portrait; see MiniGameEventTutor::ShowText.
    static LineTutorWindow* ShowText(
        std::string_view key, TutorAlign align, std::function<void()> onClose, std::optional<float> backAlpha);

    void OnWindowOpen(AbstractWindow* win) final;
    virtual void OnForestMainWindowOpen(ForestMainWindow& win) = 0;
};
