/*
 * Shows the won prize over the card and hands it out when the player takes it. Awake binds the
 * layout and hides the window; PlayPrizeAnimation shows it, fills in the prize and keeps a copy in
 * _currentItem. The button's click runs OnGrab, which drops that copy at the icon's place and then
 * closes the window, and onWindowClose tells the owner to go on.
 */
#include "UI/Screens/Lottery/PrizeWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/DropController.h"
#include "UI/General/ItemCountView.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/AnimationState.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

constexpr int JACKPOT_TRACK = 0;

engine::SkeletonGraphic* GraphOf(engine::GameObject* object)
{
    return object != nullptr ? object->GetComponent<engine::SkeletonGraphic>() : nullptr;
}

void Show(engine::GameObject* object, bool shown)
{
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

} // namespace

PrizeWindow::~PrizeWindow() { _grabClick.Dispose(); }

void PrizeWindow::PlayJackpotIn(engine::SkeletonGraphic* graph)
{
    engine::AnimationState* state = graph != nullptr ? graph->GetAnimationState() : nullptr;
    // The looping idle is queued only behind an entry animation that really started; a null graph
    // or state plays nothing.
    if (state != nullptr && state->SetAnimation(JACKPOT_TRACK, jackpot_in, false) != nullptr) {
        state->AddAnimation(JACKPOT_TRACK, jackpot_idle, true, 0);
    }
}

void PrizeWindow::Awake()
{
    BindLayout();
    GetGameObject().SetActive(false);
    Show(jackpot, false);
    Show(rays, false);
    jackpotGraph = GraphOf(jackpot);
    raysGraph = GraphOf(rays);
    if (ButtonText* button = grabBtn.Get()) {
        button->SetText(Utils::Localize("take_it"));
        _grabClick = button->onClick().Subscribe(_alive.Wrap([this](const engine::Unit&) { OnGrab(); }));
    }
    if (engine::Text* text = youWon.Get()) {
        text->SetText(Utils::Localize("your_prize"));
    }
}

void PrizeWindow::PlayPrizeAnimation(const ItemCount& prize)
{
    GetGameObject().SetActive(true);
    if (engine::Image* image = prizeImage.Get()) {
        // Shown again each time, because an earlier jackpot prize may have hidden it.
        image->GetGameObject().SetActive(true);
    }
    Show(rays, true);
    if (engine::AnimationState* state = raysGraph ? raysGraph->GetAnimationState() : nullptr) {
        state->SetAnimation(JACKPOT_TRACK, match_idle, true);
    }
    if (ItemCountView* view = itemCountView.Get()) {
        view->SetItem(prize.GetItem()).Done();
    }
    if (engine::Text* text = itemCount.Get()) {
        text->SetText("x" + std::to_string(prize.Count));
    }
    _currentItem = prize;
    const std::shared_ptr<Item> item = prize.GetItem();
    // A lottery ticket, or the showJackpot flag, replaces the plain picture with the jackpot
    // animation; the rays and the count stay as set above.
    if ((item != nullptr && item->ModelId == Item::LOTTERY_TICKET) || showJackpot) {
        if (engine::Image* image = prizeImage.Get()) {
            image->GetGameObject().SetActive(false);
        }
        Show(jackpot, true);
        PlayJackpotIn(jackpotGraph.Get());
    }
}

void PrizeWindow::BindLayout()
{
    const engine::GameObject& root = GetGameObject();
    jackpot = TrainLayout::Node(root, "jackpot");
    rays = TrainLayout::Node(root, "rays");
    grabBtn = TrainLayout::TextButton(root, "grabBtn");
    itemCountView = TrainLayout::Cell(root, "itemCountView");
    itemCount = TrainLayout::Text(root, "itemCount");
    youWon = TrainLayout::Text(root, "youWon");
    prizeImage = TrainLayout::Image(root, "prizeImage");
}

bool PrizeWindow::JackpotShown() const { return jackpot != nullptr && jackpot->ActiveSelf(); }

void PrizeWindow::OnGrab()
{
    if (Game::Sound) {
        Game::Sound->PlaySound("sbor_gotovogo_korma");
    }
    // The drop comes before the close, because it starts from the icon's position and the close
    // may already lead to the next card.
    Drop();
    Close();
}

void PrizeWindow::Drop()
{
    if (!_currentItem) {
        return;
    }
    const ItemCount prize = *_currentItem;
    // Emptied before the drop, so a second click before the next prize drops nothing.
    _currentItem.reset();
    const ItemCountView* view = itemCountView.Get();
    const engine::Image* icon = view != nullptr ? view->icon.Get() : nullptr;
    if (DropController* drop = DropController::Instance()) {
        // Without a view or an icon the drop starts from the zero position instead of being
        // skipped.
        drop->DropItems(prize, icon != nullptr ? icon->GetGameObject().GetTransform().Position() : engine::Vector3{});
    }
}

void PrizeWindow::Close()
{
    GetGameObject().SetActive(false);
    Show(jackpot, false);
    Show(rays, false);
    // Raised last, once everything is hidden: the listener may deal the next card or close the
    // whole screen, so nothing here should follow it.
    onWindowClose.Invoke();
}
