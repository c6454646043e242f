/*
 * Loops the animation that matches a chest's day and passes a tap on to the window's callback.
 * Bind comes first, since Init tests the handles it fills to decide what to wire up. Init stores
 * the day and the callback, picks the state through SetChest and attaches the hint. Later changes
 * come from the window through SetCanOpen and OpenAnim, which set the status without asking the
 * day. All animations run on one controller, made by Animator on first use.
 */
#include "UI/Screens/Marathon2/Marathon2ChestView.h"

#include "Static/Items/Item.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayClickWithMovingClose.h"
#include "UI/Hints/Marathon2ChestHint.h"
#include "UI/Screens/Marathon2/Marathon2Window.h"
#include "User/Marathon2/UserMarathon2Day.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/AnimationController/AnimationControllerFactory.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string>
#include <utility>

namespace {

// What the hint shows of a chest still to come: its first item, else its first entity as an item.
std::optional<ItemCount> ChestHintContent(const UserMarathon2Day& chest)
{
    if (!chest.Items.empty()) {
        return chest.Items.front();
    }
    if (!chest.Entities.empty()) {
        return ItemCount::ItemCountDirect::FromEntityCount(chest.Entities.front());
    }
    return std::nullopt;
}

} // namespace

// A node the layout lacks leaves its handle empty, and the methods that use it skip that part.
void Marathon2ChestView::Bind()
{
    engine::GameObject& root = GetGameObject();
    _canvasGroup = root.GetComponent<engine::CanvasGroup>();
    if (auto* graphic = Utils::GetChildComponentByName<engine::RectTransform>(root, "chestGraphic")) {
        _chestGraphic = &graphic->GetGameObject();
    }
    _chestDayCount = Utils::GetChildComponentByName<engine::Text>(root, "chestDayCount");
    if (auto* button = Utils::GetChildComponentByName<engine::RectTransform>(root, "button")) {
        _button = &button->GetGameObject().AddComponent<BasicButton>();
    }
}

void Marathon2ChestView::Init(
    Marathon2Window& window, std::shared_ptr<UserMarathon2Day> chest, std::function<void()> getAction)
{
    _window = &window;
    _chestData = std::move(chest);
    _getAction = std::move(getAction);
    if (_button) {
        // The window runs Init again on the same view when the next set of chests arrives. Without
        // clearing, one tap would then call OnClick twice.
        _button->onClick().Clear();
        _button->onClick().Subscribe([this](engine::Unit) { OnClick(); });
    }
    if (_chestDayCount) {
        _chestDayCount->SetText(std::to_string(_chestData->CurrentDay()));
    }
    SetChest();
    LoadHint();
}

void Marathon2ChestView::SetChest()
{
    // Ended is tested before CanGet, so a taken chest shows as opened whatever CanGet answers.
    if (_chestData->Ended) {
        _status = ChestStatus::Opened;
        PlayLooped(STATE_OPENED);
    } else if (_chestData->CanGet()) {
        _status = ChestStatus::CanOpen;
        PlayLooped(STATE_CAN_OPEN);
    } else {
        _status = ChestStatus::Closed;
        PlayLooped(STATE_CLOSED);
    }
}

void Marathon2ChestView::SetCanOpen()
{
    _status = ChestStatus::CanOpen;
    PlayLooped(STATE_CAN_OPEN);
}

engine::Promise<void> Marathon2ChestView::OpenAnim()
{
    // The status turns to Opened before the animation starts, so code that asks during the opening
    // already sees a taken chest.
    _status = ChestStatus::Opened;
    _playing = STATE_OPENING;
    AbstractAnimationController* animator = Animator();
    engine::Promise<void> opening = animator != nullptr ? animator->Play(STATE_OPENING) : engine::Promise<void>::Resolved();
    // The view may be destroyed while the opening plays, so the continuation holds a handle and
    // tests it instead of using this.
    engine::Handle<Marathon2ChestView> self(this);
    return opening.Then([self] {
        if (self) {
            self->PlayLooped(STATE_OPENED);
        }
    });
}

void Marathon2ChestView::OnClick()
{
    // The day is asked at the moment of the tap, not the stored status, so a second tap on a chest
    // taken meanwhile does nothing.
    if (_chestData && _chestData->CanGet() && _getAction) {
        _getAction();
    }
}

// The content is read when the hint opens, so a chest taken meanwhile shows the template's default.
void Marathon2ChestView::LoadHint()
{
    if (!_button) {
        return;
    }
    engine::Handle<Marathon2ChestView> self(this);
    HintDisplayBase& display = HintBuilder::SetupHintShower<HintDisplayClickWithMovingClose, Marathon2ChestHint>(
        "Marathon2ChestHint", _button->GetGameObject(), [self](Marathon2ChestHint& hint) {
            const UserMarathon2Day* chest = self ? self->_chestData.get() : nullptr;
            if (chest != nullptr && !chest->CanGet() && !chest->Ended) {
                if (std::optional<ItemCount> content = ChestHintContent(*chest)) {
                    hint.SetData(std::move(content));
                }
            }
        });
    display.SetPosition(DisplayPosition::TransformGlobal);
    _hintDisplay = &display;
}

void Marathon2ChestView::PlayLooped(const char* animation)
{
    _playing = animation;
    if (AbstractAnimationController* animator = Animator()) {
        animator->Play(animation, true).Done();
    }
}

AbstractAnimationController* Marathon2ChestView::Animator()
{
    // Created on first need and then reused. Without a graphic the result is null: PlayLooped then
    // just records the name, and OpenAnim continues from a resolved promise.
    if (!_chestAnimator && _chestGraphic) {
        _chestAnimator = &AnimationControllerFactory::CreateAnimationController(*_chestGraphic);
    }
    return _chestAnimator.Get();
}
