/*
 * Switches one window between a list of quests and the details of one quest by activating one part
 * and deactivating the other. Both faces work on lastQuestsList, a sorted snapshot that is rebuilt
 * whenever the list face opens and reused by the details face. The quest last looked at lives in
 * the session data, outside the window, so a newly opened list can start on it. Index, count and
 * lookup methods read the same snapshot, which keeps their answers consistent with each other.
 */
#include "UI/Screens/Quests/QuestsScreen.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/MapBase.h"
#include "UI/Screens/Quests/QuestInfoPart.h"
#include "UI/Screens/Quests/QuestListPart.h"
#include "UI/Screens/Quests/TaskView.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Map/UserMap.h"
#include "User/Quests/UserMapQuestComponent.h"
#include "User/Quests/UserQuestAbstract.h"
#include "User/Quests/UserQuestsAbstract.h"
#include "User/Quests/UserQuestsLocation.h"
#include "User/Quests/UserTaskAbstract.h"
#include "User/SessionData.h"
#include "User/UserData.h"

#include "engine/scene/GameObject.h"

#include <algorithm>
#include <utility>

namespace {

// The open map's quest component wins as soon as it exists, even if its UserQuests is null; the
// user's own quests are used only when there is no map or no such component. A null result makes
// GetQuestsList return an empty list.
const UserQuestsAbstract* QuestsScreenSource()
{
    const MapBase* map = Game::Map();
    const auto* component = map != nullptr ? map->UserMap().GetUserMapComponent<UserMapQuestComponent>() : nullptr;
    if (component != nullptr) {
        return component->UserQuests.get();
    }
    return Game::User != nullptr ? Game::User->Quests.get() : nullptr;
}

// The run's memory of the quest last looked at, made on first use.
SessionData& QuestsScreenSession()
{
    if (Game::Session == nullptr) {
        Game::Session = std::make_shared<SessionData>();
    }
    return *Game::Session;
}

} // namespace

void QuestsScreen::SetLastFocusQuest(std::shared_ptr<UserQuestAbstract> quest)
{
    QuestsScreenSession().LastFocusQuest = std::move(quest);
}

QuestsScreen* QuestsScreen::Of(WindowsController& windows)
{
    // A null focus makes the list fall back to the quest remembered in the session.
    return windows.ScreenChange<QuestsScreen>(true, [](QuestsScreen& screen) { screen.InitAsQuestsList(nullptr); }, true);
}

QuestsScreen* QuestsScreen::OfQuestInfo(WindowsController& windows, std::shared_ptr<UserQuestAbstract> quest)
{
    return windows.ScreenChange<QuestsScreen>(
        true, [&quest](QuestsScreen& screen) { screen.InitAsQuestInfo(std::move(quest)); }, true);
}

QuestsScreen::QuestsList QuestsScreen::GetQuestsList()
{
    QuestsList quests;
    if (const UserQuestsAbstract* source = QuestsScreenSource()) {
        // The source hands out raw pointers; each is turned into a shared one, so a quest in the
        // snapshot stays alive even if its source drops it. Null entries are skipped too.
        for (UserQuestAbstract* quest : source->QuestsToShow()) {
            // Only quests that shared pointers hold can be kept by the screen.
            if (std::shared_ptr<UserQuestAbstract> held = quest != nullptr ? quest->weak_from_this().lock() : nullptr) {
                quests.push_back(std::move(held));
            }
        }
    }
    // Stability matters for ties: orders 2, 1, 1 become 1, 1, 2 with the two equal quests in the
    // sequence the source gave them.
    std::stable_sort(quests.begin(), quests.end(), [](const auto& a, const auto& b) { return a->Order < b->Order; });
    return quests;
}

void QuestsScreen::OnAwake()
{
    ScaleOnAppear = false;
    engine::GameObject& root = GetGameObject();
    if (engine::GameObject* node = WindowLayout::Node(root, "questListPart")) {
        questListPart = &QuestListPart::Attach(*node);
    }
    if (engine::GameObject* node = WindowLayout::Node(root, "questInfoPart")) {
        questInfoPart = &QuestInfoPart::Attach(*node);
    }
    WindowLayout::AddCloser(*this);
}

void QuestsScreen::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySound("click_icons_list");
    }
}

void QuestsScreen::InitAsQuestsList(std::shared_ptr<UserQuestAbstract> focus)
{
    // Rebuilt on each entry to the list, so quests finished or added while the details were open
    // are taken into account.
    lastQuestsList = GetQuestsList();
    WindowLayout::SetActive(questListPart ? &questListPart->GetGameObject() : nullptr, true);
    WindowLayout::SetActive(questInfoPart ? &questInfoPart->GetGameObject() : nullptr, false);
    if (focus == nullptr) {
        focus = QuestsScreenSession().LastFocusQuest;
    }
    if (questListPart) {
        questListPart->Init(*this, *lastQuestsList, focus);
    }
}

void QuestsScreen::InitAsQuestInfo(std::shared_ptr<UserQuestAbstract> quest)
{
    // An existing snapshot is kept, so the indices do not shift under the player while the details
    // are open. It is built here only when the window opens straight on a quest.
    if (!lastQuestsList) {
        lastQuestsList = GetQuestsList();
    }
    // This must stay a copy and come before the move into the info part below. A null quest is
    // stored as well and clears the remembered one.
    QuestsScreenSession().LastFocusQuest = quest;
    WindowLayout::SetActive(questListPart ? &questListPart->GetGameObject() : nullptr, false);
    WindowLayout::SetActive(questInfoPart ? &questInfoPart->GetGameObject() : nullptr, true);
    if (questInfoPart && quest != nullptr) {
        questInfoPart->Init(this, std::move(quest), true);
    }
}

// Compares addresses, not ids, so a different object for the same quest counts as absent.
int QuestsScreen::IndexOfCurrent(const UserQuestAbstract* quest) const
{
    if (!lastQuestsList) {
        return -1;
    }
    const auto found = std::find_if(
        lastQuestsList->begin(), lastQuestsList->end(), [quest](const auto& listed) { return listed.get() == quest; });
    return found != lastQuestsList->end() ? static_cast<int>(found - lastQuestsList->begin()) : -1;
}

int QuestsScreen::QuestsCount() const { return lastQuestsList ? static_cast<int>(lastQuestsList->size()) : -1; }

std::shared_ptr<UserQuestAbstract> QuestsScreen::GetQuest(int index) const
{
    // The snapshot is tested first, since QuestsCount gives -1 without one. With 3 quests, indices
    // 0 to 2 are valid, and -1 or 3 yield null, so a caller may step past either end.
    if (!lastQuestsList || index < 0 || index >= QuestsCount()) {
        return nullptr;
    }
    return (*lastQuestsList)[static_cast<std::size_t>(index)];
}

TaskView* QuestsScreen::GetTutorFirstTaskPlashka() const
{
    if (!questInfoPart) {
        return nullptr;
    }
    for (const auto& view : questInfoPart->taskViews) {
        // A row that has not been given a task yet reports null and is passed over.
        const UserTaskAbstract* task = view ? view->LastTask() : nullptr;
        if (task != nullptr && !task->IsCompleted()) {
            return view.Get();
        }
    }
    return nullptr;
}

void QuestsScreen::Back()
{
    // The visible face decides what back means: while the details are active the window stays open
    // and only the face changes.
    if (questInfoPart && questInfoPart->IsActiveAndEnabled()) {
        InitAsQuestsList(questInfoPart->Quest);
        return;
    }
    AbstractWindow::Back();
}
