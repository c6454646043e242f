#pragma once
// One phrase in the story's dialogue window, with the player's portrait on
// the left or another character's on the right; completes when the player
// closes or skips the phrase. A skip passes over the phrases that start
// before the next frame, up to the first step that waits.

#include "Static/Story/Quests/AbstractAction.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class MonologueAction : public AbstractAction {
public:
    static constexpr std::string_view TYPE = "sw_dg";
    static constexpr std::string_view NAME = "Окно диалога";
    static constexpr std::string_view DESC = "Показывает окно диалога";
    static constexpr const char* CUT_SCENE_KEY = "dialogue_window";

    // Set from a skipped phrase until the next frame.
    static bool skip;

    // The localised text of the key; else of its longest prefix of pieces
    // joined by "_" that has one; else the key itself.
    static std::string ProcessPersName(const std::string& key);
    // "guy" for the player's male character, "girl" otherwise.
    static std::string Sex();

    const ActionType& Type() const override;
    const std::vector<ParamValue>* ParamValues() const override;
    engine::Promise<void> Execute() override;

private:
    void OnHide();
    void OnDialogueSkip();

    engine::Promise<void> dialogDeferred;
};
