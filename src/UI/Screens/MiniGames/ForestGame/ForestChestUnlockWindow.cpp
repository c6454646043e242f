/*
 * Runs the dialog that settles a chest cell, either by paying for it or by giving it up. Of opens
 * the window and hands the cell to Init, which works out the price and draws the texts, button and
 * hint. Both endings call GetRewardFromCell on the forest data, which is looked up again through
 * the cell view each time. OnBtnClick sets _wasOpen before it calls Close, and Close reads that
 * flag to tell a paid chest from an abandoned one.
 */
#include "UI/Screens/MiniGames/ForestGame/ForestChestUnlockWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayClick.h"
#include "UI/Hints/HintMiniGameBox.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestFieldCellView.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGame.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGameFieldView.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGameView.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/GameChecks.h"
#include "User/MiniGames/ForestFieldCell.h"
#include "User/MiniGames/IForestGameData.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

namespace {

// Climbs from the cell view through the field and game views to the current forest. A missing link
// anywhere gives null, so callers must check the result.
IForestGameData* DataOf(ForestFieldCellView* view)
{
    const ForestGameFieldView* field = view != nullptr ? view->FieldView() : nullptr;
    const ForestGameView* game = field != nullptr ? field->GameView : nullptr;
    return game != nullptr && game->ForestGame != nullptr ? game->ForestGame->CurrentForest : nullptr;
}

} // namespace

ForestChestUnlockWindow* ForestChestUnlockWindow::Of(ForestFieldCellView* cellView)
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        return nullptr;
    }
    return windows->ScreenChange<ForestChestUnlockWindow>(
        false, [cellView](ForestChestUnlockWindow& window) { window.Init(cellView); }, false);
}

void ForestChestUnlockWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    title = TrainLayout::Text(root, "title");
    desc = TrainLayout::Text(root, "desc");
    btn = TrainLayout::TextIconButton(root, "btn");
    helpBtn = TrainLayout::PlainButton(root, "helpBtn");
    TrainLayout::WireClose(*this, _clicks);
}

void ForestChestUnlockWindow::Init(ForestFieldCellView* cellView)
{
    // The view is held by a handle because it may go while the dialog is open. The cell is a plain
    // pointer that this window does not own.
    _cellView = engine::Handle<ForestFieldCellView>(cellView);
    _fieldCell = cellView != nullptr ? cellView->FieldCell : nullptr;
    // The price is the count of the first InItems entry, and further entries are ignored: a first
    // entry with count 30 makes the price 30. Without entries it is 0. It must be set before Draw,
    // which writes it on the button.
    _needMoney2 = _fieldCell != nullptr && _fieldCell->InItems && !_fieldCell->InItems->empty()
        ? _fieldCell->InItems->front().Count
        : 0;
    Draw();
}

void ForestChestUnlockWindow::Draw()
{
    const IForestGameData* data = DataOf(_cellView.Get());
    // The game type prefixes the text keys; without data the title's key is
    // "forest_unlock_chest_title".
    const std::string gameType = data != nullptr ? data->GetGameType() : std::string("forest");
    if (engine::Text* text = title.Get()) {
        text->SetText(Game::Localize(gameType + "_unlock_chest_title"));
    }
    if (engine::Text* text = desc.Get()) {
        text->SetText(Game::Localize(gameType + "_unlock_chest_desc"));
    }
    if (ButtonTextIcon* button = btn.Get()) {
        button->SetText(Utils::Localize("open_for", {std::to_string(_needMoney2)}));
        button->SetOnDoubleClick([this] { OnBtnClick(); });
        if (_fieldCell != nullptr && _fieldCell->InItems && !_fieldCell->InItems->empty()) {
            // The button's icon comes from the same entry as the price, so the two match.
            const auto crystal = _fieldCell->InItems->front().GetItem();
            if (crystal != nullptr && button->Icon() != nullptr) {
                IconPlacer::LoadItemImage(button->Icon(), *crystal).Done();
            }
        }
    }
    DrawHint();
}

// The "?" shows what the chest holds.
void ForestChestUnlockWindow::DrawHint()
{
    BasicButton* help = helpBtn.Get();
    if (help == nullptr) {
        return;
    }
    // Copied into the hint's callback, so the hint does not read the cell later. A cell without
    // OutItems gives an empty list.
    const std::vector<ItemCount> contents = _fieldCell != nullptr ? _fieldCell->OutItems.value_or(std::vector<ItemCount>{})
                                                                  : std::vector<ItemCount>{};
    HintDisplayClick& display = HintBuilder::SetupOnClick<HintMiniGameBox>(help->GetGameObject(),
        [contents](HintMiniGameBox& hint) { hint.SetData(HintMiniGameBoxData(contents, nullptr)); }, nullptr, "HintMiniGameBox");
    display.SetPosition(DisplayPosition::TransformGlobal).SetDisplayPivot(0.5f, 0).SetDelayAppear(false).SetDelayHide(false);
    _hint = &display;
}

void ForestChestUnlockWindow::OnBtnClick()
{
    ForestFieldCellView* view = _cellView.Get();
    IForestGameData* data = DataOf(view);
    // A second click after a successful purchase stops here, so the chest is not paid for or
    // rewarded twice.
    if (_fieldCell == nullptr || data == nullptr || _wasOpen) {
        return;
    }
    // Copied before the cell is settled, so the reward window at the end does not depend on what
    // the cell holds by then.
    const std::vector<ItemCount> reward = _fieldCell->OutItems.value_or(std::vector<ItemCount>{});
    // Without enough money the dialog stays open and the chest is untouched, so the player can
    // still close it or try again.
    if (Game::Checks == nullptr || !Game::Checks->EnoughMoney2(_needMoney2)) {
        return;
    }
    // Must come before Close, which would otherwise try to give up the chest just bought.
    _wasOpen = true;
    data->GetRewardFromCell(*_fieldCell, false, false, {});
    Close();
    YouGotItemsWindow::Of(reward, YouGotItemsWindow::TYPE_GOT, nullptr, nullptr, nullptr, std::nullopt, true, true).Done();
}

void ForestChestUnlockWindow::Close()
{
    // Repeated calls do nothing, so the chest is given up at most once. While CanClose is false
    // the call is refused before any state changes, and a later one can still succeed.
    if (_closing || !CanClose.Value()) {
        return;
    }
    _closing = true;
    AbstractWindow::Close();
    if (HintDisplayClick* hint = _hint.Get()) {
        engine::Object::Destroy(hint);
    }
    // Closed unopened: the chest is given up, unless its settling is already on the way.
    if (!_wasOpen && _fieldCell != nullptr && !_fieldCell->IsQuerySended()) {
        if (IForestGameData* data = DataOf(_cellView.Get())) {
            // The second argument is true when the chest is given up and false when OnBtnClick
            // opens it.
            data->GetRewardFromCell(*_fieldCell, true, false, {});
        }
    }
}

void ForestChestUnlockWindow::OnShowPlaySound()
{
    if (Game::Sound) {
        Game::Sound->PlaySound("prohibited");
    }
}

void ForestChestUnlockWindow::OnDestroy()
{
    // The window's own click subscriptions end before the base class tears down.
    _clicks.Clear();
    AbstractWindow::OnDestroy();
}
