/*
 * Opens the estate quest carousel once the screen is free and runs it until a centred card acts or
 * the map changes. Of takes the quest list, waits a frame and then for cut scenes and windows, and
 * hands the list to Init, which makes the cards and hooks the page change. OnItemsScrolled then
 * picks CurrentItem, Update fades the cards and refreshes the timer, and ItemClicked scrolls,
 * speeds a build up or opens the skin selector. The static IsActive and waitForAvailable are
 * shared by all calls to Of and keep a second opening from starting.
 */
#include "UI/Screens/Estate/EstateQuestsScreen.h"

#include "Game.h"
#include "GameLogger.h"
#include "Map/Components/MapDeferredsComponent.h"
#include "Map/Components/MapObjectEstateBubbleComponent.h"
#include "Map/Editor/EstateEditorController.h"
#include "Map/MapBase.h"
#include "Map/MapLoader.h"
#include "Map/MapObject.h"
#include "Network/Logs/ServerLogs.h"
#include "Static/Entities/EntityEstateLevel.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/EstateLevelSlider.h"
#include "UI/HUD/HudContent.h"
#include "UI/Screens/Estate/EstateQuestsScreenItem.h"
#include "UI/Screens/Estate/EstateSkinSelector.h"
#include "UI/Floating/Estate/EstateTimerBubble.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Estate/UserMapEstateBubbleComponent.h"
#include "User/Estate/UserMapLevelsComponent.h"
#include "User/Map/UserMap.h"
#include "User/Quests/UserMapQuestComponent.h"
#include "User/Quests/UserQuestLocation.h"
#include "User/Quests/UserQuestsAbstract.h"
#include "User/Quests/UserQuestsLocation.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/PageScroller.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <utility>

namespace {

void AttachQuestCard(engine::GameObject& root) { root.AddComponent<EstateQuestsScreenItem>(); }

// The map's own quests win when there are any; a missing or empty set falls back to the user's.
// The pointer is borrowed from its owner and may be null, so use it at once and don't keep it.
const UserQuestsAbstract* EstateQuestsSource()
{
    const MapBase* map = Game::Map();
    const auto* component = map != nullptr ? map->UserMap().GetUserMapComponent<UserMapQuestComponent>() : nullptr;
    if (component != nullptr && component->UserQuests != nullptr && !component->UserQuests->AllQuests.empty()) {
        return component->UserQuests.get();
    }
    return Game::User != nullptr ? Game::User->Quests.get() : nullptr;
}

engine::Promise<void> CutSceneEnded()
{
    MapBase* map = Game::Map();
    // With no map there is no cut scene to wait for, so a resolved promise keeps this half from
    // holding the opening back.
    if (map == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    return map->AddMapComponent<MapDeferredsComponent>().WaitCutSceneEndPromise();
}

// The object changes from the level it shows to the one it owns, as after its own timer bubble's speed-up.
void ChangeToOwnedLevel(const engine::Handle<MapObject>& object, int fromLevel, int toLevel)
{
    // The object may have gone by the time an advert ends; then, or without a bubble or editor,
    // nothing changes.
    MapObject* live = object.Get();
    auto* bubble = live != nullptr ? live->GetMapComponent<MapObjectEstateBubbleComponent>() : nullptr;
    if (EstateEditorController* editor = bubble != nullptr ? bubble->MapEditor() : nullptr) {
        editor->LevelFromTo(*live, fromLevel, toLevel, true, true);
    }
}

// The world x of the element's middle: the carousel lays its pages out from their left edges.
float CentreX(engine::GameObject& element)
{
    if (const auto* rect = element.GetComponent<engine::RectTransform>()) {
        // The mean of two opposite corners is the middle wherever the pivot lies: x of 2 and 6
        // gives 4.
        const std::array<engine::Vector3, 4> corners = rect->WorldCorners();
        return (corners[0].x + corners[2].x) / 2;
    }
    return element.GetTransform().Position().x;
}

} // namespace

void EstateQuestsScreen::Of()
{
    if (WindowsController* windows = Game::Windows()) {
        Of(*windows);
    }
}

void EstateQuestsScreen::Of(WindowsController& windows)
{
    if (IsActive) {
        return;
    }
    QuestsList list = GetQuestsList();
    if (list.empty()) {
        return;
    }
    // A closed screen's OnDestroy can clear IsActive after a newer Of has set it. The pending
    // chain still blocks a rival then.
    if (waitForAvailable && waitForAvailable->IsPending()) {
        return;
    }
    // Set before the chain is built, so that the chain's failure branches, which clear it, have
    // the last word.
    IsActive = true;
    const engine::Handle<WindowsController> controller(&windows);
    const engine::Handle<MapBase> map(Game::Map());
    // A chain that ends without a window lets the next Of try again; an opened
    // screen keeps the flag until it closes.
    waitForAvailable = Utils::NextFrame()
        .Then([controller] {
            WindowsController* live = controller.Get();
            // A controller that has gone rejects the chain, which skips the opening step and ends
            // in the Catch that clears the flag.
            return live != nullptr ? WaitForAvailable(*live) : engine::Promise<void>::Rejected();
        })
        .Then([controller, map, list = std::move(list)] {
            WindowsController* live = controller.Get();
            // The list was taken for the map current at the call, so a map that died or was
            // replaced during the wait ends the chain without a window.
            EstateQuestsScreen* screen = live != nullptr && map.IsAlive() && map.Get() == Game::Map()
                ? live->ScreenChange<EstateQuestsScreen>(false, nullptr, false)
                : nullptr;
            if (screen == nullptr) {
                IsActive = false;
                return;
            }
            screen->Init(list);
        })
        .Catch([](const std::exception_ptr&) { IsActive = false; });
}

EstateQuestsScreen::QuestsList EstateQuestsScreen::GetQuestsList()
{
    QuestsList quests;
    if (const UserQuestsAbstract* source = EstateQuestsSource()) {
        for (UserQuestAbstract* quest : source->QuestsToShow()) {
            // Only location quests that shared pointers hold can be kept by the cards.
            std::shared_ptr<UserQuestAbstract> held = quest != nullptr ? quest->weak_from_this().lock() : nullptr;
            // The cast shares ownership, so a card's quest stays alive even if its source lets go
            // of it.
            if (auto location = std::dynamic_pointer_cast<UserQuestLocation>(held)) {
                quests.push_back(std::move(location));
            }
        }
    }
    // Stable, so quests of equal Order keep the source's sequence: 2, 1, 2 becomes 1, 2, 2 with
    // the first 2 still ahead of the second.
    std::stable_sort(quests.begin(), quests.end(), [](const auto& a, const auto& b) { return a->Order < b->Order; });
    return quests;
}

engine::Promise<void> EstateQuestsScreen::WaitForAvailable(WindowsController& windows)
{
    return engine::Promise<void>::All({CutSceneEnded(), windows.WhenAllClosed()});
}

EstateQuestsScreen::~EstateQuestsScreen()
{
    // Both subscriptions capture a raw this, so they are dropped here too, in case the object dies
    // without OnDestroy.
    _mapChange.Dispose();
    _scrolled.Dispose();
}

void EstateQuestsScreen::OnAwake()
{
    ScaleOnAppear = false;
    engine::GameObject& root = GetGameObject();
    TitleText = WindowLayout::TextAt(root, "TitleText");
    Carousel = WindowLayout::CarouselAt(root, "Carousel");
    Timer = WindowLayout::Node(root, "Timer");
    TimerText = WindowLayout::TextAt(root, "TimerText");
    WindowLayout::AddCloser(*this);
}

void EstateQuestsScreen::OnStart()
{
    AbstractWindow::OnStart();
    if (Game::MapLoader != nullptr) {
        // The cards point at objects and components of the map they were made for, so they must
        // not outlast a map change.
        _mapChange = Game::MapLoader->MapChangeEvent.Subscribe([this](const UserMap*) { Close(); });
    }
}

void EstateQuestsScreen::OnDestroy()
{
    // Cleared here for a screen destroyed without Close; a flag left set would make later calls to
    // Of return at once.
    IsActive = false;
    _mapChange.Dispose();
    _scrolled.Dispose();
    AbstractWindow::OnDestroy();
}

EstateLevelSlider* EstateQuestsScreen::LevelSlider()
{
    HudContent* content = Game::HUD ? Game::HUD->Content.Get() : nullptr;
    engine::GameObject* node = content != nullptr ? content->EstateLevelSlider.Get() : nullptr;
    return node != nullptr ? node->GetComponent<EstateLevelSlider>() : nullptr;
}

void EstateQuestsScreen::Init(const QuestsList& quests)
{
    // Shown before the empty check, since Close hides it again on that path as well.
    if (EstateLevelSlider* slider = LevelSlider()) {
        slider->Show(nullptr, false);
    }
    if (quests.empty()) {
        GameLogger::warning("no quests");
        Close();
        return;
    }
    engine::PageScroller* carousel = Carousel.Get();
    // These are raw pointers to components on the pages, so they are emptied before the pages go.
    Items.clear();
    CurrentItem = nullptr;
    if (carousel != nullptr) {
        while (carousel->PageCount() > 0) {
            carousel->RemoveLastPage();
        }
    }
    std::optional<engine::Template> card = WindowTemplates::Load(ITEM_TEMPLATE, AttachQuestCard);
    for (const std::shared_ptr<UserQuestLocation>& quest : quests) {
        // Without a carousel or a card template Items stays empty; OnItemsScrolled then shows
        // NO_TITLE and hides the timer.
        if (carousel == nullptr || !card) {
            break;
        }
        auto* item = carousel->AddPage(*card).GetComponent<EstateQuestsScreenItem>();
        if (item == nullptr) {
            continue;
        }
        engine::Handle<EstateQuestsScreenItem> held(item);
        item->Init(quest, [this, held] {
            if (EstateQuestsScreenItem* clicked = held.Get()) {
                ItemClicked(*clicked);
            }
        });
        // Reported as the card is made, whether or not the player ever scrolls to it.
        if (item->IsBuilding() && item->MapLevels != nullptr && item->MapLevels->HasAdvertForSpeedUp()) {
            ServerLogs::OnAdvertSeen(item->MapLevels->AdvertPoint);
        }
        Items.push_back(item);
    }
    if (carousel != nullptr) {
        // Dropping the earlier subscription keeps a repeated Init from handling one page change
        // twice.
        _scrolled.Dispose();
        _scrolled = carousel->OnPageChanged().Subscribe([this](const int&) { OnItemsScrolled(); });
        carousel->GoToPage(0, true);
    }
    // Called directly, so the title and timer are set even if the jump to page 0 raises no page
    // change.
    OnItemsScrolled();
}

void EstateQuestsScreen::OnItemsScrolled()
{
    const engine::PageScroller* carousel = Carousel.Get();
    const int index = carousel != nullptr ? carousel->TargetPage() : -1;
    CurrentItem = index >= 0 && index < static_cast<int>(Items.size()) ? Items[static_cast<std::size_t>(index)] : nullptr;
    WindowLayout::SetText(TitleText, CurrentItem != nullptr && CurrentItem->Quest != nullptr ? CurrentItem->Quest->Title() : NO_TITLE);
    WindowLayout::SetActive(Timer.Get(), CurrentItem != nullptr && CurrentItem->NeedBuilding());
}

float EstateQuestsScreen::CardAlpha(float distance)
{
    // The fade is even on both sides: 1 at the centre, 1 - 1.5 / 3 = 0.5 at 1.5 units either way,
    // and 0 from 3 units on, where the clamp stops it going negative.
    return std::clamp(1.0f - std::fabs(distance) / FADE_DISTANCE, 0.0f, 1.0f);
}

void EstateQuestsScreen::Update()
{
    const engine::PageScroller* carousel = Carousel.Get();
    if (Items.empty() || CurrentItem == nullptr || carousel == nullptr) {
        return;
    }
    // Distances are measured anew on each update, so the fade follows a swipe while it moves.
    const float centre = CentreX(carousel->GetGameObject());
    for (EstateQuestsScreenItem* item : Items) {
        item->SetAlpha(CardAlpha(centre - CentreX(item->GetGameObject())));
    }
    if (CurrentItem->NeedBuilding()) {
        const std::int64_t left = CurrentItem->Timer();
        // Timer gives less than 1 when no time is running, and the full build time is shown
        // instead: 90 shows 90 seconds, while 0 or -1 shows BuildTime.
        WindowLayout::SetText(TimerText, EstateTimerBubble::FormatTimeLeft(left >= 1 ? left : CurrentItem->BuildTime()));
    }
}

int EstateQuestsScreen::IndexOf(const EstateQuestsScreenItem& item) const
{
    const auto found = std::find(Items.begin(), Items.end(), &item);
    return found != Items.end() ? static_cast<int>(found - Items.begin()) : -1;
}

void EstateQuestsScreen::ItemClicked(EstateQuestsScreenItem& item)
{
    engine::PageScroller* carousel = Carousel.Get();
    const int index = IndexOf(item);
    if (carousel != nullptr && index != carousel->CurrentPage()) {
        carousel->GoToPage(index);
        return;
    }
    MapObjectEstateBubbleComponent* bubble = item.LiveBubble();
    UserMapEstateBubbleComponent* model = bubble != nullptr ? bubble->UserBubble() : nullptr;
    const ::UserMapObject* object = bubble != nullptr ? bubble->UserMapObject() : nullptr;
    UserMapLevelsComponent* levels = item.MapLevels;
    if (model != nullptr && object != nullptr && levels != nullptr && model->IsBuilding()) {
        // Both levels are read before any speed-up runs: an object that shows 2 and owns 3 is
        // changed from 2 to 3, whatever the speed-up does to the model.
        const int fromLevel = levels->GetObjectLevel(*object);
        const int toLevel = levels->GetObjectRealLevel(*object);
        auto* progress = dynamic_cast<UserMapLevelsComponent*>(model->ProgressComponent());
        // The advert's callback may run after this screen has closed, so it captures this handle
        // and two plain numbers, and nothing of the screen or the card.
        const engine::Handle<MapObject> target(bubble->MapObject);
        const std::shared_ptr<EntityEstateLevel> level = model->GetEstateLevel();
        if (progress == nullptr) {
            // Nothing to speed the build up with.
        } else if (levels->HasAdvertForSpeedUp()) {
            progress->ShowAdForSpeedUp(bubble->Id(), [target, fromLevel, toLevel] { ChangeToOwnedLevel(target, fromLevel, toLevel); });
        } else if (level != nullptr && progress->SpeedUp(*object, *level)) {
            ChangeToOwnedLevel(target, fromLevel, toLevel);
        }
    } else if (bubble != nullptr) {
        // Over this screen, on the stack that holds it.
        if (WindowsController* windows = Controller.Get()) {
            EstateSkinSelector::Of(*windows, bubble, nullptr);
        } else {
            EstateSkinSelector::Of(bubble, nullptr);
        }
    }
    // The centred card ends here on all its paths, even when the speed-up fails or there is
    // nothing to run it with.
    Close();
}

void EstateQuestsScreen::Close()
{
    if (EstateLevelSlider* slider = LevelSlider()) {
        slider->Hide(false);
    }
    // Cleared before the base class closes the window, so the flag does not turn away an Of made
    // during the closing.
    IsActive = false;
    AbstractWindow::Close();
}
