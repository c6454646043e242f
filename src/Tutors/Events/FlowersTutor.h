#pragma once
// The first flower event's tutorial. Least form: it ends at once and is never
// due; its dialogue steps, which the flower window's story also plays, show
// the player's character at left and the flower girl at right.

#include "Tutors/Events/EventTutor.h"

#include "engine/core/Promise.h"

#include <optional>
#include <string>

class FlowersTutor : public EventTutor {
public:
    static constexpr const char* FLOWER_GIRL_ICON = "cvetochnica_norm";
    static constexpr const char* FLOWER_GIRL_NAME = "fw_pers_name";

    FlowersTutor() : EventTutor("fw_tut") {}
    std::string ToString() const override { return "FlowersTutor"; }

    // The flower girl speaks; resolved when the dialogue hides, at once when none opens.
    static engine::Promise<void> RunFlowerGirlTutorClip(
        const std::string& key, const std::optional<std::string>& emotion, bool needSkip);
    // The player's character speaks to the flower girl.
    static engine::Promise<void> RunPersTutorClip(const std::string& key);
};
