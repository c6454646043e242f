#pragma once
// The fourth flower event's tutorial. Least form: it ends at once and is never due. Its key comes with the event.

#include "Map/MapObjects/Flower4Pers.h"
#include "Tutors/Events/EventTutor.h"
#include "Tutors/Events/FlowerWeekTutorHelpers.h"

#include "engine/core/Promise.h"

#include <optional>
#include <string>

class FW4Tutor : public EventTutor {
public:
    FW4Tutor() : EventTutor("") {}
    std::string ToString() const override { return "FW4Tutor"; }
    static constexpr const char* PERS = "vlublenniyarheolog";
    static constexpr const char* PERS_NAME = "roni";
    static constexpr const char* DEFAULT_EMOTION = "normal";

    // One phrase of the event's character; resolved when the player dismisses it.
    static engine::Promise<void> ShowDialogue(const std::string& dialogue, bool showPlayerPers,
        const std::optional<std::string>& metaEmotion, bool isLeftActive, bool asMonologue)
    {
        return FlowerWeekTutorHelpers::Show(dialogue, std::string(PERS) + "_" + metaEmotion.value_or(DEFAULT_EMOTION),
            PERS_NAME, showPlayerPers, isLeftActive, asMonologue);
    }
    // Least form: the player's character stays where it stands during the chapter scene.
    static void SetPlayerPosition() {}
    static void ResetPlayer() {}
    // The home map's flower character when it is this event's; else null.
    static Flower4Pers* GetFlowerPers() { return dynamic_cast<Flower4Pers*>(FlowerWeekTutorHelpers::HomeFlowerPers()); }
    // Least form: rejected without the event's character, else the chapter
    // dialogues after a finished week show nothing and complete at once.
    static engine::Promise<void> TutorWindowByTask(int /*chapter*/) { return FlowerWeekTutorHelpers::NeedPers(GetFlowerPers()); }
};
