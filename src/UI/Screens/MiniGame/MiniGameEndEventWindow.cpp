/*
 * Shows which leftover event items were taken and what was given for them, then runs the caller's
 * action when the player closes the window. Of opens the window and hands everything to Init,
 * which stores it and calls Draw; Draw fills the parts that OnAwake found. Item views come from
 * MiniGameItemViews, one call per row. Every part is optional: one that the layout lacks is
 * skipped.
 */
#include "UI/Screens/MiniGame/MiniGameEndEventWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/General/ItemCountView.h"
#include "UI/Screens/MiniGame/MiniGameItemViews.h"
#include "UI/Screens/MiniGame/MiniGamePersView.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/MiniGames/CurrentMiniGame.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <utility>

MiniGameEndEventWindow* MiniGameEndEventWindow::Of(std::shared_ptr<CurrentMiniGame> currentMiniGame, std::vector<ItemCount> sellItems,
    std::vector<ItemCount> reward, std::function<void()> onHide)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, std::move(currentMiniGame), std::move(sellItems), std::move(reward), std::move(onHide))
                              : nullptr;
}

MiniGameEndEventWindow* MiniGameEndEventWindow::Of(WindowsController& windows, std::shared_ptr<CurrentMiniGame> currentMiniGame,
    std::vector<ItemCount> sellItems, std::vector<ItemCount> reward, std::function<void()> onHide)
{
    // The callback moves the arguments out of this call's parameters, so they can fill one window
    // only and must not be read after it has run.
    MiniGameEndEventWindow* window = windows.ScreenChange<MiniGameEndEventWindow>(false,
        [&](MiniGameEndEventWindow& opened) {
            opened.Init(std::move(currentMiniGame), std::move(sellItems), std::move(reward), std::move(onHide));
        },
        true);
    if (window == nullptr) {
        GameLogger::warning("[MiniGameEndEventWindow] The window was refused");
    }
    return window;
}

void MiniGameEndEventWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    if (engine::GameObject* holder = TrainLayout::Node(root, "pers")) {
        pers = &engine::RectTransform::Ensure(*holder);
    }
    text = TrainLayout::Text(root, "text");
    text2 = TrainLayout::Text(root, "text2");
    okBtn = TrainLayout::TextButton(root, "okBtn");
    itemsList = TrainLayout::Node(root, "itemsList");
    rewardList = TrainLayout::Node(root, "rewardList");
    TrainLayout::WireClose(*this, _clicks);
}

void MiniGameEndEventWindow::Init(std::shared_ptr<CurrentMiniGame> currentMiniGame, std::vector<ItemCount> sellItems,
    std::vector<ItemCount> reward, std::function<void()> onHide)
{
    _currentMiniGame = std::move(currentMiniGame);
    _sellItems = std::move(sellItems);
    _reward = std::move(reward);
    _onHide = std::move(onHide);
    // Draw reads only the stored members, so it has to come after all of them are set.
    Draw();
}

void MiniGameEndEventWindow::Draw()
{
    MiniGamePersView::Show(_currentMiniGame != nullptr ? _currentMiniGame->GlobalMiniGame : nullptr, pers.Get());
    // The game type is the prefix of both text keys; without a room it is empty and the keys are
    // just "_buy_items" and "_buy_reward".
    const std::string gameType = _currentMiniGame != nullptr ? _currentMiniGame->GameType : std::string();
    if (engine::Text* caption = text.Get()) {
        caption->SetText(Utils::Localize(gameType + "_buy_items"));
    }
    if (engine::Text* caption = text2.Get()) {
        caption->SetText(Utils::Localize(gameType + "_buy_reward"));
    }
    DrawSellItems();
    if (engine::GameObject* holder = rewardList.Get()) {
        _rewardViews = MiniGameItemViews::Draw(*holder, _reward);
    }
    if (ButtonText* button = okBtn.Get()) {
        button->SetText(Utils::Localize("submarine_thanks"));
        // The button holds a handle rather than a bare pointer, so a press that arrives after the
        // window is gone does nothing.
        const engine::Handle<MiniGameEndEventWindow> self(this);
        _clicks.Add(button->onClick().Subscribe([self](const engine::Unit&) {
            if (MiniGameEndEventWindow* window = self.Get()) {
                window->Close();
            }
        }));
    }
}

void MiniGameEndEventWindow::DrawSellItems()
{
    engine::GameObject* list = itemsList.Get();
    // The list's first child serves as the first row; a list without children draws no items at
    // all.
    if (list == nullptr || list->ChildCount() == 0) {
        return;
    }
    std::optional<engine::Template> rowCopy;
    const std::size_t shown = std::min<std::size_t>(_sellItems.size(), MAX_SHOWN_ITEMS);
    // With seven items, shown is 5 and the loop runs for first = 0 and first = 3: row 0 takes
    // items 0 to 2 at height 0, row 1 takes items 3 and 4 at height -120. With no items the loop
    // does not run.
    for (std::size_t first = 0, row = 0; first < shown; first += ROW_ITEMS, ++row) {
        engine::GameObject* holder = row == 0 ? &list->GetChild(0) : nullptr;
        if (holder == nullptr) {
            // The row template is loaded only when a second row is needed, so up to three items
            // never ask for it. If it can't be loaded, the rows already drawn stay.
            if (!rowCopy) {
                rowCopy = WindowTemplates::Load(ROW_TEMPLATE_PATH);
            }
            if (!rowCopy) {
                return;
            }
            holder = &rowCopy->Instantiate(list);
        }
        engine::RectTransform::Ensure(*holder).SetAnchoredPosition({0, -ROW_STEP * static_cast<float>(row)});
        const auto begin = _sellItems.begin() + static_cast<std::ptrdiff_t>(first);
        // The end is capped by shown and not by the full list, otherwise seven items would put a
        // sixth one into the second row.
        const auto end = _sellItems.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(first + ROW_ITEMS, shown));
        _sellRows.push_back(MiniGameItemViews::Draw(*holder, std::vector<ItemCount>(begin, end)));
    }
}

void MiniGameEndEventWindow::Close()
{
    // A window that is already closed, or may not close yet, returns before the action is touched,
    // so a refused attempt leaves it for a later one.
    if (WasClose() || !CanClose.Value()) {
        return;
    }
    // The action is moved into a local and called before the base closes the window, so it still
    // finds the window open.
    if (auto onHide = std::move(_onHide)) {
        onHide();
    }
    AbstractWindow::Close();
}

void MiniGameEndEventWindow::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundProhibited();
    }
}

void MiniGameEndEventWindow::OnDestroy()
{
    // The button subscriptions go before the base tears the window down.
    _clicks.Dispose();
    AbstractWindow::OnDestroy();
}
