#pragma once
// The sixth flower event's tutorial. Least form: it ends at once and is never due. Its key comes with the event.

#include "Map/MapObjects/Flower6Pers.h"
#include "Tutors/Events/EventTutor.h"
#include "Tutors/Events/FlowerWeekTutorHelpers.h"

#include "engine/core/Promise.h"

#include <optional>
#include <string>

class FW6Tutor : public EventTutor {
public:
    FW6Tutor() : EventTutor("") {}
    std::string ToString() const override { return "FW6Tutor"; }

    // Least form: the week-start tutorial shows nothing and completes at once.
    static engine::Promise<void> TutorWindowByWeekStart(int /*weekId*/) { return engine::Promise<void>::Resolved(); }
    static constexpr const char* PERS = "santa";
    static constexpr const char* PERS_NAME = "santa";
    static constexpr const char* DEFAULT_EMOTION = "neutral";
    static constexpr const char* ELF_PERS = "elff";
    static constexpr const char* ELF_PERS_NAME = "elff";
    static constexpr const char* EMO_ELF_SURPRISE = "surprise";

    // One phrase of the event's character; resolved when the player dismisses it.
    static engine::Promise<void> ShowDialogue(const std::string& dialogue, bool showPlayerPers,
        const std::optional<std::string>& metaEmotion, bool isLeftActive, bool asMonologue, bool showElf = false)
    {
        const char* pers = showElf ? ELF_PERS : PERS;
        return FlowerWeekTutorHelpers::Show(dialogue,
            std::string(pers) + "_" + metaEmotion.value_or(showElf ? EMO_ELF_SURPRISE : DEFAULT_EMOTION),
            showElf ? ELF_PERS_NAME : PERS_NAME, showPlayerPers, isLeftActive, asMonologue);
    }
    // The home map's flower character when it is this event's; else null.
    static Flower6Pers* GetFlowerPers() { return dynamic_cast<Flower6Pers*>(FlowerWeekTutorHelpers::HomeFlowerPers()); }
    // Least form: rejected without the event's character, else the chapter
    // dialogues after a finished week show nothing and complete at once.
    static engine::Promise<void> TutorWindowByTask(int /*chapter*/) { return FlowerWeekTutorHelpers::NeedPers(GetFlowerPers()); }
};
