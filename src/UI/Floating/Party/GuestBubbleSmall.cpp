/*
 * Keeps the small guest bubble in step with its task. Init stores the task and a new icon promise,
 * UpdateVisual loads the icon and settles that promise, and the base's OnStart waits on it before
 * scaling in. After the start, party updates redraw everything, while a change in the count of the
 * task's item only switches between star and alarm.
 */
#include "UI/Floating/Party/GuestBubbleSmall.h"

#include "Events/EventController.h"
#include "Events/PartyEvents.h"
#include "Game.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Storage/IconTextView.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "User/Offers/Party/GuestTask.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/ui/Image.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

void GuestBubbleSmall::Attach(engine::GameObject& root)
{
    auto& bubble = root.AddComponent<GuestBubbleSmall>();
    bubble.button = TrainLayout::PlainButton(root, "button");
    if (engine::GameObject* node = TrainLayout::Node(root, "iconText")) {
        bubble.iconText = &node->AddComponent<IconTextView>();
    }
    // Children without an Image are skipped, so the list holds only what can be tinted.
    for (engine::GameObject* tinted : TrainLayout::Children(root, "colorableImages")) {
        if (auto* image = tinted->GetComponent<engine::Image>()) {
            bubble.colorableImages.emplace_back(image);
        }
    }
    bubble.star = TrainLayout::Node(root, "star");
    bubble.alarm = TrainLayout::Node(root, "alarm");
}

void GuestBubbleSmall::Init(std::shared_ptr<GuestTask> task, std::function<void()> onClick, bool isMainGuest)
{
    Task = std::move(task);
    IsMainGuest = isMainGuest;
    // A settled promise can't stand for a new icon, so each Init begins with a fresh one. OnStart
    // reads it once, so Init has to come first for the scale-in to follow this icon.
    iconLoadPromise = engine::Promise<void>();
    _onClick = std::move(onClick);
    _click.Dispose();
    if (button) {
        button->RemoveAllClickListeners();
        _click = button->onClick().Subscribe([this](const engine::Unit&) { Click(); });
    }
    UpdateVisual();
}

void GuestBubbleSmall::Click() const
{
    if (_onClick) {
        _onClick();
    }
}

void GuestBubbleSmall::UpdateVisual()
{
    // The promise stays unsettled without a task, which keeps a started bubble at scale 0.
    if (Task == nullptr) {
        return;
    }
    if (iconText) {
        iconText->SetText(std::to_string(Task->Stars));
    }
    // Ties the load to the promise current now, so an icon arriving after another Init doesn't
    // settle the newer one. Later updates reuse the same promise, hence the settle-once helpers.
    engine::Promise<void> loaded = iconLoadPromise;
    if (Task->TaskIcon().empty()) {
        Utils::RejectOnce(loaded, std::make_exception_ptr(std::runtime_error("the task has no icon")));
    } else if (iconText && iconText->Image() != nullptr) {
        LoadTaskIcon(iconText->Image(), *Task)
            .Then([loaded](const std::optional<engine::Sprite>&) { Utils::ResolveOnce(loaded); })
            .Catch([](const std::exception_ptr&) {});
    } else {
        // With no image to fill there is nothing to wait for, so the bubble may appear at once.
        Utils::ResolveOnce(loaded);
    }
    CheckAlarm();
    for (const auto& image : colorableImages) {
        if (image) {
            image->SetColor(IsMainGuest ? mainGuestColor : defaultColor);
        }
    }
}

void GuestBubbleSmall::CheckAlarm()
{
    // Exactly one of alarm and star is on; no task counts as not completable and gives the star.
    const bool canComplete = Task != nullptr && Task->CanComplete();
    if (alarm) {
        alarm->SetActive(canComplete);
    }
    if (star) {
        star->SetActive(!canComplete);
    }
}

void GuestBubbleSmall::OnStart()
{
    GuestBubble::OnStart();
    if (EventController::Instance() != nullptr) {
        EventController::AddListener(EventController::EventDelegate<PartyEvents::PartyUpdated>(
            this, [this](const PartyEvents::PartyUpdated&) { UpdateVisual(); }));
        // Remembers that registration took place, as the controller may be missing at the start.
        _listening = true;
    }
    if (Game::User != nullptr && Game::User->Items != nullptr) {
        _itemUpdates = Game::User->Items->UpdateItem.Subscribe([this](const ItemCount& item) { OnItemUpdate(item); });
    }
}

void GuestBubbleSmall::OnItemUpdate(const ItemCount& item)
{
    const auto taskItem = Task != nullptr ? Task->TaskItem() : nullptr;
    // Updates of other items are ignored, as are all of them when the task has no item.
    if (taskItem != nullptr && taskItem->Id == item.ItemId) {
        CheckAlarm();
    }
}

void GuestBubbleSmall::OnDestroy()
{
    if (_listening && EventController::Instance() != nullptr) {
        // The lambda from OnStart isn't kept, so the listener is named by its owner and event type
        // alone.
        EventController::RemoveListener(EventController::EventDelegate<PartyEvents::PartyUpdated>(this, nullptr));
    }
    _listening = false;
    _itemUpdates.Dispose();
    _click.Dispose();
    GuestBubble::OnDestroy();
}
