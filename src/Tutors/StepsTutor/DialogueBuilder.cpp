/*
 * Collects the portraits, text and actions of one dialogue line through chained setters, then
 * plays them on Build. The actions run one after another beside the window, while the returned
 * promise follows the window alone. A shared flag, raised when the line closes or the builder
 * dies, keeps later actions from starting. A static skip flag, shared by all builders, lets the
 * following lines resolve without a window.
 */
#include "Tutors/StepsTutor/DialogueBuilder.h"

#include "Game.h"
#include "Tutors/StepsTutor/TutorActions/AbstractTutorAction.h"
#include "Tutors/StepsTutor/TutorActions/CameraTutorAction.h"
#include "Tutors/StepsTutor/TutorActions/PersAnimTutorAction.h"
#include "Tutors/StepsTutor/TutorActions/PersMoveTutorAction.h"
#include "Tutors/StepsTutor/TutorActions/PersTpTutorAction.h"
#include "UI/Screens/DialogueWindow.h"
#include "Utils/Utils.h"

#include <exception>
#include <stdexcept>
#include <utility>

namespace {

constexpr int BUILDER_ANIM_REPEAT = 1;

// An empty name means no caption and is passed on without a lookup.
std::string LocalizedPersName(const std::string& key) { return key.empty() ? key : Utils::Localize(key); }

} // namespace

DialogueBuilder::DialogueBuilder() = default;

// The action chain holds its own reference to the flag, so it can still read it after the builder
// is gone.
DialogueBuilder::~DialogueBuilder() { *_isDisposed = true; }

DialogueBuilder& DialogueBuilder::SetLeftPers(const std::string& icon, const std::string& name)
{
    _leftPersIcon = icon;
    _leftPersName = name;
    return *this;
}

DialogueBuilder& DialogueBuilder::SetRightPers(const std::string& icon, const std::string& name)
{
    _rightPersIcon = icon;
    _rightPersName = name;
    return *this;
}

DialogueBuilder& DialogueBuilder::SetLeftActive(bool val)
{
    _isLeftActive = val;
    return *this;
}

DialogueBuilder& DialogueBuilder::SetDialogue(const std::string& val, bool alreadyLocalized)
{
    // Translated here rather than on display, since the window is later handed text that is
    // already localised.
    _dialogue = alreadyLocalized ? val : Utils::Localize(val);
    return *this;
}

DialogueBuilder& DialogueBuilder::SetCanSkip(bool canSkip)
{
    _canSkip = canSkip;
    return *this;
}

DialogueBuilder& DialogueBuilder::SetMinimizeTopScreen(bool minimizeTopScreen)
{
    _minimizeTopScreen = minimizeTopScreen;
    return *this;
}

DialogueBuilder& DialogueBuilder::AddCameraAction(IsoCell position, float zoom, float time)
{
    return AddAction(std::make_shared<CameraTutorAction>(position, zoom, time));
}

DialogueBuilder& DialogueBuilder::AddAnimAction(MapObjectPersComponent* persComponent, const std::string& anim)
{
    return AddAction(std::make_shared<PersAnimTutorAction>(persComponent, anim, BUILDER_ANIM_REPEAT));
}

DialogueBuilder& DialogueBuilder::AddMoveAction(MapObjectPersComponent* persComponent, IsoCell position)
{
    return AddAction(std::make_shared<PersMoveTutorAction>(persComponent, position));
}

DialogueBuilder& DialogueBuilder::AddTpAction(MapObjectPersComponent* persComponent, IsoCell position, float time)
{
    return AddAction(std::make_shared<PersTpTutorAction>(persComponent, position, time));
}

DialogueBuilder& DialogueBuilder::AddAction(std::shared_ptr<AbstractTutorAction> action)
{
    // A null action is dropped, so a NotWaitAction right after it applies to the action queued
    // before.
    if (action != nullptr) {
        _actions.push_back(std::move(action));
    }
    return *this;
}

DialogueBuilder& DialogueBuilder::NotWaitAction()
{
    // Affects only the latest action. After AddCameraAction, NotWaitAction and AddMoveAction, the
    // walk follows as soon as the camera move has started rather than when it ends.
    if (!_actions.empty()) {
        _actions.back()->SetWaitEnd(false);
    }
    return *this;
}

engine::Promise<void> DialogueBuilder::Build()
{
    RunActions();
    // A local copy lets the continuation raise the flag without touching the builder. If the
    // window fails to show, the continuation is passed over and the flag waits for the destructor.
    std::shared_ptr<bool> disposed = _isDisposed;
    return ShowDialogue().Then([disposed] { *disposed = true; });
}

// Actions not started when the line closes never start; nobody waits on this chain.
void DialogueBuilder::RunActions()
{
    engine::Promise<void> chain = engine::Promise<void>::Resolved();
    for (const std::shared_ptr<AbstractTutorAction>& action : _actions) {
        // Each link owns its action, so a running one survives the builder. The flag is read as
        // the link's turn comes: closing the line stops later actions but does not interrupt the
        // current one.
        chain = chain.Then([action, disposed = _isDisposed] {
            return *disposed ? engine::Promise<void>::Rejected() : action->Run();
        });
    }
    chain.Catch([](const std::exception_ptr&) {});
}

engine::Promise<void> DialogueBuilder::ShowDialogue()
{
    if (_skipDialogs) {
        return engine::Promise<void>::Resolved();
    }
    engine::Promise<void> hidden;
    DialogueWindow* window = DialogueWindow::OfLocalized(_dialogue, {_leftPersIcon, LocalizedPersName(_leftPersName)},
        {_rightPersIcon, LocalizedPersName(_rightPersName)}, _isLeftActive, _minimizeTopScreen,
        [hidden] { Utils::ResolveOnce(hidden); }, [] { Skip(); });
    if (window == nullptr) {
        return engine::Promise<void>::Rejected(
            std::make_exception_ptr(std::runtime_error("[DialogueBuilder] The dialogue window did not show the line")));
    }
    window->SetSkipBtn(_canSkip);
    return hidden;
}

// Lines built before the next frame resolve at once: the rest of the conversation.
void DialogueBuilder::Skip()
{
    // The flag must fall again on the next frame, or unrelated later conversations would be
    // skipped too. A conversation that builds its next line after that frame shows it normally.
    _skipDialogs = true;
    Utils::NextFrame().Done([] { _skipDialogs = false; });
}
