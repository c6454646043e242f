#pragma once
// Points a tutorial hand at its map object. The hands live as long as the
// game runs, by object id, held weakly: a hand gone with its map is skipped.
// A second hand on an object closes the first.

#include "Static/Story/Quests/AbstractAction.h"
#include "Tutors/TutorHand.h"
#include "engine/scene/Handle.h"

#include <map>
#include <string_view>

class AddTutorHandAction : public AbstractAction {
public:
    static constexpr std::string_view TYPE = "add_hand";
    static constexpr std::string_view NAME = "Палец";
    static constexpr std::string_view DESC = "Ставит обучающий палец на объект";

    // Map object id to its hand.
    static std::map<int, engine::Handle<TutorHand>>& tutorHands();
    // Closes none; for tests.
    static void ResetHands() { tutorHands().clear(); }

    const ActionType& Type() const override;
    // Completes once the hand exists; at once without a scene object.
    engine::Promise<void> Execute() override;
    engine::Promise<void> SkipExecute() override { return engine::Promise<void>::Resolved(); }
};
