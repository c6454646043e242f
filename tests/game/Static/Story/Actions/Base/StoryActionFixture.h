#pragma once
// A started game with its window stack and input locker, and story actions
// read from JSON action trees of one quest; process-wide story state starts afresh.

#include "game/GameStartFixture.h"

#include "Static/Story/Actions/Base/DialogueAction.h"
#include "Static/Story/Quests/AbstractAction.h"
#include "Static/Story/Quests/LocationQuest.h"
#include "UI/Screens/DialogueWindow.h"
#include "UI/Screens/LetterboxScreen.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "engine/json/Node.h"
#include "engine/json/Value.h"

#include <cmath>
#include <memory>
#include <string>

namespace test {

class StoryActionFixture : public GameStartFixture {
protected:
    StoryActionFixture()
    {
        AbstractAction::ResetStatics();
        DialogueAction::skip = false;
        BuildMainScene();
        Game::User = MakePlayer("u1");
        StartGame();
        Frames(40);
    }
    ~StoryActionFixture() override
    {
        LetterboxScreen::TurnOff(false);
        AbstractAction::ResetStatics();
        DialogueAction::skip = false;
    }

    // The action tree of the node's text, owned by the fixture's quest.
    std::shared_ptr<AbstractAction> Scene(const std::string& node) const
    {
        return AbstractAction::OfAction(engine::json::Node(engine::json::Value::parse(node)), Quest.get());
    }
    DialogueWindow* Dialogue() const { return Windows->GetOpenWindow<DialogueWindow>(); }
    // Frames covering that many seconds.
    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / FRAME))); }

    std::shared_ptr<LocationQuest> Quest = std::make_shared<LocationQuest>();
};

} // namespace test
