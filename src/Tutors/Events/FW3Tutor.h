#pragma once
// The third flower event's tutorial. Least form: it ends at once and is never due. Its key comes with the event.

#include "Tutors/Events/EventTutor.h"
#include "Tutors/Events/FlowerWeekTutorHelpers.h"

#include "engine/core/Promise.h"

#include <optional>
#include <string>

class FW3Tutor : public EventTutor {
public:
    FW3Tutor() : EventTutor("") {}
    std::string ToString() const override { return "FW3Tutor"; }
    static constexpr const char* PERS = "missfarm";
    static constexpr const char* PERS_NAME = "missfarm";
    static constexpr const char* DEFAULT_EMOTION = "normal";

    // One phrase of the event's character; resolved when the player dismisses it.
    static engine::Promise<void> ShowDialogue(const std::string& dialogue, bool showPlayerPers,
        const std::optional<std::string>& metaEmotion, bool isLeftActive, bool asMonologue)
    {
        return FlowerWeekTutorHelpers::Show(dialogue, std::string(PERS) + "_" + metaEmotion.value_or(DEFAULT_EMOTION),
            PERS_NAME, showPlayerPers, isLeftActive, asMonologue);
    }
    // Least form: the chapter dialogues after a finished week show nothing and complete at once.
    static engine::Promise<void> TutorWindowByTask(int /*chapter*/) { return engine::Promise<void>::Resolved(); }
};
