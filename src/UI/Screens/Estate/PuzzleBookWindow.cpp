/*
 * Runs a two-sided book of puzzle pictures. Each room's group bubbles are laid out two to a page,
 * and bookmarks, arrows, swipes and a newly available bubble lead to ShowByPage, which fills both
 * halves. Of opens the window and runs Init, which works out the starting pages, selects a
 * bookmark and then binds the handlers. The active room and the page kept per room are shared by
 * all these paths and must be set before a page is drawn. Taking a reward adds its items, closes
 * the book and continues with a level change or the skin selector.
 */
#include "UI/Screens/Estate/PuzzleBookWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Estate/BubbleGroupControllerComponent.h"
#include "Estate/EstateGroupBubble.h"
#include "Game.h"
#include "Map/Components/MapObjectEstateBubbleComponent.h"
#include "Map/Editor/EstateEditorController.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Static/Entities/EntityEstateLevel.h"
#include "Static/Story/Quests/LocationQuest.h"
#include "Static/Story/Quests/WaitLevelTask.h"
#include "Tutors/StepsTutor/DialogueBuilder.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/ControlElements/SingleSwiper.h"
#include "UI/DropController.h"
#include "UI/HUD/HUD.h"
#include "UI/Screens/Estate/EstateSkinSelector.h"
#include "UI/Screens/Estate/EstateTreasuryHelpWindow.h"
#include "UI/Screens/Estate/EstateTreasuryWindow.h"
#include "UI/Screens/Estate/PuzzleBookBookmark.h"
#include "UI/Screens/Estate/PuzzleBookBookmarks.h"
#include "UI/Screens/Estate/PuzzleBookHelpWindow.h"
#include "UI/Screens/Estate/PuzzleProgressView.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Estate/UserMapEstateBubbleComponent.h"
#include "User/Estate/UserMapEstateEventsComponent.h"
#include "User/Estate/UserMapLevelComponent.h"
#include "User/Estate/UserMapLevelsComponent.h"
#include "User/Estate/UserMapViewedComponent.h"
#include "User/Estate2/UserEstate2Battlepass.h"
#include "User/Estate2/UserEstate2Data.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObjectEstate.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <utility>

namespace {

constexpr float PUZZLE_BOOK_SWIPE_SENSITIVITY = 0.8f;
constexpr float PUZZLE_BOOK_SWIPE_ELASTIC = 0.8f;

void PuzzleBookPlaySound(void (SoundManager::*play)())
{
    if (SoundManager* sound = Game::Sound.Get()) {
        (sound->*play)();
    }
}

UserMapEstateBubbleComponent* PuzzleBookUserBubble(EstateGroupBubble* groupBubble)
{
    MapObjectEstateBubbleComponent* bubble = groupBubble != nullptr ? groupBubble->Bubble() : nullptr;
    return bubble != nullptr ? bubble->UserBubble() : nullptr;
}

// The component of the player's map that holds the object; none without either.
template <typename T>
T* PuzzleBookMapComponent(const UserMapObjectEstate* model)
{
    return model != nullptr && model->UserMap != nullptr ? model->UserMap->GetUserMapComponent<T>() : nullptr;
}

// A task without a quest counts as order 0, so it comes before a quest with a positive SortedId.
int PuzzleBookQuestOrder(const WaitLevelTask& task) { return task.Quest != nullptr ? task.Quest->SortedId : 0; }

} // namespace

PuzzleBookWindow* PuzzleBookWindow::Of(MapObjectEstateBubbleComponent* bubble)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, bubble) : nullptr;
}

PuzzleBookWindow* PuzzleBookWindow::Of(WindowsController& windows, MapObjectEstateBubbleComponent* bubble)
{
    // Without a user or settings the tutor counts as not seen, so the hands are shown.
    const UserSettings* settings = Game::User != nullptr ? Game::User->Settings.get() : nullptr;
    // Whether the hands show is decided once, as the book opens.
    const bool wasTutor = settings != nullptr && settings->Get<bool>(UserEstate2Battlepass::BOOK_TUTOR);
    return windows.ScreenChange<PuzzleBookWindow>(false, [bubble, wasTutor](PuzzleBookWindow& window) {
        // Has to be set before Init, which passes the flag on to both views through InitAsTutor.
        window._needTutorHand = !wasTutor;
        window.Init(bubble);
    });
}

void PuzzleBookWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    _puzzleView1 = MakeView("_puzzleView1");
    _puzzleView2 = MakeView("_puzzleView2");
    _pageText = WindowLayout::TextAt(root, "_pageText");
    _buttonLeft = WindowLayout::BasicButtonAt(root, "_buttonLeft");
    _buttonRight = WindowLayout::BasicButtonAt(root, "_buttonRight");
    _helpButton = WindowLayout::BasicButtonAt(root, "_helpButton");
    if (engine::GameObject* row = WindowLayout::Node(root, "Bookmarks")) {
        for (engine::GameObject* node : row->Children()) {
            // Only nodes whose name reads as a bookmark get the component, so decorations in the
            // row are left alone. The bookmark's Awake parses the same name again to store its
            // rooms.
            if (PuzzleBookBookmark::RoomsOf(node->Name())) {
                _bookmarkList.push_back(&node->AddComponent<PuzzleBookBookmark>());
            }
        }
    }
    if (engine::GameObject* area = WindowLayout::Node(root, "_swipeArea")) {
        auto& swiper = area->AddComponent<SingleSwiper>();
        engine::GameObject* content = WindowLayout::Node(*area, "content");
        if (content != nullptr) {
            // The swiper is handed a canvas group, so one is added when the layout's content node
            // has none.
            auto* group = content->GetComponent<engine::CanvasGroup>();
            group = group != nullptr ? group : &content->AddComponent<engine::CanvasGroup>();
            swiper.Setup(&engine::RectTransform::Ensure(*content), group, PUZZLE_BOOK_SWIPE_SENSITIVITY,
                PUZZLE_BOOK_SWIPE_ELASTIC);
        }
    }
    WindowLayout::AddCloser(*this);
}

// The book half's own layout, made inside the node of that name.
PuzzleProgressView* PuzzleBookWindow::MakeView(const char* node)
{
    // A missing node or template gives null. The other methods test each view before using it, so
    // the book can run with one half or none.
    engine::GameObject* holder = WindowLayout::Node(GetGameObject(), node);
    if (holder == nullptr) {
        return nullptr;
    }
    const std::optional<engine::Template> layout = WindowTemplates::Load(PROGRESS_VIEW_TEMPLATE);
    if (!layout) {
        return nullptr;
    }
    return &layout->Instantiate(holder).AddComponent<PuzzleProgressView>();
}

void PuzzleBookWindow::OnDestroy()
{
    // Close drops this subscription too; here it is also dropped for a window destroyed without
    // Close.
    _newBubbleListener.Dispose();
    AbstractWindow::OnDestroy();
}

// Looked up from the current map on each call instead of being stored, so no pointer to a
// component of a replaced map is kept.
BubbleGroupControllerComponent* PuzzleBookWindow::BubbleGroup() const
{
    MapBase* map = Game::Map();
    return map != nullptr ? map->GetMapComponent<BubbleGroupControllerComponent>() : nullptr;
}

UserMapEstateEventsComponent* PuzzleBookWindow::EventController() const
{
    MapBase* map = Game::Map();
    return map != nullptr ? map->UserMap().GetUserMapComponent<UserMapEstateEventsComponent>() : nullptr;
}

UserEstate2Battlepass* PuzzleBookWindow::Battlepass()
{
    const UserEstate2Data* estate = Game::User != nullptr ? Game::User->UserEstate2Data.get() : nullptr;
    return estate != nullptr ? estate->UserEstate2Battlepass.get() : nullptr;
}

// Gives 0 without a map or level data, so each room numbered above 0 then counts as not opened
// yet.
int PuzzleBookWindow::LastOpenedRegion() const
{
    MapBase* map = Game::Map();
    const auto* levels = map != nullptr ? map->UserMap().GetUserMapComponent<UserMapLevelComponent>() : nullptr;
    return levels != nullptr ? levels->GetLastOpenedRegion() : 0;
}

const std::vector<std::shared_ptr<WaitLevelTask>>& PuzzleBookWindow::GetTasks() const
{
    // The method returns a reference, so the empty case needs a list that outlives the call.
    static const std::vector<std::shared_ptr<WaitLevelTask>> none;
    BubbleGroupControllerComponent* groups = BubbleGroup();
    return groups != nullptr ? groups->Tasks() : none;
}

int PuzzleBookWindow::Page() const
{
    // A room's first look stores its page 0.
    return _lastActivePage.try_emplace(LastActiveBookmark, 0).first->second;
}

void PuzzleBookWindow::Init(MapObjectEstateBubbleComponent* bubble)
{
    PuzzleBookPlaySound(&SoundManager::PlaySoundBookOpen);
    // Rooms first get the page of their first open task, then PageCalculate overrides the page of
    // one room for the given bubble or the first that can be bought. In the other order that
    // bubble's page could be overwritten.
    PagesOnBmsCalculate();
    PageCalculate(bubble);
    // Still -1 when PageCalculate found no bubble to turn to and no room was chosen before.
    if (LastActiveBookmark == -1) {
        LastActiveBookmark = LastOpenedRegion();
    }
    const engine::Handle<PuzzleBookWindow> self(this);
    Bookmarks = std::make_unique<PuzzleBookBookmarks>([self] { return self ? self->LastOpenedRegion() : 0; });
    // This selects the first bookmark at once and so runs OnBookmarkClick, which draws the first
    // page. The views are therefore filled before AddListeners and InitAsTutor reach them.
    Bookmarks->Init(
        _bookmarkList, LastActiveBookmark,
        [self](int roomId) {
            if (self) {
                self->OnBookmarkClick(roomId);
            }
        },
        [self] { return self && self->CanClickOnBookmark(); });
    if (_helpButton != nullptr) {
        _helpButton->RemoveAllClickListeners();
        _helpButton->onClick().Subscribe([self](engine::Unit) {
            if (self) {
                self->OnPuzzleClick();
            }
        });
    }
    SwipeInit();
    AddListeners();
    InitAsTutor();
    // Comes last because the dialogue looks for the bubble's group in the views filled above. A
    // book opened without a bubble shows no dialogue, even if PageCalculate turned to one that can
    // be bought.
    if (bubble != nullptr) {
        ShowDialogueForBubble(bubble);
    }
}

// Lists each group of the room once, at the place of its first task, and this order is what pages
// are counted on. Tasks of groups A, A, B, C give A, B, C: page 0 holds A and B, page 1 holds C.
// Tasks without a user bubble or a bubble on the map are passed over.
std::vector<EstateGroupBubble*> PuzzleBookWindow::GroupBubblesOf(int room)
{
    std::vector<EstateGroupBubble*> groups;
    for (const auto& task : GetTasks()) {
        const UserMapEstateBubbleComponent* userBubble = task != nullptr ? task->UserBubble() : nullptr;
        MapObjectEstateBubbleComponent* bubble = userBubble != nullptr ? task->Bubble() : nullptr;
        if (bubble == nullptr || userBubble->Region != room) {
            continue;
        }
        EstateGroupBubble* group = bubble->GroupBubble();
        if (group != nullptr && std::find(groups.begin(), groups.end(), group) == groups.end()) {
            groups.push_back(group);
        }
    }
    return groups;
}

// Two groups share a page, so integer division finds it: indexes 0 and 1 give page 0, index 5
// gives page 2. A group without a user bubble counts as room 0, and a group not in the list gets
// page 0.
std::pair<int, int> PuzzleBookWindow::GetPageFromBubble(EstateGroupBubble& groupBubble)
{
    const UserMapEstateBubbleComponent* userBubble = PuzzleBookUserBubble(&groupBubble);
    const int room = userBubble != nullptr ? userBubble->Region : 0;
    const std::vector<EstateGroupBubble*> groups = GroupBubblesOf(room);
    const auto found = std::find(groups.begin(), groups.end(), &groupBubble);
    const int page = found != groups.end() ? static_cast<int>(found - groups.begin()) / 2 : 0;
    return {room, page};
}

void PuzzleBookWindow::PagesOnBmsCalculate()
{
    const int lastOpened = LastOpenedRegion();
    // Per room up to the last opened one, the first task whose quest is still open.
    std::map<int, std::shared_ptr<WaitLevelTask>> firstOpen;
    std::map<int, bool> seen;
    for (const auto& task : GetTasks()) {
        const UserMapEstateBubbleComponent* userBubble = task != nullptr ? task->UserBubble() : nullptr;
        if (userBubble == nullptr || userBubble->Region > lastOpened) {
            continue;
        }
        // A task without a quest counts as still open. Only the first hit per room is kept, so the
        // order of GetTasks decides which picture a room starts on.
        const bool ended = task->Quest != nullptr && task->Quest->EndFlag;
        if (!ended && !firstOpen.contains(userBubble->Region)) {
            firstOpen.emplace(userBubble->Region, task);
        }
    }
    for (const auto& [room, task] : firstOpen) {
        MapObjectEstateBubbleComponent* bubble = task->Bubble();
        // A room whose first open task has no group on the map keeps the page it had.
        if (EstateGroupBubble* group = bubble != nullptr ? bubble->GroupBubble() : nullptr) {
            const auto [groupRoom, page] = GetPageFromBubble(*group);
            SetPage(groupRoom, page);
        }
    }
}

void PuzzleBookWindow::PageCalculate(MapObjectEstateBubbleComponent* bubble)
{
    if (bubble == nullptr) {
        // Without a given bubble the book turns to the first one that can be bought; if there is
        // none, the room and pages stay as they are.
        BubbleGroupControllerComponent* groups = BubbleGroup();
        bubble = groups != nullptr ? groups->FirstCanBuyBubble() : nullptr;
    }
    EstateGroupBubble* group = bubble != nullptr ? bubble->GroupBubble() : nullptr;
    if (group == nullptr) {
        return;
    }
    const auto [room, page] = GetPageFromBubble(*group);
    SetPage(room, page);
    // During the first Init there is no bookmark row yet, so the room is only recorded and Init
    // selects it afterwards. Once the row exists the change goes through it, so its condition can
    // refuse, and the tabs' looks change together with the page.
    if (Bookmarks != nullptr) {
        Bookmarks->OnClickBookmark(room);
    } else {
        LastActiveBookmark = room;
    }
}

void PuzzleBookWindow::ShowByPage(int page)
{
    const std::vector<EstateGroupBubble*> groups = GroupBubblesOf(LastActiveBookmark);
    // Rounded up, as a page holds two groups: 5 groups give (5 + 1) / 2 = 3 pages, the last with
    // one group.
    const int pages = (static_cast<int>(groups.size()) + 1) / 2;
    // A room without bubbles has no page to show: it stays on page 0, empty.
    page = pages == 0 ? 0 : std::clamp(page, 0, pages - 1);
    // Takes the clamped value, so a request past either end settles on the first or last page, as
    // does a page kept from a time when the room had more groups.
    SetPage(page);
    // Gives null past the end: with 3 groups, page 1 asks for indexes 2 and 3, and the right half
    // is initialised with null.
    const auto groupAt = [&groups](int index) {
        return index < static_cast<int>(groups.size()) ? groups[index] : nullptr;
    };
    if (PuzzleProgressView* left = _puzzleView1.Get()) {
        left->Init(groupAt(2 * page));
    }
    if (PuzzleProgressView* right = _puzzleView2.Get()) {
        right->Init(groupAt(2 * page + 1));
    }
    WindowLayout::SetText(_pageText, pages == 0 ? std::string() : std::to_string(page + 1) + "/" + std::to_string(pages));
    // The swipe conditions read these two flags as well, so arrows and swipes stop at the same
    // ends. Pages count from 0: page 2 of 3 is the last and has no right arrow.
    _canClickToLeft = pages != 0 && page != 0;
    _canClickToRight = pages != 0 && page + 1 != pages;
    WindowLayout::SetActive(_buttonLeft != nullptr ? &_buttonLeft->GetGameObject() : nullptr, _canClickToLeft);
    WindowLayout::SetActive(_buttonRight != nullptr ? &_buttonRight->GetGameObject() : nullptr, _canClickToRight);
    // Has to follow both Init calls above, because this check and the next one read the state the
    // views have for the new page.
    CheckToShowRewardBtns();
    if (IsLockByTakeReward()) {
        PuzzleBookPlaySound(&SoundManager::PlaySoundPuzzleBookHasReward);
    }
}

// Finds the first task that covers both the view's bubble and the level of the skin it offers
// next. Null when the view has no bubble, no next skin or no level, or when no task fits.
std::shared_ptr<WaitLevelTask> PuzzleBookWindow::TaskOfView(const PuzzleProgressView& view) const
{
    const UserMapEstateBubbleComponent* userBubble = PuzzleBookUserBubble(view.GroupBubble());
    if (userBubble == nullptr || !view.NextSkin() || view.NextSkin()->Level == nullptr) {
        return nullptr;
    }
    for (const auto& task : GetTasks()) {
        if (task != nullptr && task->IsInsideOf(*userBubble, *view.NextSkin()->Level)) {
            return task;
        }
    }
    return nullptr;
}

// Acts only when both halves have a reward to take and a task is found for each; otherwise the
// buttons stay as the views set them.
void PuzzleBookWindow::CheckToShowRewardBtns()
{
    PuzzleProgressView* left = _puzzleView1.Get();
    PuzzleProgressView* right = _puzzleView2.Get();
    if (left == nullptr || right == nullptr || left->State() != PuzzlePictureViewEnum::TakeReward
        || right->State() != PuzzlePictureViewEnum::TakeReward) {
        return;
    }
    const std::shared_ptr<WaitLevelTask> leftTask = TaskOfView(*left);
    const std::shared_ptr<WaitLevelTask> rightTask = TaskOfView(*right);
    if (leftTask == nullptr || rightTask == nullptr) {
        return;
    }
    // Only the skin whose quest comes first can be taken; a tie goes to the left.
    if (PuzzleBookQuestOrder(*leftTask) > PuzzleBookQuestOrder(*rightTask)) {
        // Orders 7 on the left and 4 on the right end here: the right one comes first, so the left
        // loses its button.
        left->SetCanShowRewardBtn(false);
    } else {
        right->SetCanShowRewardBtn(false);
    }
}

// True while either shown half has a reward to take. The arrows and swipes do nothing then, which
// keeps the page with the reward in view.
bool PuzzleBookWindow::IsLockByTakeReward() const
{
    const auto waits = [](const engine::Handle<PuzzleProgressView>& view) {
        return view && view->State() == PuzzlePictureViewEnum::TakeReward;
    };
    return waits(_puzzleView1) || waits(_puzzleView2);
}

void PuzzleBookWindow::OnBookmarkClick(int roomId)
{
    // Stored first, because Page() below looks up the page of the active room; otherwise the
    // previous room's page would be used.
    LastActiveBookmark = roomId;
    PuzzleBookPlaySound(&SoundManager::PlaySoundClickBookmark);
    ShowByPage(Page());
}

void PuzzleBookWindow::OnLeftClick()
{
    if (IsLockByTakeReward()) {
        return;
    }
    PuzzleBookPlaySound(&SoundManager::PlaySoundBookLeafLeft);
    // On page 0 this asks for -1, which ShowByPage brings back to 0.
    ShowByPage(Page() - 1);
}

void PuzzleBookWindow::OnRightClick()
{
    if (IsLockByTakeReward()) {
        return;
    }
    PuzzleBookPlaySound(&SoundManager::PlaySoundBookLeafRight);
    ShowByPage(Page() + 1);
}

void PuzzleBookWindow::SwipeInit()
{
    auto* swiper = GetGameObject().GetComponentInChildren<SingleSwiper>(true);
    if (swiper == nullptr) {
        return;
    }
    const engine::Handle<PuzzleBookWindow> self(this);
    // A swipe to the left leads to the next page, so it goes with the right arrow's flag and
    // handler, and a swipe to the right with the left arrow's.
    swiper->CanSwipeToLeft = [self] { return self && !self->IsLockByTakeReward() && self->_canClickToRight; };
    swiper->CanSwipeToRight = [self] { return self && !self->IsLockByTakeReward() && self->_canClickToLeft; };
    swiper->OnSwipeToLeft = [self] {
        if (self) {
            self->OnRightClick();
        }
    };
    swiper->OnSwipeToRight = [self] {
        if (self) {
            self->OnLeftClick();
        }
    };
}

void PuzzleBookWindow::AddListeners()
{
    const engine::Handle<PuzzleBookWindow> self(this);
    // The views keep their handlers for their life: bound once, whatever the number of Inits.
    if (!_listenersAdded) {
        _listenersAdded = true;
        for (PuzzleProgressView* view : {_puzzleView1.Get(), _puzzleView2.Get()}) {
            if (view == nullptr) {
                continue;
            }
            view->OnClickTakeReward = [self](ButtonTextIcon* takeBtn, EstateGroupBubble* groupBubble,
                                          std::shared_ptr<EntityEstateLevel> level) {
                if (self) {
                    self->OnTakeRewardClick(takeBtn, groupBubble, std::move(level));
                }
            };
            view->SetOnCupClick([self] {
                if (self) {
                    self->OnCupClick();
                }
            }).SetOnPuzzleClick([self] {
                if (self) {
                    self->OnPuzzleClick();
                }
            });
        }
        // One handler serves both arrows; the step's sign only picks the method and is not added
        // to the page.
        for (auto [button, step] : {std::pair{_buttonLeft, -1}, std::pair{_buttonRight, 1}}) {
            if (button != nullptr) {
                button->onClick().Subscribe([self, step](engine::Unit) {
                    if (self) {
                        step < 0 ? self->OnLeftClick() : self->OnRightClick();
                    }
                });
            }
        }
    }
    // Unlike the handlers above, this subscription is renewed on each call, since it belongs to
    // the events of the current map. Dropping the old one first keeps an event from being handled
    // twice.
    _newBubbleListener.Dispose();
    if (UserMapEstateEventsComponent* events = EventController()) {
        _newBubbleListener = events->estateNewAvailableBubble.Subscribe([self] {
            if (self) {
                self->PageCalculate();
            }
        });
    }
}

void PuzzleBookWindow::InitAsTutor()
{
    for (PuzzleProgressView* view : {_puzzleView1.Get(), _puzzleView2.Get()}) {
        if (view != nullptr) {
            view->SetNeedTutorHand(_needTutorHand);
        }
    }
}

// The controller that opened the book; closing forgets it, so it is read first.
WindowsController* PuzzleBookWindow::OwnWindows() const
{
    WindowsController* windows = Controller.Get();
    return windows != nullptr ? windows : Game::Windows();
}

void PuzzleBookWindow::OnPuzzleClick()
{
    if (WindowsController* windows = OwnWindows()) {
        PuzzleBookHelpWindow::Of(*windows, this);
    }
}

void PuzzleBookWindow::OnCupClick()
{
    WindowsController* windows = OwnWindows();
    Close();
    if (UserEstate2Battlepass* pass = Battlepass()) {
        pass->SetViewed();
    }
    // Opened before its help page, so that the help comes as the later of the two windows.
    EstateTreasuryWindow::Of();
    if (windows != nullptr) {
        EstateTreasuryHelpWindow::Of(*windows, EstateTreasuryHelpWindow::PAGE_TREASURY);
    }
}

void PuzzleBookWindow::ShowDialogueForBubble(MapObjectEstateBubbleComponent* bubble)
{
    EstateGroupBubble* group = bubble != nullptr ? bubble->GroupBubble() : nullptr;
    PuzzleProgressView* view = nullptr;
    // Only a half that already shows the bubble's group can take the dialogue, the left one being
    // tried first. If neither does, no dialogue is shown.
    for (PuzzleProgressView* candidate : {_puzzleView1.Get(), _puzzleView2.Get()}) {
        if (view == nullptr && candidate != nullptr && group != nullptr && candidate->GroupBubble() == group) {
            view = candidate;
        }
    }
    if (view == nullptr) {
        return;
    }
    const auto& skin = view->NextSkin();
    // Without a next skin or its level the line is still shown, with an empty name in it.
    const std::string skinName = skin && skin->Level != nullptr ? skin->Level->Name() : std::string();
    auto line = std::make_shared<DialogueBuilder>();
    line->SetDialogue(Utils::Localize(DIALOGUE_KEY, {skinName}), true)
        .SetMinimizeTopScreen(false)
        .SetLeftActive(true)
        .SetLeftPers(DIALOGUE_ICON, DIALOGUE_NAME);
    const engine::Handle<PuzzleProgressView> shown(view);
    // The empty Finally captures the builder, which keeps it alive for as long as that handler is
    // held, after this method has returned. The tutor hand is added only once the dialogue has
    // ended without an error, and only if the view still exists.
    line->Build()
        .Finally([line] {})
        .Done(
            [shown] {
                if (shown) {
                    shown->AddTutorHand();
                }
            },
            [](const std::exception_ptr&) {});
}

// Grants the level's items, starts their drop animation, closes the book and only then changes the
// map. A level without items skips the granting but still goes on to the change, while a null
// level ends the call with the book left open.
void PuzzleBookWindow::OnTakeRewardClick(
    ButtonTextIcon* takeBtn, EstateGroupBubble* groupBubble, std::shared_ptr<EntityEstateLevel> level)
{
    if (level == nullptr) {
        return;
    }
    WindowsController* windows = OwnWindows();
    if (level->OutItems) {
        if (Game::User != nullptr && Game::User->Items != nullptr) {
            Game::User->Items->AddItems(*level->OutItems);
        }
        // Asked after the items are added, since they may be what brings the pass to a reward
        // threshold.
        ShowThresholdIfReward();
        if (HUD* hud = Game::HUD.Get()) {
            // Read before the book closes, while the button is still there to give its position;
            // without a button the drop starts from the zero vector.
            const engine::Vector3 from = takeBtn != nullptr ? takeBtn->GetTransform().Position() : engine::Vector3{};
            hud->DropController().DropItems(*level->OutItems, from, true);
        }
    }
    Close();
    if (groupBubble == nullptr) {
        return;
    }
    // A task not yet completed for this level means the level is applied directly; with none left,
    // the player is taken to the skin selector instead.
    if (groupBubble->GetFirstNotCompletedTask(level->Id) != nullptr) {
        SetLevelAndRunCutscene(*groupBubble, *level);
    } else {
        OpenEditorAndChangeLevel(*groupBubble, level, windows);
    }
}

// Only raises the flag on the pass and never clears it; the treasury is not opened from here.
void PuzzleBookWindow::ShowThresholdIfReward()
{
    UserEstate2Battlepass* pass = Battlepass();
    if (pass != nullptr && pass->RewardThreshold() != nullptr) {
        pass->NeedShowTreasury = true;
    }
}

void PuzzleBookWindow::SetLevelAndRunCutscene(EstateGroupBubble& groupBubble, const EntityEstateLevel& level)
{
    MapObjectEstateBubbleComponent* bubble = groupBubble.Bubble();
    UserMapEstateBubbleComponent* userBubble = bubble != nullptr ? bubble->UserBubble() : nullptr;
    if (userBubble == nullptr) {
        return;
    }
    // The editor call needs both ends of the change, so the present level is read before it is
    // made.
    const std::shared_ptr<EntityEstateLevel> current = userBubble->GetEstateLevel();
    EstateEditorController* editor = bubble->MapEditor();
    if (editor != nullptr && bubble->MapObject != nullptr && current != nullptr) {
        editor->LevelFromTo(*bubble->MapObject, current->Id, level.Id, true, true);
    }
    // The skin is marked as viewed even when the editor step above was skipped for lack of an
    // editor, map object or current level.
    if (auto* viewed = PuzzleBookMapComponent<UserMapViewedComponent>(bubble->EstateUserMapObject())) {
        viewed->SetViewedSkin(bubble->Id(), level.Id);
    }
}

// The level is recorded as bought while the map keeps showing the old one; the player chooses in the selector.
void PuzzleBookWindow::OpenEditorAndChangeLevel(
    EstateGroupBubble& groupBubble, const std::shared_ptr<EntityEstateLevel>& level, WindowsController* windows)
{
    MapObjectEstateBubbleComponent* bubble = groupBubble.Bubble();
    UserMapEstateBubbleComponent* userBubble = bubble != nullptr ? bubble->UserBubble() : nullptr;
    const UserMapObjectEstate* model = userBubble != nullptr ? userBubble->UserMapObject() : nullptr;
    const std::shared_ptr<EntityEstateLevel> current = userBubble != nullptr ? userBubble->GetEstateLevel() : nullptr;
    auto* levels = PuzzleBookMapComponent<UserMapLevelsComponent>(model);
    if (levels == nullptr || current == nullptr) {
        return;
    }
    // Kept because the second SetLevel has to bring the object back to it. With level 2 in place
    // and 3 taken, the calls are 3 and then 2; the other way round the object would end on 3.
    const int old = current->Id;
    levels->SetLevel(level->Id, true, *model);
    levels->SetLevel(old, true, *model);
    // The controller was read before the book closed. Without one the levels are still recorded,
    // but no selector opens.
    if (windows != nullptr) {
        EstateSkinSelector::Of(*windows, bubble, level);
    }
}

void PuzzleBookWindow::Close()
{
    // A refused close returns before the subscription is dropped, so a book that stays open keeps
    // following new bubbles.
    if (!CanClose.Value()) {
        return;
    }
    // Dropped before the base class closes the window, so a new bubble cannot turn the page of a
    // closing book.
    _newBubbleListener.Dispose();
    AbstractWindow::Close();
}
