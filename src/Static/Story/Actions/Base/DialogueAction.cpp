/*
 * Execute shows the phrase, starts the cut scene and the child actions, and returns
 * dialogDeferred, which stays pending until the window calls onHide or onSkip. The children run
 * beside the phrase, and their end does not complete it. The static skip flag is shared by all
 * phrases, which is how one skip reaches the next.
 */
#include "Static/Story/Actions/Base/DialogueAction.h"

#include "GameLogger.h"
#include "Static/Story/Actions/Base/StoryCutScene.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "UI/Screens/DialogueWindow.h"
#include "Utils/Utils.h"

#include "engine/core/Waits.h"

#include <exception>
#include <functional>
#include <memory>

namespace {

// Runs `call` on the action while it lives; an action nobody shares is its caller's to keep alive.
std::function<void()> DialogueCallback(DialogueAction& action, void (DialogueAction::*call)())
{
    const std::weak_ptr<AbstractAction> weak = action.weak_from_this();
    // Tells an action that was never shared from one that has since been destroyed; only the
    // second makes the callback do nothing.
    const bool shared = !weak.expired();
    return [&action, weak, shared, call] {
        const std::shared_ptr<AbstractAction> self = weak.lock();
        if (!shared || self != nullptr) {
            (action.*call)();
        }
    };
}

} // namespace

const ActionType& DialogueAction::Type() const { return LocationQuests::GetActionType(TYPE); }

const std::vector<ParamValue>* DialogueAction::ParamValues() const
{
    using V = ParamValue::ValueType;
    static const std::vector<ParamValue> values{
        {0, "Диалог", "", V::String},
        {1, "Левый перс", "%SEX%", V::String},
        {2, "Правый перс", "", V::String},
        {3, "Левый/Правый? (1/2)", "1", V::Int},
        {4, "Имя левый", "", V::String},
        {5, "Имя правый", "", V::String},
    };
    return &values;
}

engine::Promise<void> DialogueAction::Execute()
{
    // Tested first, so a phrase passed over opens no window and starts no cut scene.
    if (skip) {
        return engine::Promise<void>::Resolved();
    }
    // Whoever still waits on an earlier run is released before its promise is replaced; nothing
    // could resolve it afterwards.
    Utils::ResolveOnce(dialogDeferred);
    dialogDeferred = engine::Promise<void>();
    const std::string txt = Utils::LocalizeByRegex(StringParam(0));
    const DialogueWindow::Pers leftPers{Utils::RegexString(StringParam(1)), Utils::LocalizeByRegex(GetPersName(false))};
    const DialogueWindow::Pers rightPers{Utils::RegexString(StringParam(2)), Utils::LocalizeByRegex(GetPersName(true))};
    // Only 1 makes the left side active; any other number, such as 2, gives the right.
    const bool isLeftActive = IntParam(3) == 1;
    DialogueWindow* window = DialogueWindow::OfLocalized(txt, leftPers, rightPers, isLeftActive, true,
        DialogueCallback(*this, &DialogueAction::onHide), DialogueCallback(*this, &DialogueAction::onSkip));
    if (window == nullptr) {
        // A dialogue on top that cannot close takes no phrase; the quest goes on without it.
        GameLogger::warning("Dialogue phrase not shown: " + StringParam(0));
        Utils::ResolveOnce(dialogDeferred);
        return dialogDeferred;
    }
    // Comes after the window check, so a phrase that was not shown leaves no cut scene to end.
    StoryCutScene::Start(std::string(LOCK_KEY));
    ExecuteActions();
    return dialogDeferred;
}

void DialogueAction::ExecuteActions()
{
    const std::weak_ptr<AbstractAction> weak = weak_from_this();
    const bool shared = !weak.expired();
    engine::Promise<void> chain = engine::Promise<void>::Resolved();
    // Each pass appends to the chain: children A and B give A, check, B, check. A rejection at any
    // point passes over the rest.
    for (const std::shared_ptr<AbstractAction>& child : Actions) {
        chain = chain.Then([child] { return child->Run(); }).Then([this, weak, shared] {
            const std::shared_ptr<AbstractAction> self = weak.lock();
            return shared && self == nullptr ? engine::Promise<void>::Rejected() : CheckDispose();
        });
    }
    // A child's failure is swallowed here and does not end the phrase.
    chain.Done([] {}, [](const std::exception_ptr&) {});
}

void DialogueAction::onHide()
{
    // The pending test makes a second call harmless: the cut scene is ended once per phrase.
    if (dialogDeferred.IsPending()) {
        StoryCutScene::End(std::string(LOCK_KEY));
        dialogDeferred.Resolve();
    }
}

void DialogueAction::onSkip()
{
    // Set before onHide, because resolving the promise may lead straight into the next phrase,
    // which must already see the flag. The reset captures nothing, so it works even if this action
    // is gone.
    skip = true;
    engine::Waits::NextFrame().Done([] { skip = false; });
    onHide();
}

std::string DialogueAction::GetPersName(bool isRight) const
{
    std::string name = StringParam(isRight ? 5 : 4);
    if (!name.empty()) {
        return name;
    }
    const std::string pers = StringParam(isRight ? 2 : 1);
    // "anna_sad" gives "anna". Without an underscore find returns npos and the whole portrait key
    // is kept.
    return pers.substr(0, pers.find('_'));
}
