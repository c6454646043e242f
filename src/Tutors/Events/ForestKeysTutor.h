#pragma once
// The forest lobby's keys tab: the first time it shows while the event can be
// played, its key items above a half backdrop with the event's keys text;
// the items take no taps until the text is read, then go back in place.

#include "Tutors/Events/ForestEventTutor.h"
#include "Tutors/Events/SubmarineTutorLift.h"

#include "engine/scene/Handle.h"

#include <string>

namespace engine {
class GameObject;
} // namespace engine

class ForestKeysTutor : public ForestEventTutor {
public:
    static constexpr const char* KEY = "forest_keys_tut";

    ForestKeysTutor();
    std::string ToString() const override { return "ForestKeysTutor"; }

    static bool NeedTutor() { return ForestEventTutor::NeedTutor(KEY); }

protected:
    void OnForestMainWindowOpen(ForestMainWindow& win) override;

private:
    void OnKeysShow(ForestMainWindow& win);
    void AfterText();

    SubmarineTutorLift _lift;
    engine::Handle<engine::GameObject> _row;
};
