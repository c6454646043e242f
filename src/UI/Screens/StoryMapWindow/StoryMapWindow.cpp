/*
 * Runs the window that shows the story's chapters and events and turns taps on them into travel.
 * Of opens the window and passes the story to Init, which builds the pages, wires the arrows and
 * timers and scrolls to the story's chapter on the next frame. OnStart meanwhile waits for
 * auto-completion and a short delay before it unlocks closing and draws the event buttons. Three
 * promises (shown, scrolled, events drawn) tie these paths together, and the tutorial hands wait
 * on them so that they look for a pin or button only once it can exist. Deferred callbacks hold a
 * handle to the window and do nothing once it is gone.
 */
#include "UI/Screens/StoryMapWindow/StoryMapWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/MapBase.h"
#include "Map/Story/StoryController.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "Static/Zoo/ZooAnimalsData.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Hints/DisplayPosition.h"
#include "UI/Hints/FixPosition.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayMouseDown.h"
#include "UI/Hints/TextHint.h"
#include "UI/OffersController.h"
#include "UI/Screens/EventEnterWindow.h"
#include "UI/Screens/Story/StoryAviaryWindow.h"
#include "UI/Screens/StoryMapWindow/StoryMapButtonSpecial.h"
#include "UI/Screens/StoryMapWindow/StoryMapChapterPanel.h"
#include "UI/Screens/StoryMapWindow/StoryMapChaptersPanelListItem.h"
#include "UI/Screens/StoryMapWindow/StoryMapEventButton.h"
#include "UI/Screens/StoryMapWindow/StoryMapPipka.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/GameChecks.h"
#include "User/Offers/UserStoryOfferCircus.h"
#include "User/Offers/UserStoryOfferMeta2.h"
#include "User/Offers/UserStoryOfferTortoise.h"
#include "User/Story/UserStories.h"
#include "User/Story/UserStory.h"
#include "User/Story/UserStoryChapter.h"
#include "User/Story/UserStoryIsland.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/Sequence.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <memory>
#include <string>

namespace {

// Null until there is a user, so callers check the result before they look up a story or chapter.
UserStories* StoryMapStories()
{
    return Game::User != nullptr ? Game::User->UserStories.get() : nullptr;
}

// The zoo, circus or sport-camp event still to teach its first steps.
bool StoryOfferNeedsTutor()
{
    // An offer may be null when its event isn't there, hence a check on each before it is asked.
    // One match is enough.
    const auto zoo = OffersController::GetStoryOfferMeta2();
    const auto circus = OffersController::GetStoryOfferCircus();
    const auto camp = OffersController::GetStoryOfferTortoise();
    return (zoo != nullptr && zoo->NeedTutor()) || (circus != nullptr && circus->NeedTutor())
        || (camp != nullptr && camp->NeedTutor());
}

// A page of the carousel that the chapter item fills.
const engine::Template& StoryMapChapterItemTemplate()
{
    // Built once on first use and shared by all later windows. The root gets its RectTransform
    // before the chapter item is added.
    static const engine::Template item("StoryMapChapterItem", [](engine::GameObject& root) {
        engine::RectTransform::Ensure(root);
        root.AddComponent<StoryMapChaptersPanelListItem>();
    });
    return item;
}

// The item's pins; none while its page loads.
const std::vector<engine::Handle<StoryMapPipka>>& StoryMapPinsOf(const engine::Handle<StoryMapChaptersPanelListItem>& item)
{
    // The function returns a reference, so the empty case needs a vector that outlives the call.
    // The static one serves a dead item as well as an item whose Pipki() is still null.
    static const std::vector<engine::Handle<StoryMapPipka>> none;
    const auto* pins = item ? item->Pipki() : nullptr;
    return pins != nullptr ? *pins : none;
}

} // namespace

// Returns null without a windows controller. The lambda copies the story pointer and the flag, so
// it does not depend on this call's locals.
StoryMapWindow* StoryMapWindow::Of(UserStory* curUserStory, bool needHand)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? windows->ScreenChange<StoryMapWindow>(
                                    true, [curUserStory, needHand](StoryMapWindow& map) { map.Init(curUserStory, needHand); })
                              : nullptr;
}

StoryMapWindow* StoryMapWindow::Of(int mapId, bool needHand)
{
    // Without a user the story is passed on as null, and Init then falls back to the current
    // island's story, if it finds one.
    UserStories* stories = StoryMapStories();
    return Of(stories != nullptr ? &stories->GetUserStory(mapId) : nullptr, needHand);
}

void StoryMapWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    title = WindowLayout::TextAt(root, "title");
    Carousel = WindowLayout::CarouselAt(root, "scrollChapters");
    // Only the page in view shows; its neighbours wait beside it.
    if (engine::PageScroller* pages = Carousel.Get()) {
        pages->GetGameObject().AddComponent<engine::RectMask2D>();
    }
    btnNext = WindowLayout::BasicButtonAt(root, "btnNext");
    btnPrev = WindowLayout::BasicButtonAt(root, "btnPrev");
    if (engine::GameObject* home = WindowLayout::Node(root, "homeMapButton")) {
        homeMapButton = StoryMapButtonSpecial::Attach(*home);
    }
    eventContainer = WindowLayout::Node(root, "eventContainer");
    if (engine::GameObject* events = eventContainer.Get()) {
        // The column only places the buttons: with size control and forced expansion off, each
        // keeps the size its template gives it, spaced 16 units apart from the top centre.
        auto& column = events->AddComponent<engine::VerticalLayoutGroup>();
        column.SetSpacing(EVENT_SPACING);
        column.SetChildControlWidth(false);
        column.SetChildControlHeight(false);
        column.SetChildForceExpandWidth(false);
        column.SetChildForceExpandHeight(false);
        column.SetChildAlignment(engine::TextAnchor::UpperCenter);
    }
    eventTemplate = WindowTemplates::Load(EVENT_BUTTON_TEMPLATE, StoryMapEventButton::Attach);
    BackCloserBlock = WindowLayout::Node(root, "BackCloserBlock");
    CloseButtonBlock = WindowLayout::Node(root, "CloseButtonBlock");
    // Both blockers start switched off, so that closing depends on CanClose alone until a tutorial
    // turns them on.
    WindowLayout::SetActive(BackCloserBlock.Get(), false);
    WindowLayout::SetActive(CloseButtonBlock.Get(), false);
    WindowLayout::AddCloser(*this);
}

void StoryMapWindow::Init(UserStory* curUserStory, bool hand)
{
    needUserStory = curUserStory;
    // No story given means the one on the current island. It may still be null, and then the map
    // opens on the first page and shows no hand.
    if (needUserStory == nullptr) {
        UserStories* stories = StoryMapStories();
        UserStoryIsland* current = stories != nullptr ? stories->Chapters.CurrentStoryIsland() : nullptr;
        needUserStory = current != nullptr ? current->UserStory : nullptr;
    }
    needHand = hand;
    _subscriptions.Clear();
    // These callbacks capture a bare this, so they must not outlive the window; they go into
    // _subscriptions, which OnDestroy clears.
    WindowLayout::WirePages(_subscriptions, Carousel, btnPrev.Get(), btnNext.Get(), [this] {
        OnPageSelected(Carousel ? Carousel->TargetPage() : 0);
    });
    if (engine::PageScroller* pages = Carousel.Get()) {
        // Hands are removed as soon as a page starts to move, since they point at pins that are
        // about to leave the view.
        _subscriptions.Add(pages->OnPageChanging().Subscribe([this](const int&) { OnScrollStart(); }));
    }
    FillChapters();
    if (StoryMapButtonSpecial* home = homeMapButton.Get()) {
        home->InitHome();
        _subscriptions.Add(home->onClick().Subscribe([this](engine::Unit) { OnHomeClick(); }));
    }
    _subscriptions.Add(Utils::ForEachSecond([this] { OnTimer(); }));
    const engine::Handle<StoryMapWindow> self(this);
    Utils::NextFrame().Done([self] {
        if (!self) {
            return;
        }
        self->ScrollToCurrent().Done([self] {
            if (!self) {
                return;
            }
            // The hand is asked for after the scroll, because ScrollToCurrent ends in
            // OnPageSelected, which itself asks for the removal of the hands. ShowTutorHand waits
            // for scrollPromise on its own, so it may be called before that promise is resolved
            // below.
            if (self->needHand) {
                self->ShowTutorHand(self->needUserStory, SCROLL_HAND_TIME);
            }
            Utils::ResolveOnce(self->scrollPromise);
        });
    });
}

void StoryMapWindow::FillChapters()
{
    engine::PageScroller* pages = Carousel.Get();
    UserStories* stories = StoryMapStories();
    if (pages == nullptr || stories == nullptr) {
        return;
    }
    // Pages are added in the order of Chapters.All, while the rest of the window takes a page's
    // index to be its chapter's Id minus one. The two agree only while the ids run from 1 without
    // gaps and in order.
    for (const auto& [id, chapter] : stories->Chapters.All) {
        auto* item = pages->AddPage(StoryMapChapterItemTemplate()).GetComponent<StoryMapChaptersPanelListItem>();
        if (item == nullptr) {
            continue;
        }
        item->OnCreate(this);
        item->SetChapter(chapter);
        _items.emplace_back(item);
    }
}

void StoryMapWindow::OnStart()
{
    AbstractWindow::OnStart();
    // Closing is locked here and released only after both auto-completion and the delay are over.
    CanClose.SetValue(false);
    engine::Promise<void> autoCompleted;
    // Success and failure both resolve the promise: if a failed auto-completion left it pending,
    // the window could never be closed and its events would not be drawn.
    StoryController::AutoCompleteNotCompletedStories().Done(
        [autoCompleted]() mutable { Utils::ResolveOnce(autoCompleted); },
        [autoCompleted](const std::exception_ptr&) mutable { Utils::ResolveOnce(autoCompleted); });
    const engine::Handle<StoryMapWindow> self(this);
    Utils::Wait(SHOW_DELAY).Done([self] {
        if (self) {
            Utils::ResolveOnce(self->showPromise);
        }
    });
    engine::Promise<void>::All({autoCompleted, showPromise}).Done([self] {
        if (!self) {
            return;
        }
        self->CanClose.SetValue(true);
        // The buttons must be built before ShowEvents, which walks the list that DrawEvents fills.
        // drawPromise comes last, so whoever waits on it finds the buttons in place.
        self->DrawEvents();
        self->ShowEvents();
        Utils::ResolveOnce(self->drawPromise);
    });
}

void StoryMapWindow::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundProhibited();
    }
}

engine::Promise<void> StoryMapWindow::ScrollToCurrent()
{
    int page = 0;
    const UserStoryIsland* island = needUserStory != nullptr ? needUserStory->UserStoryIsland : nullptr;
    // Only a story on an island that belongs to a chapter picks a page. An event story, or one
    // without island or chapter, leaves page 0. A story in the chapter with Id 3 gives page 2.
    if (needUserStory != nullptr && !needUserStory->IsEventStory() && island != nullptr && island->UserStoryChapter != nullptr) {
        page = island->UserStoryChapter->Id - 1;
        if (engine::PageScroller* pages = Carousel.Get()) {
            pages->GoToPage(page, true);
        }
    }
    // Called directly so that the title and arrows are set even when there was no page to move to.
    // The promise returned is already resolved.
    OnPageSelected(page);
    return engine::Promise<void>::Resolved();
}

void StoryMapWindow::OnPageSelected(int page)
{
    RemoveTutorHands();
    UserStories* stories = StoryMapStories();
    // Turns the page index back into a chapter id, the reverse of ScrollToCurrent: page 2 asks for
    // chapter 3. An unknown chapter gives an empty title.
    const std::shared_ptr<UserStoryChapter> chapter = stories != nullptr ? stories->Chapters.GetById(page + 1) : nullptr;
    WindowLayout::SetText(title, chapter != nullptr ? chapter->Title() : std::string());
    const int pages = Carousel ? Carousel->PageCount() : 0;
    // Next needs a page after this one, previous a page before it. With three pages, page 0 shows
    // only next, page 1 both and page 2 only previous. With one page or none, both stay hidden.
    WindowLayout::SetActive(btnNext ? &btnNext->GetGameObject() : nullptr, page >= 0 && page <= pages - 2);
    WindowLayout::SetActive(btnPrev ? &btnPrev->GetGameObject() : nullptr, page > 0 && page < pages);
}

void StoryMapWindow::DrawEvents()
{
    // While this is set, OnEventTimeOut only notes the request for the next tick. A redraw started
    // from inside the loop below would clear the list that is being filled.
    _drawingEvents = true;
    for (const engine::Handle<StoryMapEventButton>& button : storyMapEventButtons) {
        if (StoryMapEventButton* event = button.Get()) {
            // Each old button is freed before its object is destroyed. Handles that are already
            // empty are skipped.
            event->Free();
            engine::Object::Destroy(&event->GetGameObject());
        }
    }
    storyMapEventButtons.clear();
    // The hint subscriptions belong to the old buttons, so they go with them; AttachTitleHint adds
    // new ones for each button built below.
    _titleHints.Clear();
    UserStories* stories = StoryMapStories();
    // The button is put in the list before SetData runs. Nothing is built if the template failed
    // to load or the container is absent.
    auto add = [this](UserStory* story, bool isFake) {
        if (!eventTemplate || !eventContainer) {
            return;
        }
        auto* event = eventTemplate->Instantiate(eventContainer.Get()).GetComponent<StoryMapEventButton>();
        if (event != nullptr) {
            storyMapEventButtons.emplace_back(event);
            event->SetData(story, this, isFake);
            AttachTitleHint(*event);
        }
    };
    if (stories != nullptr) {
        for (UserStory* story : stories->GetEventStoriesToShowInMap()) {
            add(story, false);
        }
    }
    if (Game::Checks != nullptr && !Game::Checks->IsZooAvailable()) {
        add(nullptr, true);
    }
    _drawingEvents = false;
    // Resolved even when no button was built, so that hands waiting for the events are not held
    // up. Later redraws leave the promise as it is.
    Utils::ResolveOnce(drawEventsPromise);
}

// A press shows the event's title; held past the delay the button stops taking
// touches, so that its release does not enter the event.
void StoryMapWindow::AttachTitleHint(StoryMapEventButton& event)
{
    // A button without a story, such as the fake one, or with an untitled story gets no hint.
    const UserStory* story = event.UserStory();
    if (story == nullptr || !story->HasTitle()) {
        return;
    }
    const std::string storyTitle = story->Title();
    HintDisplayBase& display = HintBuilder::SetupHintShower<HintDisplayMouseDown, TextHint>(
        TITLE_HINT, event.GetGameObject(), [storyTitle](TextHint& hint) { hint.SetData(storyTitle); });
    display.SetPosition(DisplayPosition::Mouse)
        .SetPivotPosition(FixPosition::WidthAndHeight)
        .SetDisplayOffset(TITLE_HINT_OFFSET_X, TITLE_HINT_OFFSET_Y);
    const engine::Handle<StoryMapEventButton> button(&event);
    // Holds the latest state of the hint and is shared by the delayed callbacks, so that each can
    // tell whether it is out of date.
    auto open = std::make_shared<bool>(false);
    _titleHints.Add(display.ShowHint.SubscribeSkipFirst([this, button, open](const bool& shown) {
        *open = shown;
        // Each change starts its own delay, and the callback acts only if the hint is still in
        // that state. Hint opened at 0 s and closed at 0.1 s: the callback at 0.2 s leaves touches
        // on, and the one at 0.3 s finds the hint closed and does nothing. Closed at 1 s instead,
        // touches go off at 0.3 s and return at 1.1 s. The delays ignore the time scale, and the
        // link ties them to the window's life.
        engine::Sequence::Create()
            .AppendInterval(shown ? TITLE_HINT_UNTOUCH_DELAY : TITLE_HINT_RETOUCH_DELAY)
            .AppendCallback([button, open, shown] {
                if (button && shown == *open) {
                    button->SetTouchable(!shown);
                }
            })
            .SetUnscaled()
            .SetLink(LifeToken());
    }));
}

void StoryMapWindow::ShowEvents()
{
    for (std::size_t i = 0; i < storyMapEventButtons.size(); ++i) {
        StoryMapEventButton* event = storyMapEventButtons[i].Get();
        if (event == nullptr) {
            continue;
        }
        // All buttons are prepared at once, then each starts its animation a quarter of a second
        // after the one before: the first at 0 s, the third at 0.5 s. A button destroyed by a
        // redraw in the meantime is skipped.
        event->BeforeShow();
        const engine::Handle<StoryMapEventButton> shown(event);
        Utils::Wait(static_cast<float>(i) * EVENT_SHOW_STEP).Done([shown] {
            if (shown) {
                shown->AnimShow();
            }
        });
    }
}

void StoryMapWindow::OnTimer()
{
    // The flag is taken and cleared first, so a time-out put off during drawing is handled once,
    // together with those of this tick.
    bool eventRanOut = _eventTimeOutPending;
    _eventTimeOutPending = false;
    for (const engine::Handle<StoryMapEventButton>& button : storyMapEventButtons) {
        // Every live button gets its tick, even after one has run out. The redraw waits until the
        // loop is over, because it empties this list, and several time-outs in one tick lead to a
        // single call.
        if (button && button->OnTimer(false)) {
            eventRanOut = true;
        }
    }
    if (eventRanOut) {
        OnEventTimeOut();
    }
    bool pinRanOut = false;
    for (const engine::Handle<StoryMapChaptersPanelListItem>& item : _items) {
        if (item && item->OnTimer()) {
            pinRanOut = true;
        }
    }
    if (pinRanOut) {
        OnPipkaTimeOut();
    }
}

void StoryMapWindow::OnEventTimeOut()
{
    if (_drawingEvents) {
        _eventTimeOutPending = true;
        return;
    }
    const engine::Handle<StoryMapWindow> self(this);
    // The buttons are rebuilt only after auto-completion, so that they reflect its outcome.
    // ShowEvents is not called here, so the new ones do not go through the staggered appearance.
    StoryController::AutoCompleteNotCompletedStories().Done([self] {
        if (self) {
            self->DrawEvents();
        }
    });
}

// Runs the auto-completion alone; unlike an event's time-out, it rebuilds nothing in this window.
void StoryMapWindow::OnPipkaTimeOut() { StoryController::AutoCompleteNotCompletedStories().Done(); }

void StoryMapWindow::OnPipkaClick(StoryMapPipka& pin)
{
    UserStoryIsland* island = pin.UserStoryIsland();
    if (island == nullptr) {
        return;
    }
    // The previous island must be closed first; its own pin leads there.
    const UserStoryIsland* previous = island->Previous;
    // The click is refused only if the previous island's story still needs closing and its
    // completion timer is not ticking. A refused click also leaves IslandClickCallback in place
    // for the next one.
    if (previous != nullptr && !previous->IsCompleteTimerTick() && previous->UserStory != nullptr
        && previous->UserStory->StoryProgress.IsNeedToClose()) {
        return;
    }
    if (IslandClickCallback) {
        // Moved out and reset before the call, so it runs once and may itself set a callback for a
        // later click without losing it.
        std::function<void()> callback = std::move(IslandClickCallback);
        IslandClickCallback = nullptr;
        callback();
    }
    const MapBase* map = Game::Map();
    // The player is already on this island's map, so closing the window is enough.
    if (map != nullptr && map->Id() == island->AreaId) {
        Close();
        return;
    }
    const engine::Handle<StoryMapWindow> self(this);
    // The controller decides whether the window gives way: on false it stays open and nothing more
    // happens.
    StoryController::OnPipkaClick(*island).Done([self](bool hide) {
        if (!hide || !self) {
            return;
        }
        self->Close();
        // The event's tutorial that took the click starts on the home farm.
        const MapBase* shown = Game::Map();
        const bool atHome = shown != nullptr && shown->IsFarm() && shown->IsHome();
        Game* game = Game::Instance();
        // Travel is needed only when the player is not yet on their own farm. Its failure is
        // swallowed by the empty handler, as the window has been closed by then.
        if (!atHome && game != nullptr && StoryOfferNeedsTutor()) {
            game->GoToUserFarm().Done([] {}, [](const std::exception_ptr&) {});
        }
    });
}

void StoryMapWindow::OnEventClick(UserStory& story)
{
    if (!story.Time.IsAvailable()) {
        return;
    }
    const MapBase* map = Game::Map();
    if (map != nullptr && map->Id() == story.AreaId) {
        Close();
        return;
    }
    const engine::Handle<StoryMapWindow> self(this);
    // The area id is copied so that the deferred entry needs only a number and the handle, not the
    // story.
    const int areaId = story.AreaId;
    auto enter = [self, areaId] {
        if (self) {
            self->EnterEvent(areaId);
        }
    };
    // With an enter window, travel waits until that window calls enter; otherwise it starts at
    // once. If the map window is gone by then, enter does nothing.
    if (story.NeedEventEnterWindow()) {
        // The stories outlive every window; the enter window only borrows this one.
        EventEnterWindow::Of(std::shared_ptr<IEvent>(std::shared_ptr<void>(), &story), enter);
        return;
    }
    enter();
}

void StoryMapWindow::EnterEvent(int areaId)
{
    Close();
    if (Game* game = Game::Instance()) {
        game->GoToUserIslandMap(areaId).Done([] {}, [](const std::exception_ptr&) {});
    }
}

void StoryMapWindow::OnFakeClick()
{
    StoryAviaryWindow::Animals animals;
    // Without static data the list stays empty and the aviary window is opened all the same.
    if (Game::Static != nullptr && Game::Static->ZooData != nullptr) {
        animals = Game::Static->ZooData->getAllByTypeId(FAKE_ZOO_ANIMAL_TYPE);
    }
    const engine::Handle<StoryMapWindow> self(this);
    StoryAviaryWindow::OfFakeAnimal(std::move(animals), [self] {
        UserStories* stories = StoryMapStories();
        const std::shared_ptr<Item> key
            = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->AviaryKey() : nullptr;
        // Finds the island tied to the aviary key, so that the hand can point the player to it. A
        // missing key, user or island means no hand; −1 keeps the hand until it is removed.
        const auto island = key != nullptr && stories != nullptr ? stories->Chapters.GetStoryIslandByItem(*key) : nullptr;
        if (self && island != nullptr) {
            self->ShowTutorHand(island->UserStory, -1);
        }
    }).Done();
}

void StoryMapWindow::OnHomeClick()
{
    const MapBase* map = Game::Map();
    // An absent map counts as being elsewhere. The window closes in every case, and travel starts
    // only if the player is not already on the home farm.
    if (map == nullptr || !map->IsFarm() || !map->IsHome()) {
        if (Game* game = Game::Instance()) {
            game->GoToUserFarm().Done([] {}, [](const std::exception_ptr&) {});
        }
    }
    Close();
}

// Null when no pin matches, which includes a story whose chapter page has not loaded its pins yet.
StoryMapPipka* StoryMapWindow::FindPin(const UserStory* story) const
{
    for (const engine::Handle<StoryMapChaptersPanelListItem>& item : _items) {
        for (const engine::Handle<StoryMapPipka>& pin : StoryMapPinsOf(item)) {
            const UserStoryIsland* island = pin ? pin->UserStoryIsland() : nullptr;
            if (island != nullptr && island->UserStory == story) {
                return pin.Get();
            }
        }
    }
    return nullptr;
}

StoryMapEventButton* StoryMapWindow::FindEventButton(const UserStory* story) const
{
    for (const engine::Handle<StoryMapEventButton>& button : storyMapEventButtons) {
        // The fake button is skipped, as it stands for no story.
        if (button && !button->IsFake() && button->UserStory() == story) {
            return button.Get();
        }
    }
    return nullptr;
}

void StoryMapWindow::ShowTutorHand(UserStory* userStory, float time)
{
    if (userStory == nullptr) {
        return;
    }
    const engine::Handle<StoryMapWindow> self(this);
    // A story may be shown as a pin or as an event button, so both are tried, each after its own
    // promises. The lookup runs when they resolve, so it sees the pins and buttons of that moment;
    // with no match no hand is drawn. The bare story pointer is kept until then, which relies on
    // stories outliving the window.
    engine::Promise<void>::All({showPromise, scrollPromise}).Done([self, userStory, time] {
        if (StoryMapPipka* pin = self ? self->FindPin(userStory) : nullptr) {
            pin->DrawTutorHand(time, &self->GetGameObject());
        }
    });
    engine::Promise<void>::All({showPromise, drawEventsPromise}).Done([self, userStory, time] {
        if (StoryMapEventButton* event = self ? self->FindEventButton(userStory) : nullptr) {
            event->DrawTutorHand(time);
        }
    });
}

void StoryMapWindow::RemoveTutorHands()
{
    const engine::Handle<StoryMapWindow> self(this);
    // Waits on the same promises as ShowTutorHand, pins and event buttons apart. Once they are
    // resolved, a removal covers the hands on all pages, not only on the one in view.
    engine::Promise<void>::All({showPromise, scrollPromise}).Done([self] {
        if (!self) {
            return;
        }
        for (const engine::Handle<StoryMapChaptersPanelListItem>& item : self->_items) {
            for (const engine::Handle<StoryMapPipka>& pin : StoryMapPinsOf(item)) {
                if (pin) {
                    pin->KillTutorHand();
                }
            }
        }
    });
    engine::Promise<void>::All({showPromise, drawEventsPromise}).Done([self] {
        if (!self) {
            return;
        }
        for (const engine::Handle<StoryMapEventButton>& button : self->storyMapEventButtons) {
            if (button) {
                button->KillTutorHand();
            }
        }
    });
}

void StoryMapWindow::OnDestroy()
{
    // Stops the second timer and the page and button callbacks before the base class tears down,
    // since they reach the window through a bare this.
    _subscriptions.Clear();
    AbstractWindow::OnDestroy();
}
