#pragma once
// One phrase of a story dialogue in the dialogue window, with child actions
// played while it is shown. Skipping a phrase passes over the phrases that
// follow it directly, until the next frame.

#include "Static/Story/Actions/IBase/IActionsAction.h"
#include "Static/Story/Actions/IBase/IParamsAction.h"
#include "Static/Story/Quests/AbstractAction.h"

#include <string>
#include <string_view>
#include <vector>

class DialogueAction : public AbstractAction, public IParamsAction, public IActionsAction {
public:
    static constexpr std::string_view TYPE = "dg";
    static constexpr std::string_view NAME = "Окно диалога";
    static constexpr std::string_view DESC = "Показывает окно диалога";
    static constexpr std::string_view LOCK_KEY = "dialogue_window";

    // On from a phrase's skip until the next frame.
    static inline bool skip = false;

    const ActionType& Type() const override;
    const std::vector<ParamValue>* ParamValues() const override;
    engine::Promise<void> Execute() override;

    // The children one after another, stopping at a failure or once this phrase has ended.
    void ExecuteActions();
    void onHide();
    void onSkip();
    // The side's name key, else its portrait up to the first "_".
    std::string GetPersName(bool isRight) const;

    engine::Promise<void> dialogDeferred;
};
