/*
 * Starts the cut scene, then brings in the letterbox, with animation in a normal run and without
 * it in a skipped one.
 */
#include "Static/Story/Actions/Base/WideScreenOnAction.h"

#include "Static/Story/Actions/Base/StoryCutScene.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "UI/Screens/LetterboxScreen.h"

#include <string>

const ActionType& WideScreenOnAction::Type() const { return LocationQuests::GetActionType(TYPE); }

engine::Promise<void> WideScreenOnAction::TurnOn(bool withAnim)
{
    StoryCutScene::Start(std::string(LOCK_KEY));
    // The button's callback copies the quest pointer, so it does not reach through the action.
    const LocationQuest* quest = Quest;
    return LetterboxScreen::TurnOn([quest] { AbstractAction::Skip().SetValue(quest); }, withAnim);
}
