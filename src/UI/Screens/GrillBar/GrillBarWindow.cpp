/*
 * Draws the grill bar screen and turns taps into orders. Slots are numbered from 1, and the static
 * CurrentSlotIndex steers the button, the bubble, the input counter and the cook's pose. OnAwake
 * binds the layout's nodes, Init, handed to the window by Of, fills them, and a tap on a board
 * element goes through OnSlotSelected. The one button leads to SpeedUp, RunSlotContract or
 * BuyInputAndCook, and the last of these ends in RunSlotContract too. Layout parts sit in handles
 * that can be empty, so they are checked before use.
 */
#include "UI/Screens/GrillBar/GrillBarWindow.h"

#include "Game.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/CharacterStandIn.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/DropController.h"
#include "UI/General/ItemCountView.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/GrillBar/GrillBarBoardElement.h"
#include "UI/Screens/GrillBar/GrillBarBubble.h"
#include "UI/Screens/GrillBar/GrillBarHelpWindow.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/GrillBar/UserGrillBar.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/AnimationState.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SkeletonGraphic.h"
#include "engine/scene/TrackEntry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace {

// A second tap within a second confirms; the first floats the hint.
void ConfirmTap(BasicButton& button, std::function<void()> confirmed)
{
    const std::string hint = Utils::Localize("second_tap_to_continue");
    // The double click goes on the inner engine button when there is one, otherwise on the
    // BasicButton itself. The action is moved, so just one of the two branches may take it.
    if (engine::Button* pressed = button.Button()) {
        Utils::SetOnDoubleClick(*pressed, std::move(confirmed), hint);
    } else {
        button.SetOnDoubleClick(std::move(confirmed), hint);
    }
}

void ShowNode(engine::GameObject* node, bool shown)
{
    if (node != nullptr) {
        node->SetActive(shown);
    }
}

} // namespace

GrillBarWindow* GrillBarWindow::Of()
{
    WindowsController* windows = Game::Windows();
    return windows == nullptr
        ? nullptr
        : windows->ScreenChange<GrillBarWindow>(false, [](GrillBarWindow& window) { window.Init(); }, true);
}

// The pointer is borrowed from the user data and is null before there is a user. Callers fetch it
// anew on each use instead of keeping it.
UserGrillBar* GrillBarWindow::GrillBar() { return Game::User != nullptr ? Game::User->GrillBar.get() : nullptr; }

// The checks run left to right, so slot 0 never reaches the user data as a slot number. No bar and
// no selection both read as no cooldown.
bool GrillBarWindow::IsCurrentSlotOnCD() const
{
    const UserGrillBar* bar = GrillBar();
    return bar != nullptr && !IsNoSlotSelected() && bar->IsSlotOnCD(CurrentSlotIndex);
}

void GrillBarWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    titletext = TrainLayout::Text(root, "titletext");
    povar = TrainLayout::Node(root, "povar");
    buyBtn = TrainLayout::TextIconButton(root, "buyBtn");
    helpBtn = TrainLayout::PlainButton(root, "helpBtn");
    bowlCouner = TrainLayout::Cell(root, "bowlCouner");
    if (engine::GameObject* node = TrainLayout::Node(root, "bubble")) {
        bubble = &node->AddComponent<GrillBarBubble>();
    }
    // The children's order sets the slot numbers: the first child becomes slot 1, the second slot
    // 2.
    for (engine::GameObject* node : TrainLayout::Children(root, "boardElements")) {
        boardElements.emplace_back(&node->AddComponent<GrillBarBoardElement>());
    }
    // Both of the button's prices are crystals: its icon is the crystal's.
    const std::shared_ptr<Item> crystal = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Money2() : nullptr;
    // The icon is loaded once here; UpdateBuyBtn later only shows or hides it.
    if (ButtonTextIcon* button = buyBtn.Get(); button != nullptr && button->Icon() != nullptr && crystal != nullptr) {
        IconPlacer::LoadItemImage(button->Icon(), *crystal).Done();
    }
    TrainLayout::WireClose(*this, _subscriptions);
}

// Works on the handles OnAwake fills, so it has to run after it. The selection is static and can
// outlive an earlier window, so the pose, button, bubble and board are drawn from it rather than
// from an empty state.
void GrillBarWindow::Init()
{
    const UserGrillBar* bar = GrillBar();
    const int slots = bar != nullptr ? bar->SlotCount() : 0;
    // Both bounds matter. With six elements and four slots only slots 1 to 4 are set up, and
    // without user data none is.
    for (int k = 0; k < static_cast<int>(boardElements.size()) && k < slots; ++k) {
        if (GrillBarBoardElement* element = boardElements[k].Get()) {
            element->Init(k + 1);
            // The number is captured by value, so each element keeps its own: k = 2 reports slot
            // 3.
            element->OnClick([this, slot = k + 1] { OnSlotSelected(slot); });
        }
    }
    if (engine::GameObject* cook = povar.Get()) {
        animationController = cook->GetComponentInChildren<engine::SkeletonGraphic>(true);
        // Without the cook's skeleton a tile with the cook's name takes its place.
        if (!animationController) {
            CharacterStandIn::PlaceIfMissing({}, &engine::RectTransform::Ensure(*cook), CharacterStandIn::COOK);
        }
    }
    if (IsNoSlotSelected()) {
        PlayIdle();
    } else {
        PlaySelect();
    }
    UpdateBuyBtn();
    if (GrillBarBubble* shown = bubble.Get()) {
        shown->UpdateVisual(CurrentSlotIndex);
    }
    if (engine::Text* title = titletext.Get()) {
        title->SetText(Utils::Localize("grill_bar"));
    }
    // A stale number past the board selects nothing.
    if (!IsNoSlotSelected() && CurrentSlotIndex <= static_cast<int>(boardElements.size())) {
        if (GrillBarBoardElement* element = boardElements[CurrentSlotIndex - 1].Get()) {
            element->Select();
        }
    }
    if (BasicButton* help = helpBtn.Get()) {
        _subscriptions.Add(help->onClick().Subscribe([this](const engine::Unit&) { GrillBarHelpWindow::Of(this); }));
    }
    UpdateBowlCounter();
}

void GrillBarWindow::OnSlotSelected(int slotIndex)
{
    // Stored first, because the calls below read the selection from the static and not from a
    // parameter.
    CurrentSlotIndex = slotIndex;
    UpdateBuyBtn();
    if (GrillBarBubble* shown = bubble.Get()) {
        shown->UpdateVisual(CurrentSlotIndex);
    }
    PlaySelect();
    UpdateBowlCounter();
}

// Picks the button's one role for the selected slot. No slot hides it, a cooldown offers the
// speed-up, enough input offers cooking, and otherwise it sells the missing input. The cooldown is
// tested before the input, so a cooling slot offers no cooking even when the input is at hand.
void GrillBarWindow::UpdateBuyBtn()
{
    ButtonTextIcon* button = buyBtn.Get();
    if (button == nullptr) {
        return;
    }
    // What the last draw wired is dropped before the branches below wire their own action, or one
    // tap could also act for the role the button had before.
    _buyClick.Dispose();
    button->RemoveAllClickListeners();
    button->GetGameObject().SetActive(!IsNoSlotSelected());
    const UserGrillBar* bar = GrillBar();
    if (IsNoSlotSelected() || bar == nullptr) {
        return;
    }
    const int slot = CurrentSlotIndex;
    engine::Image* icon = button->Icon();
    if (IsCurrentSlotOnCD()) {
        ShowNode(icon != nullptr ? &icon->GetGameObject() : nullptr, true);
        const std::optional<ItemCount> price = bar->GetSpeedUpPrice(slot);
        // A cooldown without a known price shows 0.
        button->SetText(std::to_string(price ? price->Count : 0));
        ConfirmTap(*button, [this] { SpeedUp(); });
        return;
    }
    const std::optional<ItemCount> asked = bar->GetInItems(slot);
    // A slot that asks for nothing counts as ready to cook. Testing for that first also keeps the
    // empty optional from being read.
    if (!asked || asked->EnoughInUser()) {
        ShowNode(icon != nullptr ? &icon->GetGameObject() : nullptr, false);
        button->SetText(Utils::Localize("party_cook"));
        // Cooking costs no crystals, so a single tap is enough; the two paid roles go through
        // ConfirmTap.
        _buyClick = button->onClick().Subscribe([this](const engine::Unit&) { RunSlotContract(); });
        return;
    }
    ShowNode(icon != nullptr ? &icon->GetGameObject() : nullptr, true);
    button->SetText(std::to_string(bar->GetSlotAddBuyPrice(slot)));
    ConfirmTap(*button, [this] { BuyInputAndCook(); });
}

// The slot passed in and the selected one can differ. If slot 2 was ordered and the player picks
// slot 4 before the answer, element 2 is redrawn while the button and the bubble stay with slot 4.
void GrillBarWindow::RedrawSlot(int slotIndex)
{
    UpdateBuyBtn();
    if (slotIndex >= 1 && slotIndex <= static_cast<int>(boardElements.size())) {
        if (GrillBarBoardElement* element = boardElements[slotIndex - 1].Get()) {
            element->UpdateVisual();
        }
    }
    if (GrillBarBubble* shown = bubble.Get()) {
        shown->UpdateVisual(CurrentSlotIndex);
    }
}

// Locks the button, hides the counter, starts the cook's animation and then sends the order. The
// answer and the animation end independently: the answer frees the button, while the animation, if
// there is one, restores the counter and the pose through OnWorkEnded.
void GrillBarWindow::RunSlotContract()
{
    UserGrillBar* bar = GrillBar();
    if (bar == nullptr || IsNoSlotSelected()) {
        return;
    }
    // Kept by value, as the selection may move on before the answer comes.
    const int slot = CurrentSlotIndex;
    // Stays disabled until the answer, so a second tap cannot send the order again. finish enables
    // it on success and on failure alike.
    if (ButtonTextIcon* button = buyBtn.Get()) {
        button->SetButtonEnabled(false);
    }
    UpdateBowlCounter(true);
    // Read before the order runs and carried into the callback, so the drop shows what this run
    // was to give.
    const std::optional<ItemCount> reward = bar->GetOutItems(slot);
    // Without a cook to watch, the counter and the pose follow the answer.
    const bool animated = PlayWork();
    // The answer can come after the window is gone, so the callbacks hold a handle and ask it
    // again instead of using this.
    engine::Handle<GrillBarWindow> self(this);
    const auto finish = [self, animated] {
        if (GrillBarWindow* window = self.Get()) {
            if (ButtonTextIcon* button = window->buyBtn.Get()) {
                button->SetButtonEnabled(true);
            }
            if (!animated) {
                window->OnWorkEnded();
            }
        }
    };
    bar->RunSlotContract(slot).Done(
        [self, slot, reward, finish] {
            GrillBarWindow* window = self.Get();
            if (window == nullptr) {
                return;
            }
            window->RedrawSlot(slot);
            if (DropController* drops = DropController::Instance(); drops != nullptr && reward) {
                drops->DropFakeItems(*reward, {}, {}, true);
            }
            finish();
        },
        // A refused order leaves the slot as it was and the button usable.
        [finish](const std::exception_ptr&) { finish(); });
}

void GrillBarWindow::SpeedUp()
{
    UserGrillBar* bar = GrillBar();
    // Nothing is redrawn unless the speed-up reports success.
    if (bar != nullptr && !IsNoSlotSelected() && bar->SpeedUpSlot(CurrentSlotIndex)) {
        RedrawSlot(CurrentSlotIndex);
    }
}

void GrillBarWindow::BuyInputAndCook()
{
    const UserGrillBar* bar = GrillBar();
    UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    const std::optional<ItemCount> missing = bar != nullptr ? bar->GetNeedItems(CurrentSlotIndex) : std::nullopt;
    if (items == nullptr || !missing) {
        return;
    }
    // Only the missing amount is bought, and the slot cooks only if the purchase succeeds. From
    // there it takes the same path as the plain cook button.
    if (items->BuyItems(std::vector<ItemCount>{*missing}, 0, -1, nullptr, nullptr)) {
        RunSlotContract();
    }
}

// Shows the held and needed amounts of the selected slot's input. The cell is hidden during a
// cooldown, without an input, and on forceHide, which RunSlotContract uses while the cook works.
void GrillBarWindow::UpdateBowlCounter(bool forceHide)
{
    ItemCountView* cell = bowlCouner.Get();
    if (cell == nullptr) {
        return;
    }
    if (forceHide) {
        cell->GetGameObject().SetActive(false);
        return;
    }
    const UserGrillBar* bar = GrillBar();
    const std::optional<ItemCount> asked
        = bar != nullptr && !IsNoSlotSelected() ? bar->GetInItems(CurrentSlotIndex) : std::nullopt;
    cell->GetGameObject().SetActive(asked.has_value() && !IsCurrentSlotOnCD());
    const std::shared_ptr<Item> item = asked ? asked->GetItem() : nullptr;
    if (item == nullptr) {
        return;
    }
    cell->SetItem(item).Done();
    // The former subscription ends first, or the count of the item shown before would go on
    // writing to the same label.
    bowlCounerSub.Dispose();
    const int need = asked->Count;
    // The needed amount is fixed per subscription, while the held one comes with each change. With
    // 5 needed, holding 3 reads 3/5 in notEnoughMaterial, and holding 5 reads 5/5 in
    // enoughMaterial.
    bowlCounerSub = item->UserReactive()->Subscribe([this, need](const int& held) {
        ItemCountView* shown = bowlCouner.Get();
        engine::Text* label = shown != nullptr ? shown->count.Get() : nullptr;
        if (label != nullptr) {
            label->SetText(std::to_string(held) + "/" + std::to_string(need));
            label->SetColor(held < need ? notEnoughMaterial : enoughMaterial);
        }
    });
}

void GrillBarWindow::PlayIdle()
{
    engine::SkeletonGraphic* graphic = animationController.Get();
    if (engine::AnimationState* state = graphic != nullptr ? graphic->GetAnimationState() : nullptr) {
        state->SetAnimation(0, IDLE, true);
    }
}

void GrillBarWindow::PlaySelect()
{
    engine::SkeletonGraphic* graphic = animationController.Get();
    engine::AnimationState* state = graphic != nullptr ? graphic->GetAnimationState() : nullptr;
    if (state == nullptr) {
        return;
    }
    const std::shared_ptr<engine::TrackEntry> current = state->GetCurrent(0);
    // IDLE and SELECT name the same clip, so after PlayIdle the clip is already on track 0 and
    // runs on without a jump back to its start.
    if (current == nullptr || current->AnimationName() != SELECT) {
        state->SetAnimation(0, SELECT, true);
    }
}

bool GrillBarWindow::PlayWork()
{
    engine::SkeletonGraphic* graphic = animationController.Get();
    engine::AnimationState* state = graphic != nullptr ? graphic->GetAnimationState() : nullptr;
    // Played once and not looped, so its completion marks the end of the work.
    const std::shared_ptr<engine::TrackEntry> work = state != nullptr ? state->SetAnimation(0, WORK, false) : nullptr;
    if (work == nullptr) {
        return false;
    }
    // An earlier run still being watched is let go, so its end cannot restore the pose in the
    // middle of the new one.
    _workEnded.Dispose();
    _workEnded = work->Complete.Subscribe([this](engine::TrackEntry&) {
        _workEnded.Dispose();
        OnWorkEnded();
    });
    return true;
}

// Reached from the animation's end or, without an animation, from the order's answer. It judges by
// the slot selected at that moment, which need not be the one cooked.
void GrillBarWindow::OnWorkEnded()
{
    UpdateBowlCounter();
    if (IsCurrentSlotOnCD()) {
        PlayIdle();
    } else {
        PlaySelect();
    }
}

void GrillBarWindow::OnDestroy()
{
    // These callbacks hold a bare this, so they must be gone before the window is.
    _subscriptions.Dispose();
    _buyClick.Dispose();
    _workEnded.Dispose();
    bowlCounerSub.Dispose();
    AbstractWindow::OnDestroy();
}
