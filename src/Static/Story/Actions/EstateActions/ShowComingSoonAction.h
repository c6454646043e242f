#pragma once
// Shows the window that tells a room of this estate (parameter 0: its region)
// is coming soon or locked, and completes when it closes; holds the cut-scene
// key "soon_wnd" meanwhile. Off an estate it completes at once.

#include "Static/Story/Quests/AbstractAction.h"

#include <string_view>
#include <vector>

class ShowComingSoonAction : public AbstractAction {
public:
    static constexpr std::string_view TYPE = "soon";
    static constexpr std::string_view NAME = "Скоро в игре!";
    static constexpr std::string_view DESC = "Показывает окно \"Скоро в игре\" или \"Заблокировано\"";
    static constexpr std::string_view LOCK_KEY = "soon_wnd";

    const ActionType& Type() const override;
    const std::vector<ParamValue>* ParamValues() const override;
    engine::Promise<void> Execute() override;
};
