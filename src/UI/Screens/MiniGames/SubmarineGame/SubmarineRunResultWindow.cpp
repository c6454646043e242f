/*
 * Turns the counts collected in a run into item counts, and fills the result window's texts, coin
 * cell and part counters from them. OnAwake binds the nodes and Store keeps the converted rewards,
 * so both must come before DrawItems. Conversion and drawing look items up in the same event
 * catalogue.
 */
#include "UI/Screens/MiniGames/SubmarineGame/SubmarineRunResultWindow.h"

#include "Core/Controllers/SubmarineEventController.h"
#include "Game.h"
#include "Static/Items/Item.h"
#include "Static/MiniGames/MiniGamesData.h"
#include "Static/MiniGames/SubmarineStatic.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/General/ItemCountView.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

// Null while the static data is not there. Callers must also expect null from the lookup itself.
std::shared_ptr<SubmarineStatic> RunResultCatalogue()
{
    if (Game::Static == nullptr || Game::Static->MiniGamesData == nullptr) {
        return nullptr;
    }
    return Game::Static->MiniGamesData->GetSubmarine(SubmarineEventController::EVENT_NAME());
}

} // namespace

SubmarineRunResultWindow::Rewards SubmarineRunResultWindow::Convert(const SubmarineGameResult::Counts& collected)
{
    Rewards rewards;
    // Starting from the event's coin with a count of 0 gives the coin cell an item even when no
    // coins were collected or there is no catalogue.
    rewards.Coins = ItemCount(SubmarineEventController::CoinItem(), 0);
    const auto catalogue = RunResultCatalogue();
    if (catalogue == nullptr) {
        return rewards;
    }
    // With 12 of "coin" and 3 of a part type, Coins becomes 12 and Parts gets one entry of 3. A
    // type without an item in the catalogue is dropped.
    for (const auto& [type, count] : collected) {
        const auto item = catalogue->GetGameItemByType(type);
        if (item == nullptr) {
            continue;
        }
        if (type == "coin") {
            rewards.Coins = ItemCount(item, count);
        } else {
            rewards.Parts.emplace_back(item, count);
        }
    }
    return rewards;
}

void SubmarineRunResultWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    titleText = TrainLayout::Text(root, "titleText");
    countCollectedText = TrainLayout::Text(root, "countCollectedText");
    yourScoreText = TrainLayout::Text(root, "yourScoreText");
    compassCount = TrainLayout::Text(root, "compassCount");
    upgradeItemsContainer = TrainLayout::Node(root, "upgradeItemsContainer");
    coinItemContainer = TrainLayout::Cell(root, "coinItemContainer");
}

// Only keeps the values; nothing on screen changes until the draw methods run.
void SubmarineRunResultWindow::Store(const SubmarineGameResult::Counts& collected, int distance)
{
    _eventName = SubmarineEventController::EVENT_NAME();
    Rewards rewards = Convert(collected);
    _gotCoins = rewards.Coins;
    _gotItems = std::move(rewards.Parts);
    _distance = distance;
}

void SubmarineRunResultWindow::DrawTexts(const std::string& titleSuffix)
{
    const auto write = [](const engine::Handle<engine::Text>& text, const std::string& value) {
        if (engine::Text* shown = text.Get()) {
            shown->SetText(value);
        }
    };
    write(titleText, Utils::Localize(Key(titleSuffix)));
    write(countCollectedText, Utils::Localize(Key("_coins_collected")));
    write(yourScoreText, Utils::Localize(Key("_your_score_text")));
}

// The coin number shown is the caller's and may differ from the stored count; only the item comes
// from _gotCoins.
void SubmarineRunResultWindow::DrawItems(int coins)
{
    if (ItemCountView* coinView = coinItemContainer.Get()) {
        coinView->SetItemCount(ItemCount(_gotCoins.GetItem(), coins));
    }
    // Cleared first, so that drawing again does not pile up views from the earlier call.
    _partViews.clear();
    engine::GameObject* container = upgradeItemsContainer.Get();
    const auto catalogue = RunResultCatalogue();
    // The coin cell is already drawn by now; an early return leaves only the part counters
    // untouched.
    if (container == nullptr || container->ChildCount() == 0 || catalogue == nullptr || !catalogue->UpgradeItems) {
        return;
    }
    std::vector<engine::GameObject*> views = container->Children();
    // Counts filled cells, not catalogue entries, so a null entry uses up no cell. With parts A,
    // null, B and four cells, A takes cell 0, B takes cell 1, and cells 2 and 3 are switched off
    // below.
    std::size_t index = 0;
    for (const auto& item : *catalogue->UpgradeItems) {
        if (item == nullptr) {
            continue;
        }
        // The layout holds one counter per part; a part beyond them is not shown.
        ItemCountView* view = index < views.size() ? &TrainLayout::Cell(*views[index]) : nullptr;
        if (view == nullptr) {
            break;
        }
        // Matched by item id. A part the run did not collect still gets its cell, with a count of
        // 0.
        const auto got = std::find_if(_gotItems.begin(), _gotItems.end(),
            [&item](const ItemCount& entry) { return entry.ItemId == item->Id; });
        view->SetItemCount(ItemCount(item, got != _gotItems.end() ? got->Count : 0));
        _partViews.emplace_back(view);
        ++index;
    }
    for (; index < views.size(); ++index) {
        views[index]->SetActive(false);
    }
}

ButtonText* SubmarineRunResultWindow::BindTextButton(engine::GameObject& root, std::string_view name)
{
    return TrainLayout::TextButton(root, name);
}

void SubmarineRunResultWindow::OnDestroy()
{
    // Click subscriptions end before the base class tears the window down.
    _clicks.Clear();
    AbstractWindow::OnDestroy();
}
