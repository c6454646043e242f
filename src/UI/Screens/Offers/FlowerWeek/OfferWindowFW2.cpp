/*
 * Runs the flower offer's window: week tabs, a cool-down panel with a speed-up button, and the
 * panel of a day's task. OnAwake binds the template and subscribes the tabs, Init picks the
 * current week's tab and starts the timer, and SetupWindow redraws from the offer's present state.
 * The offer is fetched again at each use and may be null, so asynchronous steps hold a window
 * handle and look things up anew. TakeReward is the longest such chain, from the banner through
 * the claim to the week's rewards and the end of the offer.
 */
#include "UI/Screens/Offers/FlowerWeek/OfferWindowFW2.h"

#include "Core/Locker.h"
#include "GameLogger.h"
#include "Map/MapBase.h"
#include "Map/MapHome.h"
#include "Map/MapObjects/FlowerPers.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "Tutors/Events/FW2Tutor.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/ControlElements/Loader.h"
#include "UI/FastSearch/TaskFastSearchControllerData.h"
#include "UI/General/ItemCountView.h"
#include "UI/Hints/DisplayPosition.h"
#include "UI/Hints/HeaderTextHintBubble.h"
#include "UI/Hints/HeaderTextHintBubbleData.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayClick.h"
#include "UI/IconPlacer.h"
#include "UI/OffersController.h"
#include "UI/Screens/Offers/FlowerWeek/FW2FrameTutor.h"
#include "UI/Screens/Offers/FlowerWeek/OfferWindowFW2Page.h"
#include "UI/Screens/Offers/Flowers/OfferFlowersHints.h"
#include "UI/Screens/Offers/Flowers/OfferFlowersWeekRewardWindow.h"
#include "UI/Screens/StoryMapWindow/StoryMapWindow.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Offers/Flowers/UserOfferFlowers.h"
#include "User/Offers/Flowers/UserOfferFlowersDay.h"
#include "User/Offers/Flowers/UserOfferFlowersWeek.h"
#include "User/Story/UserStories.h"
#include "User/Story/UserStory.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Tween.h"
#include "engine/core/Unit.h"
#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <deque>
#include <memory>
#include <string>

namespace {

using Self = engine::Handle<OfferWindowFW2>;

std::string Yes(bool value) { return value ? "True" : "False"; }

// At most the two largest unit groups, seconds kept even at zero.
std::string TimerText(std::int64_t seconds)
{
    // Time below zero is clamped, so a timer that has run out shows zero.
    return TextFormatting::GetCharNumericTime(seconds > 0 ? seconds : 0, true, 2, true, false);
}

void Show(engine::Component* part, bool shown)
{
    if (part != nullptr) {
        part->GetGameObject().SetActive(shown);
    }
}

// The day of that week and id in the offer as it is now; null when gone.
const UserOfferFlowersDay* DayNow(const UserOfferFlowers* offer, int weekId, int dayId)
{
    const UserOfferFlowersWeek* week = offer != nullptr ? offer->GetWeek(weekId) : nullptr;
    return week != nullptr ? week->GetDayById(dayId) : nullptr;
}

// A copy of the reward template in the row: its size, its picture and its count's look.
ItemCountView& CopyRewardElement(const ItemCountView& model, engine::GameObject& row, std::size_t index)
{
    engine::GameObject& element = engine::GameObject::Create("reward " + std::to_string(index), &row);
    engine::RectTransform::Ensure(element).SetSizeDelta(engine::RectTransform::Ensure(model.GetGameObject()).SizeDelta());
    auto& view = element.AddComponent<ItemCountView>();
    // A model without a picture or a count gives a copy without that part, and the copy's handle
    // stays empty.
    if (const engine::Image* icon = model.icon.Get()) {
        engine::GameObject& picture = engine::GameObject::Create("icon", &element);
        engine::RectTransform::Ensure(picture).SetSizeDelta(engine::RectTransform::Ensure(icon->GetGameObject()).SizeDelta());
        view.icon = engine::Handle<engine::Image>(&picture.AddComponent<engine::Image>());
    }
    if (const engine::Text* count = model.count.Get()) {
        engine::GameObject& label = engine::GameObject::Create("count", &element);
        engine::RectTransform& rect = engine::RectTransform::Ensure(label);
        rect.SetSizeDelta(engine::RectTransform::Ensure(count->GetGameObject()).SizeDelta());
        rect.SetAnchoredPosition(engine::RectTransform::Ensure(count->GetGameObject()).AnchoredPosition());
        auto& text = label.AddComponent<engine::Text>();
        text.SetFontSize(count->FontSize());
        text.SetColor(count->GetColor());
        text.SetAlignment(count->Alignment());
        view.count = engine::Handle<engine::Text>(&text);
    }
    return view;
}

// Shows the rewards one after the other, each once the one before has closed.
engine::Promise<void> ShowWeekRewardsFrom(const Self& self, std::shared_ptr<std::deque<std::shared_ptr<Item>>> queue)
{
    OfferWindowFW2* window = self.Get();
    // Ends the chain when the queue is empty, or when the window, its controller or the offer has
    // gone; rewards still queued are then not shown.
    if (window == nullptr || queue->empty() || !window->Controller || window->OfferFW() == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    const std::shared_ptr<Item> item = queue->front();
    // Taken off before showing, so every round shortens the shared queue and the recursion ends.
    // For a queue of A, null, B: A is shown, and once it closes the null is skipped without a wait
    // and B opens.
    queue->pop_front();
    OfferFlowersWeekRewardWindow* shown =
        item != nullptr ? OfferFlowersWeekRewardWindow::OfItem(*window->Controller, *window->OfferFW(), *item) : nullptr;
    if (shown == nullptr) {
        return ShowWeekRewardsFrom(self, std::move(queue));
    }
    return shown->ClosePromise().Then([self, queue] { return ShowWeekRewardsFrom(self, queue); });
}

engine::Promise<void> SlideX(engine::GameObject& panel, float x)
{
    engine::Transform* transform = &panel.GetTransform();
    // Only x is animated; the rest of the position is read again at each step, so other changes to
    // it survive. Both lambdas hold a raw transform pointer, which is why the tween is linked to
    // the panel's life.
    return Utils::ToPromise(engine::Tween::To([transform] { return transform->LocalPosition().x; },
        [transform](float value) {
            engine::Vector3 position = transform->LocalPosition();
            position.x = value;
            transform->SetLocalPosition(position);
        },
        x, OfferWindowFW2::TASK_SLIDE_TIME)
                                .SetLink(panel.LifeToken()));
}

} // namespace

OfferWindowFW2::~OfferWindowFW2()
{
    _subscriptions.Dispose();
    _taskClicks.Dispose();
}

UserOffer* OfferWindowFW2::Offer() const { return OfferFW(); }

// The bare pointer does not keep the offer alive, so call this again after any wait instead of
// storing the result. CheckEnd, which needs the offer for longer, takes a shared pointer.
UserOfferFlowers* OfferWindowFW2::OfferFW() const { return OffersController::GetOfferFlowers2().get(); }

UserOfferFlowersWeek* OfferWindowFW2::CurrentWeek() const
{
    const UserOfferFlowers* offer = OfferFW();
    return offer != nullptr ? offer->CurWeek : nullptr;
}

const UserOfferFlowersDay* OfferWindowFW2::CurrentDay() const
{
    const UserOfferFlowersWeek* week = CurrentWeek();
    return week != nullptr ? week->CurDay : nullptr;
}

// Time until the current week starts. It is also 0 when there is no offer or week, so 0 alone does
// not prove that a week is open.
std::int64_t OfferWindowFW2::CoolDownTime() const
{
    const UserOfferFlowersWeek* week = CurrentWeek();
    return week != nullptr ? week->StartTimeLeft() : 0;
}

void OfferWindowFW2::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    helpButton = engine::Handle<BasicButton>(WindowLayout::BasicButtonAt(root, "helpButton"));
    tabs.clear();
    // Tabs must be numbered from 0 without gaps, as the search stops at the first number not
    // found: tab0, tab1 and tab3 give two tabs.
    for (int index = 0;; ++index) {
        engine::GameObject* tab = WindowLayout::Node(root, "tab" + std::to_string(index));
        if (tab == nullptr) {
            break;
        }
        engine::GameObject* toggle = WindowLayout::Node(*tab, "button");
        engine::GameObject* page = WindowLayout::Node(*tab, "page");
        Tab entry;
        if (toggle != nullptr) {
            auto* found = toggle->GetComponent<engine::Toggle>();
            entry.button = engine::Handle<engine::Toggle>(found != nullptr ? found : &toggle->AddComponent<engine::Toggle>());
            // The chosen week's tab shows its "on" picture over the plain one.
            if (engine::Handle<engine::Image> on = WindowLayout::ImageAt(*toggle, "on")) {
                entry.button->SetGraphic(on.Get());
            }
            // Labels count from 1, so tab0 is named as week 1.
            WindowLayout::SetText(WindowLayout::TextAt(*toggle, "weekName"),
                Utils::Localize("offer_fw_week_tab", {std::to_string(index + 1)}));
        }
        if (page != nullptr) {
            entry.page = engine::Handle<OfferWindowFW2Page>(&AttachPage(*page));
        }
        // Added even when the button or the page was not found, so that a tab's position stays
        // equal to its week's id minus one.
        tabs.push_back(entry);
    }
    Title = WindowLayout::TextAt(root, "Title");
    MainTimer = WindowLayout::TextAt(root, "MainTimer");
    CoolDownPanel = engine::Handle<engine::GameObject>(WindowLayout::Node(root, "CoolDownPanel"));
    CoolDownTimer = WindowLayout::TextAt(root, "CoolDownTimer");
    SpeedUpButton = engine::Handle<ButtonTextIcon>(WindowLayout::IconButtonAt(root, "SpeedUpButton"));
    TaskPanel = engine::Handle<engine::GameObject>(WindowLayout::Node(root, "TaskPanel"));
    TaskTitle = WindowLayout::TextAt(root, "TaskTitle");
    TaskIcon = WindowLayout::ImageAt(root, "TaskIcon");
    TaskSearch = engine::Handle<BasicButton>(WindowLayout::BasicButtonAt(root, "TaskSearch"));
    TaskCount = WindowLayout::TextAt(root, "TaskCount");
    if (engine::GameObject* reward = WindowLayout::Node(root, "RewardItem")) {
        auto& view = reward->AddComponent<ItemCountView>();
        view.icon = WindowLayout::ImageAt(*reward, "icon");
        view.count = WindowLayout::TextAt(*reward, "count");
        RewardItem = engine::Handle<ItemCountView>(&view);
        if (engine::GameObject* row = reward->Parent(); row != nullptr && row->GetComponent<engine::HorizontalLayoutGroup>() == nullptr) {
            // The reward row lines its copies up; the templates describe no layout of their own.
            auto& layout = row->AddComponent<engine::HorizontalLayoutGroup>();
            layout.SetSpacing(REWARD_SPACING);
            layout.SetChildForceExpandWidth(false);
            layout.SetChildForceExpandHeight(false);
            layout.SetChildAlignment(engine::TextAnchor::MiddleCenter);
        }
    }
    TaskButton = engine::Handle<ButtonText>(WindowLayout::ButtonAt(root, "TaskButton"));
    TutorHands.clear();
    // Hands follow the same rule as tabs: the first gap ends the search, and the position in the
    // list is the stage that ShowHandTutor takes.
    for (int index = 0;; ++index) {
        engine::GameObject* hand = WindowLayout::Node(root, "TutorHand" + std::to_string(index));
        if (hand == nullptr) {
            break;
        }
        TutorHands.emplace_back(hand);
    }
    WindowLayout::AddCloser(*this);
    // Must follow the search for tabs. False makes this the one call that subscribes the toggles
    // and initialises the pages.
    TabsInit(false);
    // No hand has the index -1, so this hides them all.
    ShowHandTutor(-1);
}

OfferWindowFW2Page& OfferWindowFW2::AttachPage(engine::GameObject& node)
{
    auto* page = node.GetComponent<OfferWindowFW2Page>();
    return page != nullptr ? *page : node.AddComponent<OfferWindowFW2Page>();
}

// With `reInit` true only the tabs' availability is refreshed. With false the toggles are also
// subscribed and the pages initialised, which must happen once: repeating it would add a second
// handler to each toggle.
void OfferWindowFW2::TabsInit(bool reInit)
{
    const UserOfferFlowers* offer = OfferFW();
    if (offer == nullptr) {
        return;
    }
    Self self(this);
    for (const auto& week : offer->Weeks) {
        // Week 1 belongs to tabs[0]. An id of 0 would turn into a huge unsigned index, and the
        // test below skips it along with weeks that have no tab.
        const std::size_t index = static_cast<std::size_t>(week->Id - 1);
        if (week->Id < 1 || index >= tabs.size()) {
            continue;
        }
        Tab& tab = tabs[index];
        if (engine::Toggle* toggle = tab.button.Get()) {
            // Only the current and the completed weeks can be chosen; later ones stay locked until
            // a refresh finds them open.
            toggle->SetInteractable(week->IsCurrent() || week->IsCompleted());
            if (!reInit) {
                // The handler keeps the index and a window handle, and finds the tab at the moment
                // of the click.
                _subscriptions.Add(toggle->OnValueChanged().Subscribe([self, index](bool isOn) {
                    if (OfferWindowFW2* window = self.Get()) {
                        window->TabClick(&window->tabs[index], isOn);
                    }
                }));
            }
        }
        if (!reInit && tab.page) {
            tab.page->Init(this, week.get());
        }
    }
}

void OfferWindowFW2::Init()
{
    if (const UserOfferFlowersWeek* week = CurrentWeek()) {
        const std::size_t index = static_cast<std::size_t>(week->Id - 1);
        if (week->Id >= 1 && index < tabs.size()) {
            // Chosen before SetupWindow, which sets up the banners of currentPage and would find
            // no page otherwise.
            TabClick(&tabs[index], true);
        }
    }
    SetupWindow(false);
    // Fills the clocks at once, without waiting for the interval's first tick.
    OnTimer();
    Self self(this);
    _subscriptions.Add(engine::FrameStreams::Interval(1, [self] {
        if (OfferWindowFW2* window = self.Get()) {
            window->OnTimer();
        }
    }));
    SetupTutorButton();
}

void OfferWindowFW2::SetupTutorButton()
{
    SetupTutorButton([] { return FW2FrameTutor::Of(); });
}

// `open` is called again on every click, so it has to be a function that can run repeatedly.
void OfferWindowFW2::SetupTutorButton(std::function<engine::Promise<void>()> open)
{
    if (BasicButton* help = helpButton.Get()) {
        _subscriptions.Add(help->onClick().Subscribe([open = std::move(open)](const engine::Unit&) { open().Done(); }));
    }
}

engine::Promise<void> OfferWindowFW2::ShowTutorDialogues(int chapter) { return FW2Tutor::TutorWindowByTask(chapter); }

void OfferWindowFW2::SetupWindow(bool reInit)
{
    if (const UserOfferFlowers* offer = OfferFW()) {
        WindowLayout::SetText(Title, offer->WindowsName());
    }
    // True whatever `reInit` says, because the toggles already have their handlers from OnAwake.
    TabsInit(true);
    CheckCoolDown();
    // A null day stands for the current one. The promise is rejected when there is none, and that
    // is ignored so the rest of the window is still refreshed.
    TaskPanelSetup(nullptr, reInit, false).Done([] {}, [](const std::exception_ptr&) {});
    if (OfferWindowFW2Page* page = currentPage.Get()) {
        page->SetupBanners();
    }
}

void OfferWindowFW2::OnTimer()
{
    UserOfferFlowers* offer = OfferFW();
    if (offer == nullptr) {
        return;
    }
    // The panel's active state remembers that a cool-down was running: no time left with the panel
    // still active means it has just ended. SetupWindow then hides the panel through
    // CheckCoolDown, after which later ticks pass this branch by.
    if (const std::int64_t coolDown = CoolDownTime(); coolDown > 0) {
        WindowLayout::SetText(CoolDownTimer, TimerText(coolDown));
    } else if (CoolDownPanel && CoolDownPanel->ActiveSelf()) {
        // The week has just opened: the offer steps once, then the window refreshes.
        Self self(this);
        offer->CheckWeekStep().Done(
            [self] {
                if (OfferWindowFW2* window = self.Get()) {
                    window->SetupWindow(false);
                }
            },
            [](const std::exception_ptr&) {});
    }
    WindowLayout::SetText(MainTimer, TimerText(offer->TimeLeft()));
}

void OfferWindowFW2::CheckCoolDown()
{
    const std::int64_t coolDown = CoolDownTime();
    // The panel follows the remaining time in both directions; the button below is prepared only
    // while there is time left to skip.
    WindowLayout::SetActive(CoolDownPanel.Get(), coolDown > 0);
    const UserOfferFlowersWeek* week = CurrentWeek();
    ButtonTextIcon* button = SpeedUpButton.Get();
    if (coolDown <= 0 || week == nullptr || button == nullptr) {
        return;
    }
    if (week->SpeedUpPrice) {
        TextFormatting::CheckAsianStringPrice(*button, *week->SpeedUpPrice, "speed_up", true);
    }
    // The button stays locked until the entity that the week requires is built.
    button->SetLock(!week->IsNeedEntityBuilded(), false, true);
    // This runs again with every SetupWindow, so old handlers and a half-finished double click are
    // cleared before the new handler is set.
    button->RemoveAllClickListeners();
    button->ResetDoubleClick();
    Self self(this);
    button->SetOnDoubleClick([self] {
        if (OfferWindowFW2* window = self.Get()) {
            window->SpeedUp();
        }
    });
    // The price text may have changed the button's content, so its layout is rebuilt now.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectTransform::Ensure(button->GetGameObject()));
}

// Shows the task of `day`, or of the current day when null. `forceOpen` opens the panel even
// during a cool-down. With `reInit` true it stops after the visibility of the panel and the
// button, leaving texts, hint and rewards as they were. The promise is rejected only when there is
// no day at all; otherwise it is already resolved on return, and the picture may still be loading.
engine::Promise<void> OfferWindowFW2::TaskPanelSetup(const UserOfferFlowersDay* day, bool reInit, bool forceOpen)
{
    if (day == nullptr) {
        day = CurrentDay();
    }
    if (day == nullptr) {
        return engine::Promise<void>::Rejected();
    }
    // Remembered so that SelectDay can ignore another tap on the day already shown.
    selectedDay = day;
    const bool open = forceOpen || CoolDownTime() < 1;
    WindowLayout::SetActive(TaskPanel.Get(), open);
    const TaskFastSearchControllerData* data = day->TaskData();
    // A task that names no island has no island to go to nor to tell of.
    const int islandId = data != nullptr ? data->IslandId : 0;
    const MapBase* map = Game::Map();
    // For a task on island 7 this is true on map 3 and false on map 7. It is also false when no
    // map is loaded or the task names no island.
    const bool away = islandId > 0 && map != nullptr && map->Id() != islandId;
    // The button has two uses, taking a reward or travelling to the island. A player already on
    // the right island with the task unfinished can do neither, so it is hidden.
    Show(TaskButton.Get(), open && !day->IsEnd && (day->CanGetReward() || away));
    if (!open || reInit) {
        return engine::Promise<void>::Resolved();
    }
    WindowLayout::SetText(TaskTitle, day->TaskTitle());
    const Item* item = data != nullptr ? data->Item.get() : nullptr;
    if (item != nullptr && !item->Icon().empty() && TaskIcon) {
        IconPlacer::LoadItemImage(TaskIcon.Get(), *item).Done();
    } else {
        GameLogger::warning("day.SearchController?.TaskData.Item.Icon == null. TaskData = " + Yes(data == nullptr)
            + ". Item = " + Yes(item == nullptr) + ". Icon = " + (item != nullptr ? item->Icon() : std::string()));
    }
    if (engine::Text* count = TaskCount.Get()) {
        // Progress 3 with 5 needed reads "3/5". The colour follows CanGetReward, not a comparison
        // of these two numbers.
        count->SetText(std::to_string(day->Progress) + "/" + std::to_string(day->NeedCnt));
        count->SetColor(day->CanGetReward() ? enoughColor : notEnoughColor);
    }
    Show(TaskSearch.Get(), !day->IsEnd && islandId > 0);
    // An open hint belongs to the day shown before, so it is hidden before a new one is set up.
    OfferFlowersHints::HideIfOpen(taskHint.Get());
    if (!day->IsEnd && islandId > 0) {
        SetupTaskHint(*day);
    }
    if (day->Reward.empty()) {
        GameLogger::warning("day.Reward == null");
    }
    // An empty reward is logged but still passed on, which clears the previous day's copies from
    // the row.
    FillTaskRewards(&day->Reward);
    if (!day->IsEnd && TaskButton) {
        // Label and action are both chosen from this one value, so they agree until the next
        // setup, even if the day's state changes in between.
        const bool take = day->CanGetReward();
        TaskButton->SetText(Utils::Localize(take ? "take_it" : "go_to"));
        TaskButton->RemoveAllClickListeners();
        // The old click has to go too, or one tap could run the action of an earlier day as well.
        _taskClicks.Clear();
        Self self(this);
        _taskClicks.Add(TaskButton->onClick().Subscribe([self, take](const engine::Unit&) {
            if (OfferWindowFW2* window = self.Get()) {
                take ? window->TakeReward() : window->GoToIsland();
            }
        }));
    }
    return engine::Promise<void>::Resolved();
}

void OfferWindowFW2::SetupTaskHint(const UserOfferFlowersDay& day)
{
    UserStories* stories = Game::User != nullptr ? Game::User->UserStories.get() : nullptr;
    // Without the stories the case is logged and the hint is still made, with an empty island
    // title.
    if (stories == nullptr) {
        GameLogger::warning("Game.User?.UserStories == null. Game.User = " + Yes(Game::User == nullptr)
            + ". Game.User?.UserStories = " + Yes(true) + ".");
    }
    const TaskFastSearchControllerData* data = day.TaskData();
    std::string title;
    // Looking a story up makes its record: only for a task that names its island.
    if (stories != nullptr && data != nullptr && data->IslandId > 0) {
        title = stories->GetUserStory(data->IslandId).Title();
    }
    BasicButton* search = TaskSearch.Get();
    if (search == nullptr) {
        return;
    }
    HintDisplayBase& hint =
        HintBuilder::SetupOnClick<HeaderTextHintBubble>(search->GetGameObject(),
            [title](HeaderTextHintBubble& bubble) {
                bubble.SetData(HeaderTextHintBubbleData({}, Utils::Localize("fw2_task_hint", {title}), TASK_HINT_WIDTH));
            },
            nullptr, "HeaderTextHintBubble")
            .SetPosition(DisplayPosition::TransformGlobal)
            .SetDisplayPivot(0.5f, 0)
            .SetDelayAppear(false)
            .SetDelayHide(true);
    // Kept so that the next TaskPanelSetup can hide this hint.
    taskHint = engine::Handle<HintDisplayBase>(&hint);
}

void OfferWindowFW2::FillTaskRewards(const std::vector<ItemCount>* rewards)
{
    ItemCountView* model = RewardItem.Get();
    engine::GameObject* row = model != nullptr ? model->GetGameObject().Parent() : nullptr;
    if (row == nullptr) {
        return;
    }
    engine::GameObject& element = model->GetGameObject();
    element.SetActive(true);
    // The template lives in the same row as its copies, so it is moved out while the row is
    // emptied; otherwise it would be destroyed with them.
    element.SetParent(row->Parent(), false);
    for (engine::GameObject* child : row->Children()) {
        // Destroyed at once, so that the old copies take no part in the layout rebuilt at the end
        // of this method.
        engine::Object::DestroyImmediate(child);
    }
    if (rewards != nullptr) {
        for (std::size_t index = 0; index < rewards->size(); ++index) {
            const ItemCount& reward = (*rewards)[index];
            ItemCountView& copy = CopyRewardElement(*model, *row, index);
            copy.SetItemCount(reward).Done([](const auto&) {}, [](const std::exception_ptr&) {});
            HintBuilder::ItemDescriptionHintBubble(copy.GetGameObject(), reward.GetItem())
                .SetPosition(DisplayPosition::TransformGlobal)
                .SetDisplayPivot(0.5f, 0);
        }
    }
    // The template returns to the row, hidden. The next call finds the row through the template's
    // parent, so leaving it outside would make that call work on the wrong node.
    element.SetParent(row, false);
    element.SetActive(false);
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectTransform::Ensure(*row));
}

// Opens the panel by force, so a tapped day can be looked at even during a cool-down.
void OfferWindowFW2::SelectDay(const UserOfferFlowersDay* day)
{
    if (day != nullptr && day != selectedDay) {
        TaskPanelSetup(day, false, true).Done([] {}, [](const std::exception_ptr&) {});
    }
}

// `tab` must point into `tabs`, because the chosen entry is recognised by its address.
void OfferWindowFW2::TabClick(Tab* tab, bool isOn)
{
    // A toggle also reports being switched off; only the one switched on decides the page.
    if (tab == nullptr || !isOn) {
        return;
    }
    currentPage = tab->page;
    for (Tab& each : tabs) {
        const bool chosen = &each == tab;
        if (each.page) {
            each.page->GetGameObject().SetActive(chosen);
        }
        if (each.button) {
            // Set without notifying, since a normal change would raise the toggle's event and call
            // TabClick again from inside this loop.
            each.button->SetIsOnWithoutNotify(chosen);
        }
    }
}

void OfferWindowFW2::Lock() const
{
    if (const UserOfferFlowers* offer = OfferFW(); offer != nullptr && Game::Locker != nullptr) {
        Game::Locker->Lock(offer->Type);
    }
}

void OfferWindowFW2::Unlock() const
{
    if (const UserOfferFlowers* offer = OfferFW(); offer != nullptr && Game::Locker != nullptr) {
        Game::Locker->Unlock(offer->Type);
    }
}

void OfferWindowFW2::TakeReward()
{
    UserOfferFlowers* offer = OfferFW();
    const UserOfferFlowersDay* day = CurrentDay();
    if (offer == nullptr || day == nullptr || day->Week == nullptr || !Controller) {
        return;
    }
    // Everything later steps need is copied now. The offer, its week and its day may change during
    // the waits, so the chain finds them again by week id and day id.
    const std::string key = offer->Type;
    const int weekId = day->Week->Id;
    const int dayId = day->Id;
    const bool last = day->IsLast();
    const std::vector<ItemCount> reward = day->Reward;
    const int advertId = day->AdvertId;
    Controller->DispatchSomeWindowAction(this);
    // Hidden before the first wait, so a second tap cannot start another claim.
    Show(TaskButton.Get(), false);
    // Options from an advert watched for an earlier reward must not go along with this claim.
    _adOptions.reset();
    Lock();
    Self self(this);
    // Works from the copied key, so it needs neither the window nor the offer. It also runs when
    // the chain ends, which releases the lock after a failure at any step.
    const auto unlock = [key] {
        if (Game::Locker != nullptr) {
            Game::Locker->Unlock(key);
        }
    };
    const auto bannerState = [self](UserOfferFlowersDay::State state) {
        OfferWindowFW2* window = self.Get();
        OfferWindowFW2Page* page = window != nullptr ? window->currentPage.Get() : nullptr;
        // Without a window or page this resolves at once, so the chain goes on instead of stopping
        // at the banner.
        return page != nullptr ? page->SetBannerState(static_cast<int>(state)) : engine::Promise<void>::Resolved();
    };
    bannerState(UserOfferFlowersDay::State::Completed)
        .Then([self, unlock, reward, advertId, weekId, dayId] {
            // The lock is released while the reward window is open and taken again just before the
            // claim.
            unlock();
            OfferWindowFW2* window = self.Get();
            if (window == nullptr || !window->Controller) {
                return engine::Promise<void>::Resolved();
            }
            // The advert's options are left in the window for Claim to pick up. The callbacks are
            // tested before use because they may be empty, and `success` runs even if this window
            // has gone.
            const auto showAd = [self, advertId](YouGotItemsWindow::AdAction success, YouGotItemsWindow::AdAction failure) {
                UserOfferFlowers::ShowAd(advertId).Done(
                    [self, success](const AdOptions& options) {
                        if (OfferWindowFW2* owner = self.Get()) {
                            owner->_adOptions = options;
                        }
                        if (success) {
                            success();
                        }
                    },
                    [failure](const std::exception_ptr&) {
                        if (failure) {
                            failure();
                        }
                    });
            };
            const auto haveAd = [self, weekId, dayId] {
                // Looked up at each call, since the day's state may change while the reward window
                // is open.
                const OfferWindowFW2* owner = self.Get();
                const UserOfferFlowersDay* now = DayNow(owner != nullptr ? owner->OfferFW() : nullptr, weekId, dayId);
                return now != nullptr && now->IsAdPossible();
            };
            // The items are shown before they are claimed. The claim waits for this window to
            // finish, so that it can carry the options of an advert watched there.
            return YouGotItemsWindow::Of(*window->Controller, reward, YouGotItemsWindow::TYPE_FAKE_REWARD, nullptr, showAd,
                haveAd, advertId, true, false);
        })
        .Then([self, weekId, dayId] {
            OfferWindowFW2* window = self.Get();
            if (window == nullptr) {
                return engine::Promise<void>::Resolved();
            }
            window->Lock();
            const UserOfferFlowersDay* now = DayNow(window->OfferFW(), weekId, dayId);
            // If the offer or the day has gone, nothing is claimed and the chain continues.
            return now != nullptr ? window->Claim(*now) : engine::Promise<void>::Resolved();
        })
        .Then([self] {
            OfferWindowFW2* window = self.Get();
            UserOfferFlowers* current = window != nullptr ? window->OfferFW() : nullptr;
            // Comes after the claim and before the update below, which reads the offer's current
            // day.
            return current != nullptr ? current->CheckWeekStep() : engine::Promise<void>::Resolved();
        })
        .Then([self, bannerState] {
            OfferWindowFW2* window = self.Get();
            if (window == nullptr) {
                return engine::Promise<void>::Resolved();
            }
            window->PlaySoundAfterGetReward();
            const UserOfferFlowers* current = window->OfferFW();
            // With the whole offer complete there is no next task to slide in, so only the banner
            // is updated.
            engine::Promise<void> update = current != nullptr && !current->IsAllComplete() ? window->UpdateTask()
                                                                                         : engine::Promise<void>::Resolved();
            // The slide and the banner run side by side, and the lock is held until both are done.
            return engine::Promise<void>::All({update, bannerState(UserOfferFlowersDay::State::Active)});
        })
        .Then([self, unlock, last, weekId] {
            unlock();
            OfferWindowFW2* window = self.Get();
            const UserOfferFlowers* current = window != nullptr ? window->OfferFW() : nullptr;
            const UserOfferFlowersWeek* week = current != nullptr ? current->GetWeek(weekId) : nullptr;
            // Only the last day of a week brings the week's rewards. The week is found by its id,
            // because the offer's current week may have moved on.
            return last && week != nullptr ? window->CheckWeekRewards(*week) : engine::Promise<void>::Resolved();
        })
        .Then([self, last] {
            OfferWindowFW2* window = self.Get();
            if (window == nullptr) {
                return;
            }
            if (last) {
                window->CheckEnd();
            }
            // True refreshes visibility without filling the panel again. It also decides anew
            // about the task button, which UpdateTask leaves hidden.
            window->SetupWindow(true);
        })
        .Finally(unlock)
        .Done([] {}, [](const std::exception_ptr&) {});
}

engine::Promise<void> OfferWindowFW2::Claim(const UserOfferFlowersDay& day)
{
    UserOfferFlowers* offer = OfferFW();
    if (offer == nullptr || day.Week == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    // The options are null unless an advert was watched in this round. The answer is dropped, so
    // callers learn only of success or failure.
    const engine::Promise<void> claimed =
        offer->GetReward(day.Week->Id, day.Id, false, _adOptions ? &*_adOptions : nullptr).Then([](const UserOfferFlowers::Answer&) {});
    if (::Loader* loader = Game::Loader()) {
        // The loader waits on a branch that turns failure into success, while the returned promise
        // still rejects and stops TakeReward's chain.
        loader->ShowByPromise(claimed.Then([] {}, [](const std::exception_ptr&) {}), CLAIM_LOADER_DELAY);
    }
    return claimed;
}

// Slides the task panel away, fills it with the current day's task at the far end and slides it
// back. The panel and the window are held by separate handles, and each step skips whatever has
// gone.
engine::Promise<void> OfferWindowFW2::UpdateTask()
{
    engine::GameObject* panel = TaskPanel.Get();
    if (panel == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    // The resting place is read before the first slide; reading it later would give the moved
    // position.
    const float x = panel->GetTransform().LocalPosition().x;
    engine::Handle<engine::GameObject> held(panel);
    Self self(this);
    return engine::Waits::Seconds(TASK_SLIDE_DELAY)
        .Then([held] { return held ? SlideX(*held.Get(), TASK_SLIDE_X) : engine::Promise<void>::Resolved(); })
        .Then([self, held, x] {
            if (OfferWindowFW2* window = self.Get()) {
                window->TaskPanelSetup(nullptr, false, false).Done([] {}, [](const std::exception_ptr&) {});
                // TaskPanelSetup may just have shown the button while TakeReward is still at work,
                // so it is hidden again until the final SetupWindow.
                Show(window->TaskButton.Get(), false);
            }
            return held ? SlideX(*held.Get(), x) : engine::Promise<void>::Resolved();
        })
        .Then([held, x] {
            if (engine::GameObject* moved = held.Get()) {
                engine::Vector3 position = moved->GetTransform().LocalPosition();
                // Set outright at the end, so the panel rests exactly where it started even if the
                // tween stopped short of it.
                position.x = x;
                moved->GetTransform().SetLocalPosition(position);
            }
        });
}

// Queues the week's items first and its entities after them, so both kinds are shown one by one
// through the same windows. An item that cannot be found is queued as null and skipped when its
// turn comes.
engine::Promise<void> OfferWindowFW2::CheckWeekRewards(const UserOfferFlowersWeek& week)
{
    auto queue = std::make_shared<std::deque<std::shared_ptr<Item>>>();
    for (const ItemCount& reward : week.RewardItems) {
        queue->push_back(reward.GetItem());
    }
    UserSettings::EntityList shopNew;
    for (const auto& entity : week.RewardEntities) {
        if (entity == nullptr) {
            continue;
        }
        queue->push_back(Item::OfEntity(*entity));
        // For entities of the types "paydecor", "wish_tree" and "house", all three are queued for
        // showing, but only the first two are added to the settings as new.
        if (entity->Type == "paydecor" || entity->Type == "wish_tree") {
            shopNew.push_back(entity);
        }
    }
    if (!shopNew.empty() && Game::User != nullptr && Game::User->Settings != nullptr) {
        Game::User->Settings->AddNewEntities(shopNew);
    }
    return ShowWeekRewardsFrom(Self(this), std::move(queue));
}

void OfferWindowFW2::CheckEnd()
{
    UserOfferFlowers* offer = OfferFW();
    if (offer == nullptr) {
        return;
    }
    // Keeps the offer alive through the dialogues and the ending, even if the window closes
    // meanwhile or the controller lets the offer go.
    const auto held = std::static_pointer_cast<UserOfferFlowers>(offer->shared_from_this());
    // With week 3 current the chapter is 2, which is also the index of that week's tab. A complete
    // offer gives WEEKS(), and no current week gives 0.
    const int chapter = offer->IsAllComplete() ? offer->WEEKS() : (offer->CurWeek != nullptr ? offer->CurWeek->Id - 1 : 0);
    Self self(this);
    // The dialogues may outlive the window (an edition closes it first).
    ShowTutorDialogues(chapter).Done(
        [self, held, chapter] {
            OfferWindowFW2* window = self.Get();
            // A closed window may still be reachable through its handle; from here on it is
            // treated as gone.
            if (window != nullptr && window->WasClose()) {
                window = nullptr;
            }
            // For a complete offer with one tab per week the chapter lies just past the last tab,
            // so the range test leaves the tabs as they are.
            if (window != nullptr && chapter >= 0 && static_cast<std::size_t>(chapter) < window->tabs.size()) {
                window->TabClick(&window->tabs[static_cast<std::size_t>(chapter)], true);
            }
            if (!held->IsAllComplete()) {
                return;
            }
            if (window != nullptr) {
                window->Close();
            }
            auto* home = dynamic_cast<MapHome*>(Game::Map());
            // The closing scene needs the character on the home map. On another map, or without
            // the character, the offer ends directly.
            if (home != nullptr && home->FlowerPers) {
                held->PlayEnd(*home->FlowerPers).Done();
            } else {
                held->EndOffer().Done();
            }
        },
        [](const std::exception_ptr&) {});
}

// The click's form of SpeedUpAndRefresh: a failure is dropped and the window stays as it was.
void OfferWindowFW2::SpeedUp() { SpeedUpAndRefresh().Done([] {}, [](const std::exception_ptr&) {}); }

// Returns the promise to a caller that wants the outcome; it is rejected when there is no offer.
// The window is refreshed only after success, and only if it still exists.
engine::Promise<void> OfferWindowFW2::SpeedUpAndRefresh()
{
    UserOfferFlowers* offer = OfferFW();
    if (offer == nullptr) {
        return engine::Promise<void>::Rejected();
    }
    Self self(this);
    return offer->SpeedUp().Then([self](const UserOfferFlowers::Answer&) {
        if (OfferWindowFW2* window = self.Get()) {
            Show(window->SpeedUpButton.Get(), false);
            window->SetupWindow(false);
        }
    });
}

void OfferWindowFW2::GoToIsland()
{
    if (Controller) {
        Controller->DispatchSomeWindowAction(this);
    }
    const UserOfferFlowersDay* day = CurrentDay();
    const TaskFastSearchControllerData* data = day != nullptr ? day->TaskData() : nullptr;
    UserStories* stories = Game::User != nullptr ? Game::User->UserStories.get() : nullptr;
    // All of this is tested before GetUserStory, because that lookup creates a record for the id
    // it is given.
    if (data == nullptr || data->IslandId <= 0 || stories == nullptr) {
        return;
    }
    StoryMapWindow::Of(&stories->GetUserStory(data->IslandId), true);
}

// Shows at most one hand: stage 2 shows the third and hides the others, while -1 or a number past
// the list hides them all.
void OfferWindowFW2::ShowHandTutor(int stage)
{
    for (std::size_t index = 0; index < TutorHands.size(); ++index) {
        WindowLayout::SetActive(TutorHands[index].Get(), static_cast<int>(index) == stage);
    }
}

engine::Promise<void> OfferWindowFW2::WindowTutor(std::function<void()> onStart)
{
    return RunWindowTutor(std::move(onStart),
        {{"fw2_tutor_window_1", 0}, {"fw2_tutor_window_2", 1}, {"fw2_tutor_window_3", 2}, {"fw2_tutor_window_4", 3},
            {"fw2_tutor_window_5", -1}, {"fw2_tutor_window_6", 4}, {"offer_fw_tut_13", -1}},
        [](const std::string& key) { return FW2Tutor::ShowDialogue(key, true, std::nullopt, true, true); });
}

// Builds the whole chain up front and returns its end. For steps A and B the order is: next frame,
// `onStart`, phrase A, hand of A, phrase B, hand of B. A rejected phrase stops everything after
// it.
engine::Promise<void> OfferWindowFW2::RunWindowTutor(
    std::function<void()> onStart, const std::vector<TutorStep>& steps, ShowPhrase show)
{
    Self self(this);
    engine::Promise<void> chain = engine::Waits::NextFrame().Then([onStart = std::move(onStart)] {
        if (onStart) {
            onStart();
        }
    });
    for (const TutorStep& step : steps) {
        // `show` and the step are copied, because these callbacks run after this method has
        // returned and `steps` may no longer exist.
        chain = chain.Then([self, show, step] {
            return show(step.Key).Then([self, hand = step.Hand] {
                // If the window has gone, only the hands are skipped; the remaining phrases still
                // play.
                if (OfferWindowFW2* window = self.Get()) {
                    window->ShowHandTutor(hand);
                }
            });
        });
    }
    return chain;
}
