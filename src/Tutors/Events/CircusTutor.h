#pragma once
// The circus event's tutorial. Least form: it ends at once and is never due;
// its dialogue lines, which the circus window also speaks, show the player's
// character at left and the circus director at right.

#include "Tutors/Events/EventTutor.h"

#include "Static/Items/ItemCount.h"

#include "engine/core/Promise.h"

#include <string>
#include <string_view>
#include <vector>

class CircusTutor : public EventTutor {
public:
    static constexpr std::string_view KEY = "circus_tut";

    CircusTutor() : EventTutor(std::string(KEY)) {}
    std::string ToString() const override { return "CircusTutor"; }

    // The circus director speaks, the player beside unless `solo`; resolved
    // when the dialogue hides, at once when none opens. `items` is not shown.
    static engine::Promise<void> RunDirectorTutorClip(const std::string& key, const std::vector<ItemCount>& items, bool solo);
    // The player's character speaks to the director.
    static engine::Promise<void> RunPersTutorClip(const std::string& key);
};
