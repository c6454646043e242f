/*
 * Works as a chain of listeners. A full load of the needed island arms the window and task
 * listeners, an opened quests screen then gets a hand on its help button, and the needed task's
 * completion closes the hand and disposes the tutorial. The window and task listeners are renewed
 * on each such load and dropped when another map loads. A setting above 0 under KEY marks the
 * tutorial as shown.
 */
#include "Tutors/Story/StoryTutor.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapIsland.h"
#include "Map/MapLoader.h"
#include "Tutors/TutorHand.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Quests/QuestsScreen.h"
#include "UI/Screens/Quests/TaskView.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Map/UserMap.h"
#include "User/Quests/UserMapQuestComponent.h"
#include "User/Quests/UserQuestsLocation.h"
#include "User/Quests/UserTaskLocation.h"
#include "User/Story/UserStories.h"
#include "User/Story/UserStory.h"
#include "User/Story/UserStoryChapter.h"
#include "User/Story/UserStoryIsland.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/scene/GameObject.h"

#include <exception>

namespace {

bool IsFirstStoryIsland(const UserStoryIsland* island)
{
    return island != nullptr && island->Id == StoryTutor::NeedIsland && island->UserStoryChapter != nullptr
        && island->UserStoryChapter->Id == StoryTutor::NeedChapter;
}

} // namespace

StoryTutor::StoryTutor() : AbstractTutor(KEY)
{
    // WasTutor also answers false without a user, so the null check has to come before it;
    // otherwise a missing user would lead to Start.
    if (IsAlreadyActive() || Game::User == nullptr) {
        return;
    }
    if (WasTutor()) {
        Dispose(false);
        return;
    }
    Start();
}

// A virtual call from the base destructor would no longer reach this class, so the subscriptions
// are dropped here.
StoryTutor::~StoryTutor() { RemoveListeners(); }

bool StoryTutor::WasTutor()
{
    return Game::User != nullptr && Game::User->Settings != nullptr && Game::User->Settings->GetInt(KEY) > 0;
}

bool StoryTutor::NeedTutor()
{
    if (WasTutor() || Game::User->UserStories == nullptr) {
        return false;
    }
    return IsFirstStoryIsland(Game::User->UserStories->Chapters.CurrentStoryIsland());
}

void StoryTutor::AddListeners()
{
    if (Game::MapLoader != nullptr) {
        _mapLoad = Game::MapLoader->MapAfterFullLoadEvent.Subscribe(_alive.Wrap([this](const UserMap& map) { OnMapLoad(map); }));
    }
}

void StoryTutor::RemoveListeners()
{
    _mapLoad.Dispose();
    _windowOpen.Dispose();
    _taskComplete.Dispose();
}

bool StoryTutor::IsNeedIsland()
{
    // dynamic_cast on a null map gives null, so no map and a map of another kind both answer
    // false.
    const auto* island = dynamic_cast<const MapIsland*>(Game::Map());
    return island != nullptr && island->IsStory() && island->UserStory != nullptr
        && IsFirstStoryIsland(island->UserStory->UserStoryIsland);
}

void StoryTutor::OnMapLoad(const UserMap& /*map*/)
{
    if (IsNeedIsland()) {
        OnNeedIsland();
        return;
    }
    // _quests stays: only the subscriptions go.
    _windowOpen.Dispose();
    _taskComplete.Dispose();
}

void StoryTutor::OnNeedIsland()
{
    // The island can load more than once, so each old subscription is disposed before a new one is
    // made; otherwise one event could be handled twice.
    _windowOpen.Dispose();
    if (WindowsController* windows = Game::Windows()) {
        _windowOpen = windows->WindowOpenEvent.Subscribe(_alive.Wrap([this](AbstractWindow* window) { OnWindowOpen(window); }));
    }
    _taskComplete.Dispose();
    const auto* quests = Game::Map()->UserMap().GetUserMapComponent<UserMapQuestComponent>();
    // The member shares ownership of the quests whose event is subscribed below, until the next
    // load of this island replaces or clears it.
    _quests = quests != nullptr ? quests->UserQuests : nullptr;
    if (_quests != nullptr) {
        _taskComplete = _quests->OnTaskComplete.Subscribe(_alive.Wrap([this](UserTaskLocation& task) { OnTaskComplete(task); }));
    }
}

void StoryTutor::OnWindowOpen(AbstractWindow* window)
{
    if (auto* screen = dynamic_cast<QuestsScreen*>(window)) {
        OnQuestsScreenOpen(*screen);
    }
}

void StoryTutor::OnQuestsScreenOpen(QuestsScreen& screen)
{
    const TaskView* row = screen.GetTutorFirstTaskPlashka();
    BasicButton* help = row != nullptr ? row->ButtonHelp() : nullptr;
    if (help == nullptr) {
        return;
    }
    // The hand comes through a promise, so the member is filled later, and a failure leaves the
    // tutorial running without one. The callback writes ::TutorHand because the inherited member
    // of that name hides the class.
    TutorHand::CreateHandUI(&help->GetGameObject().GetTransform(), 0.0f)
        .Done(_alive.Wrap([this](const engine::Handle<::TutorHand>& hand) {
            if (hand) {
                TutorHand = hand;
                hand->SetOffset(0.0f, 0.0f);
            }
        }),
            [](const std::exception_ptr&) {});
}

void StoryTutor::OnTaskComplete(const UserTaskLocation& task)
{
    // Other tasks pass by: id 31 changes nothing, id 32 ends the tutorial.
    if (task.Id() == NeedTask) {
        AfterAll();
    }
}

void StoryTutor::AfterAll()
{
    // The task can be completed before a hand was ever shown, so the handle is tested first.
    // Dispose comes last and no member is used after it.
    if (TutorHand) {
        TutorHand->Close();
    }
    TutorHand = {};
    Dispose(true);
}
