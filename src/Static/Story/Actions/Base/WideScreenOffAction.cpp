/*
 * Ends the wide-screen cut scene and the skip by two paths: a normal run does so after the
 * letterbox has gone, a skipped run before it removes the bars.
 */
#include "Static/Story/Actions/Base/WideScreenOffAction.h"

#include "Static/Story/Actions/Base/StoryCutScene.h"
#include "Static/Story/Actions/Base/WideScreenOnAction.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "UI/Screens/LetterboxScreen.h"

#include <string>

namespace {

void EndWideScreenScene()
{
    StoryCutScene::End(std::string(WideScreenOnAction::LOCK_KEY));
    // Clears the quest that the skip button of WideScreenOnAction stored.
    AbstractAction::Skip().SetValue(nullptr);
}

} // namespace

const ActionType& WideScreenOffAction::Type() const { return LocationQuests::GetActionType(TYPE); }

engine::Promise<void> WideScreenOffAction::Execute()
{
    return LetterboxScreen::TurnOff(true).Then([] { EndWideScreenScene(); });
}

engine::Promise<void> WideScreenOffAction::SkipExecute()
{
    EndWideScreenScene();
    return LetterboxScreen::TurnOff(false);
}
