#pragma once
// The fifth flower event's tutorial. Least form: it ends at once and is never due. Its key comes with the event.

#include "Map/MapObjects/Flower5Pers.h"
#include "Tutors/Events/EventTutor.h"
#include "Tutors/Events/FlowerWeekTutorHelpers.h"

#include "engine/core/Promise.h"

#include <optional>
#include <string>

class FW5Tutor : public EventTutor {
public:
    FW5Tutor() : EventTutor("") {}
    std::string ToString() const override { return "FW5Tutor"; }
    static constexpr const char* PERS = "smotritel_zooparka";
    static constexpr const char* PERS_NAME = "ecologist";
    static constexpr const char* DEFAULT_EMOTION = "radost";

    // One phrase of the event's character; resolved when the player dismisses it.
    static engine::Promise<void> ShowDialogue(const std::string& dialogue, bool showPlayerPers,
        const std::optional<std::string>& metaEmotion, bool isLeftActive, bool asMonologue)
    {
        return FlowerWeekTutorHelpers::Show(dialogue, std::string(PERS) + "_" + metaEmotion.value_or(DEFAULT_EMOTION),
            PERS_NAME, showPlayerPers, isLeftActive, asMonologue);
    }
    // The home map's flower character when it is this event's; else null.
    static Flower5Pers* GetFlowerPers() { return dynamic_cast<Flower5Pers*>(FlowerWeekTutorHelpers::HomeFlowerPers()); }
    // Least form: rejected without the event's character, else the chapter
    // dialogues after a finished week show nothing and complete at once.
    static engine::Promise<void> TutorWindowByTask(int /*chapter*/) { return FlowerWeekTutorHelpers::NeedPers(GetFlowerPers()); }
};
