#pragma once
// What the flower-week tutors share until their tutorials are built (least
// form): a phrase of the event's character, shown in the dialogue window on
// top (or a new one) with the character at left when it speaks alone, and
// the event character standing on the home farm.

#include "engine/core/Promise.h"

#include <string>

class FlowerPers;

class FlowerWeekTutorHelpers {
public:
    FlowerWeekTutorHelpers() = delete;

    // Resolved when the player dismisses the phrase; at once when no window opens.
    static engine::Promise<void> Show(const std::string& dialogue, const std::string& persIcon, const std::string& nameKey,
        bool showPlayerPers, bool isLeftActive, bool asMonologue);
    // The current home map's flower character, of any event; null without one.
    static FlowerPers* HomeFlowerPers();
    // Rejected when the event's own character is missing, else resolved.
    static engine::Promise<void> NeedPers(const FlowerPers* pers);
};
