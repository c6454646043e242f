/*
 * Shows one story phrase in the dialogue window and holds the chain until the player closes or
 * skips it. Execute picks the two portraits, opens the window and takes the cut-scene key; OnHide
 * gives the key back and resolves the promise Execute returned. The static skip flag is shared by
 * all phrases, so one that starts while it is set completes without opening a window.
 */
#include "Static/Story/Actions/Base/MonologueAction.h"

#include "Game.h"
#include "Static/Entities/Entity.h"
#include "Static/Story/Actions/Base/StoryCutScene.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "UI/Screens/DialogueWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Map/UserMapLocationObject.h"
#include "User/UserCharacter.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include <algorithm>
#include <exception>
#include <memory>

bool MonologueAction::skip = false;

const ActionType& MonologueAction::Type() const { return LocationQuests::GetActionType(TYPE); }

const std::vector<ParamValue>* MonologueAction::ParamValues() const
{
    static const std::vector<ParamValue> table{
        {0, "Диалог", "", ParamValue::ValueType::String},
        {1, "Картинка", "", ParamValue::ValueType::String},
        {2, "Ты?", "", ParamValue::ValueType::Bool},
    };
    return &table;
}

std::string MonologueAction::Sex()
{
    return Game::User != nullptr && Game::User->Character != nullptr ? Game::User->Character->Sex() : UserCharacter::GetSex(0);
}

// Drops one trailing piece at a time until a text is found: "guy_old_2" tries itself, then
// "guy_old", then "guy". Empty pieces are left out, so a doubled "_" counts as one in the
// shortened keys.
std::string MonologueAction::ProcessPersName(const std::string& key)
{
    if (Utils::HasLocalize(key)) {
        return Utils::Localize(key);
    }
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start <= key.size();) {
        const std::size_t end = std::min(key.find('_', start), key.size());
        if (end > start) {
            pieces.push_back(key.substr(start, end - start));
        }
        start = end + 1;
    }
    for (std::size_t k = pieces.size(); k-- > 0;) {
        std::string prefix;
        for (std::size_t i = 0; i < k; ++i) {
            prefix += (i == 0 ? "" : "_") + pieces[i];
        }
        if (!prefix.empty() && Utils::HasLocalize(prefix)) {
            return Utils::Localize(prefix);
        }
    }
    return key;
}

engine::Promise<void> MonologueAction::Execute()
{
    if (skip) {
        return engine::Promise<void>::Resolved();
    }
    // Both portraits of a dialogue already on screen are carried over, because the phrase below
    // replaces one side and the other speaker should stay.
    DialogueWindow::Pers left{"", ""};
    DialogueWindow::Pers right{"", ""};
    WindowsController* windows = Game::Windows();
    if (const auto* open = windows != nullptr ? dynamic_cast<const DialogueWindow*>(windows->CurrentScreen.Value().Get()) : nullptr) {
        left = open->LeftPers;
        right = open->RightPers;
    }
    bool activeLeft = BoolParam(2);
    const std::string image = StringParam(1);
    // Without a picture the speaker comes from the map object, and parameter 2 is overridden: an
    // object with an entity speaks on the right, otherwise the player on the left.
    if (image.empty()) {
        const std::shared_ptr<UserMapLocationObject> location = UserMapObject();
        if (location != nullptr && location->Entity != nullptr) {
            right = {location->Entity->ModelId, ProcessPersName(location->Entity->ModelId)};
            activeLeft = false;
        } else {
            left = {Sex(), ProcessPersName(Sex())};
            activeLeft = true;
        }
    } else if (activeLeft) {
        // The picture is a suffix for the player: "sad" with "girl" gives the portrait "girl_sad",
        // while the name is still looked up by "girl".
        left = {Sex() + "_" + image, ProcessPersName(Sex())};
    } else {
        right = {image, ProcessPersName(image)};
    }
    // The window may outlive the phrase: its callbacks hold the action weakly.
    const std::weak_ptr<AbstractAction> weak = weak_from_this();
    DialogueWindow::OfLocalized(Utils::Localize(StringParam(0)), left, right, activeLeft, true,
        [weak] {
            if (const auto self = weak.lock()) {
                static_cast<MonologueAction&>(*self).OnHide();
            }
        },
        [weak] {
            if (const auto self = weak.lock()) {
                static_cast<MonologueAction&>(*self).OnDialogueSkip();
            }
        });
    StoryCutScene::Start(CUT_SCENE_KEY);
    return dialogDeferred;
}

void MonologueAction::OnHide()
{
    // A skip comes through here too, so the pending check keeps the key from being ended twice and
    // the promise from being resolved twice.
    if (dialogDeferred.IsPending()) {
        StoryCutScene::End(CUT_SCENE_KEY);
        dialogDeferred.Resolve();
    }
}

void MonologueAction::OnDialogueSkip()
{
    // The flag must be up before OnHide resolves the promise, or a following phrase started by
    // that would open its window.
    skip = true;
    Utils::NextFrame().Done([] { skip = false; }, [](const std::exception_ptr&) {});
    OnHide();
}
