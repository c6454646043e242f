#pragma once
// The last task of an island: it completes at once, and the story controller
// then runs the location's closing countdown and the story-end flow.

#include "Static/Story/Quests/LocationTask.h"

#include <string>
#include <string_view>

class EndTask : public LocationTask {
public:
    static constexpr std::string_view TYPE = "task_end";
    static constexpr std::string_view NAME = "Завершение острова";
    static constexpr std::string_view DESC = "Завершает остров и запускает отсчёт до закрытия локации";

    const ActionType& Type() const override;
    // Marks the story bomb tutorial's setting "sb_t" for the server.
    engine::Promise<void> Execute() override;
    const std::vector<ParamValue>* ParamValues() const override;

    // Seconds of the location's closing countdown; 0 for none.
    int Time() const { return IntParam(0); }
    // "open_offer", or a prefix, a colon and the id of an animal to show in the zoo.
    std::string Data() const { return StringParam(1); }
    bool NeedOpenOffer() const { return Data() == "open_offer"; }
};
