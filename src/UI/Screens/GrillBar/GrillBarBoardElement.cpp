/*
 * Shows one grill bar slot and keeps it current while it cools down or waits for its ingredient.
 * UpdateVisual is the centre: it reads the slot's state from the user's grill bar, picks the dish
 * or the clock, follows the held count and starts or stops the countdown. The countdown calls
 * UpdateVisual again once the cooldown has ended, which turns the element back to the dish. Clicks
 * run the owner's callback and then Select, which moves a selection shared by all elements through
 * a static handle.
 */
#include "UI/Screens/GrillBar/GrillBarBoardElement.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/General/ItemCountView.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/ItemsIconFactory.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "User/GrillBar/UserGrillBar.h"
#include "User/UserData.h"
#include "Utils/TextFormatting.h"

#include "engine/core/Application.h"
#include "engine/core/FrameStreams.h"
#include "engine/core/Sequence.h"
#include "engine/core/Tween.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string>

namespace {

constexpr std::string_view GRILL_BAR_KIND = "grillbar";

} // namespace

void GrillBarBoardElement::Awake()
{
    engine::GameObject& root = GetGameObject();
    infoText = TrainLayout::Text(root, "infoText");
    counter = TrainLayout::Cell(root, "counter");
    icon = TrainLayout::Image(root, "icon");
    selector = TrainLayout::Node(root, "selector");
    clock = TrainLayout::Image(root, "clock");
    rotor = TrainLayout::Node(root, "rotor");
    btn = TrainLayout::PlainButton(root, "btn");
    // Wires a click that only selects, until an owner passes its own callback. It has to come
    // after btn is found, as OnClick returns early without a button.
    OnClick(nullptr);
    if (engine::GameObject* shown = selector.Get()) {
        shown->SetActive(false);
    }
}

// The timer, the count and the click all call back through a raw this, so each subscription must
// end before the element does.
void GrillBarBoardElement::OnDestroy()
{
    timer.Dispose();
    userCounter.Dispose();
    _click.Dispose();
}

engine::GameObject* GrillBarBoardElement::Counter() const
{
    return counter ? &counter->GetGameObject() : nullptr;
}

engine::GameObject* GrillBarBoardElement::Info() const { return infoText ? &infoText->GetGameObject() : nullptr; }

UserGrillBar* GrillBarBoardElement::GrillBar() { return Game::User != nullptr ? Game::User->GrillBar.get() : nullptr; }

// Without a user or a grill bar the slot counts as not resting.
bool GrillBarBoardElement::IsElementOnCD() const
{
    const UserGrillBar* bar = GrillBar();
    return bar != nullptr && bar->IsSlotOnCD(index);
}

void GrillBarBoardElement::Init(int slotIndex)
{
    index = slotIndex;
    UpdateVisual();
}

// Replaces the whole click behaviour: the listeners already on the button are removed, including
// those added elsewhere. A null callback is allowed and leaves just the selection.
void GrillBarBoardElement::OnClick(std::function<void()> click)
{
    BasicButton* button = btn.Get();
    if (button == nullptr) {
        return;
    }
    _click.Dispose();
    button->RemoveAllClickListeners();
    _click = button->onClick().Subscribe([this, click = std::move(click)](const engine::Unit&) {
        if (click) {
            click();
        }
        Select();
    });
}

// A dish without art shows what cooking it gives.
engine::Sprite GrillBarBoardElement::DishStandIn(const UserGrillBar& bar) const
{
    // The picture comes from the item the slot gives. When there is no such item, a portrait is
    // built from the slot's icon name instead.
    const std::optional<ItemCount> given = bar.GetOutItems(index);
    const std::shared_ptr<Item> item = given ? given->GetItem() : nullptr;
    if (item != nullptr) {
        return ItemsIconFactory::StandInFor(*item);
    }
    return IconStandIn::PortraitOf(GRILL_BAR_KIND, Game::Localize("grill_bar"), bar.GetSlotIcon(index));
}

// The clock's picture, or without its art a tile that says the slot rests.
engine::Sprite GrillBarBoardElement::RestingSprite() const
{
    const engine::Image* clockPicture = clock.Get();
    if (clockPicture != nullptr && clockPicture->GetSprite()) {
        return *clockPicture->GetSprite();
    }
    return IconStandIn::PortraitOf(GRILL_BAR_KIND, Game::Localize("grillbar_slot_resting"), "clock");
}

// Safe to repeat: the old count subscription and timer are replaced, not added to. Without a grill
// bar the element stays as it was.
void GrillBarBoardElement::UpdateVisual()
{
    const UserGrillBar* bar = GrillBar();
    if (bar == nullptr) {
        return;
    }
    const bool onCooldown = IsElementOnCD();
    if (engine::Image* picture = icon.Get()) {
        if (onCooldown) {
            // Full white clears a tint left on the picture, which would otherwise colour the
            // clock.
            picture->SetColor(engine::Color(1, 1, 1, 1));
            picture->SetSprite(RestingSprite());
        } else {
            IconPlacer::LoadOrStandIn(picture, "img/grillbar/" + bar->GetSlotIcon(index), DishStandIn(*bar)).Done();
        }
    }
    if (const std::optional<ItemCount> asked = bar->GetInItems(index)) {
        const std::shared_ptr<Item> item = asked->GetItem();
        if (ItemCountView* cell = counter.Get(); cell != nullptr && item != nullptr) {
            cell->SetItem(item).Done();
            // The subscription to the former item goes first, or its changes would keep writing
            // into this counter. The needed amount is copied into the callback, so it stays fixed
            // until the next UpdateVisual.
            userCounter.Dispose();
            const int need = asked->Count;
            userCounter = item->UserReactive()->Subscribe([this, need](const int& held) { UpdateCounterText(held, need); });
        }
    }
    // Counter and countdown text are never active together: a resting slot shows the time, any
    // other the count.
    if (engine::GameObject* cell = Counter()) {
        cell->SetActive(!onCooldown);
    }
    if (engine::GameObject* info = Info()) {
        info->SetActive(onCooldown);
    }
    RunTimer(onCooldown);
}

void GrillBarBoardElement::WriteCooldown()
{
    const UserGrillBar* bar = GrillBar();
    if (engine::Text* info = infoText.Get(); info != nullptr && bar != nullptr) {
        info->SetText(TextFormatting::GetNumericTime(bar->GetSlotCooldown(index), false, true));
    }
}

// Stopping and starting both begin by dropping the old timer, so at most one runs. The time is
// written at once, without waiting for the first tick. With no running application it is written
// just this once.
void GrillBarBoardElement::RunTimer(bool run)
{
    timer.Dispose();
    if (!run) {
        return;
    }
    WriteCooldown();
    if (engine::Application::Current() != nullptr) {
        timer = engine::FrameStreams::Interval(1, [this] { OnTimer(); });
    }
}

void GrillBarBoardElement::OnTimer()
{
    WriteCooldown();
    // UpdateVisual sees the slot off cooldown and calls RunTimer(false), so the tick that finds
    // the cooldown over also ends the timer.
    if (!IsElementOnCD()) {
        UpdateVisual();
    }
}

// Holding 2 of 3 gives "2/3" in red, while 3 of 3 or more turns green, since having exactly enough
// counts.
void GrillBarBoardElement::UpdateCounterText(int curentValue, int needValue)
{
    ItemCountView* cell = counter.Get();
    engine::Text* label = cell != nullptr ? cell->count.Get() : nullptr;
    if (label == nullptr) {
        return;
    }
    label->SetText(std::to_string(curentValue) + "/" + std::to_string(needValue));
    label->SetColor(curentValue < needValue ? redText : greenText);
}

void GrillBarBoardElement::Select()
{
    // The former selector is hidden before this one is shown. In that order, selecting the same
    // element again leaves its selector on.
    if (GrillBarBoardElement* previous = selectedElement.Get()) {
        if (engine::GameObject* shown = previous->selector.Get()) {
            shown->SetActive(false);
        }
    }
    selectedElement = this;
    if (engine::GameObject* shown = selector.Get()) {
        shown->SetActive(true);
    }
    // A wobble begun during another would take a tilted angle as its resting angle and end there,
    // so a running one is left to finish.
    if (!isSelectAnimationPlaying) {
        PlaySelectAnimation();
    }
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundOrderBoardOrderClick();
    }
}

void GrillBarBoardElement::PlaySelectAnimation()
{
    engine::GameObject* wobbled = rotor.Get();
    if (wobbled == nullptr) {
        return;
    }
    engine::Transform& transform = wobbled->GetTransform();
    float start = transform.LocalRotation();
    if (start < 0) {
        start += 360;
    }
    // Getter and setter refer to the transform directly, so the tween is tied to the life of its
    // object.
    const auto rotate = [&transform](float to, float seconds) {
        return engine::Tween::To([&transform] { return transform.LocalRotation(); },
            [&transform](float angle) { transform.SetLocalRotation(angle); }, to, seconds)
            .SetLink(transform.GetGameObject().LifeToken());
    };
    isSelectAnimationPlaying = true;
    engine::Handle<GrillBarBoardElement> self(this);
    // Swings to one side, past the middle to the other, and back to the start. With a start of 0,
    // an angle of 10 and a time of 0.7, it goes to -5 in 0.175 s, to 4 in 0.35 s and to 0 in 0.175
    // s. The quarters and the half add up to rotationTime.
    engine::Sequence::Create()
        .Append(rotate(start - 0.5f * rotationAngle, 0.25f * rotationTime))
        .Append(rotate(start + 0.4f * rotationAngle, 0.5f * rotationTime))
        .Append(rotate(start, 0.25f * rotationTime))
        .SetLink(wobbled->LifeToken())
        .OnComplete([self] {
            // The flag is cleared through a handle, as the element may be gone when the sequence
            // completes.
            if (GrillBarBoardElement* element = self.Get()) {
                element->isSelectAnimationPlaying = false;
            }
        });
}
