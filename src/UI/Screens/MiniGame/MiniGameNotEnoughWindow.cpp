/*
 * Shows the items a mini-game action lacks and lets the player buy them or go and look for them.
 * Of opens the window and hands its arguments to Init, which stores them before drawing the button
 * and the rows, since both read the stored list. From there control leaves by the buy button, by a
 * row's search button or by a plain close, and all three end in Close, which runs the caller's
 * callback. The handles filled in OnAwake are checked before use, so a layout lacking a part still
 * opens with the rest.
 */
#include "UI/Screens/MiniGame/MiniGameNotEnoughWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Static/Bank/UserBank.h"
#include "Static/Entities/EntityProduction.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/FastSearch/ItemsProductionFastSearchController.h"
#include "UI/FastSearch/ItemsStoryFastSearchController.h"
#include "UI/General/ItemCountView.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/ItemProductionHint.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/MiniGames/CurrentMiniGame.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <utility>

namespace {

// Prepares the "item" cell and the "searchButton" of the row template; DrawItems looks both up
// again in the rows it makes. A row without an "item" node still gets its button.
void NotEnoughAttachRow(engine::GameObject& row)
{
    if (engine::GameObject* view = TrainLayout::Node(row, "item")) {
        auto& cell = TrainLayout::Cell(*view);
        cell.CountStyle = ItemCountStyle::X;
    }
    TrainLayout::PlainButton(row, "searchButton");
}

} // namespace

// The setup lambda holds the arguments by reference and moves them out, so it has to run before
// this call returns and at most once. Callers must expect null, which is logged here as a refusal.
MiniGameNotEnoughWindow* MiniGameNotEnoughWindow::Of(std::shared_ptr<CurrentMiniGame> currentMiniGame,
    std::vector<ItemCount> needItems, std::optional<std::string> title, std::optional<std::string> desc,
    std::function<void()> onClose, bool needSearch, WindowsController* windows)
{
    windows = windows != nullptr ? windows : Game::Windows();
    MiniGameNotEnoughWindow* window = windows == nullptr ? nullptr
        : windows->ScreenChange<MiniGameNotEnoughWindow>(false,
              [&](MiniGameNotEnoughWindow& opened) {
                  opened.Init(std::move(currentMiniGame), std::move(needItems), std::move(title), std::move(desc),
                      std::move(onClose), needSearch);
              },
              false);
    if (window == nullptr) {
        GameLogger::warning("[MiniGameNotEnoughWindow] The window was refused");
    }
    return window;
}

// The order of the tests is the priority: an item that can be both produced and got from the train
// counts as Production. Story is the fallback and is not tested for, so an item with no known
// source lands there too.
MiniGameNotEnoughWindow::SearchKind MiniGameNotEnoughWindow::SearchKindOf(const Item& item)
{
    if (item.FindWhereCanProduce() != nullptr) {
        return SearchKind::Production;
    }
    return item.CanGetFromTrain() ? SearchKind::Train : SearchKind::Story;
}

void MiniGameNotEnoughWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    textTitle = TrainLayout::Text(root, "textTitle");
    textDesc = TrainLayout::Text(root, "textDesc");
    itemsHolder = TrainLayout::Node(root, "itemsHolder");
    buyButton = TrainLayout::TextIconButton(root, "buyButton");
    TrainLayout::WireClose(*this, _clicks);
}

// An empty title or description counts as a missing one and gives way to the default localized
// text. The fields must be set before the two draw calls at the end.
void MiniGameNotEnoughWindow::Init(std::shared_ptr<CurrentMiniGame> currentMiniGame, std::vector<ItemCount> needItems,
    std::optional<std::string> title, std::optional<std::string> desc, std::function<void()> onClose, bool needSearch)
{
    _currentMiniGame = std::move(currentMiniGame);
    _needItems = std::move(needItems);
    _onClose = std::move(onClose);
    _needSearch = needSearch;
    if (engine::Text* text = textTitle.Get()) {
        text->SetText(title && !title->empty() ? *title : Utils::Localize("story_not_enough_title"));
    }
    if (engine::Text* text = textDesc.Get()) {
        text->SetText(desc && !desc->empty() ? *desc : Utils::Localize("story_entity_island_bonfire"));
    }
    DrawButton();
    DrawItems();
}

void MiniGameNotEnoughWindow::DrawButton()
{
    const UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    // Without a user the price is -1, the same value as for an item that is not sold, so both
    // cases share the branch without a price. A price of 0 still counts as a price.
    _price = items != nullptr ? items->GetTotalMoney2(_needItems, false) : -1;
    ButtonTextIcon* button = buyButton.Get();
    if (button == nullptr) {
        return;
    }
    const auto money2 = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Money2() : nullptr;
    if (_price >= 0 && money2 != nullptr) {
        TextFormatting::CheckAsianStringPrice(*button, ItemCount(money2->Id, _price), "buy_for");
    } else {
        // Some item is not sold: a price would be a lie, and the purchase will say why it fails.
        button->SetText("");
        if (engine::Image* icon = button->Icon()) {
            icon->GetGameObject().SetActive(false);
        }
    }
    // Set in both branches, so a button without a price still leads to OnClick.
    button->SetOnDoubleClick([this] { OnClick(); }, Utils::Localize("second_tap_to_continue"));
}

void MiniGameNotEnoughWindow::DrawItems()
{
    engine::GameObject* holder = itemsHolder.Get();
    const std::optional<engine::Template> row = WindowTemplates::Load(ITEM_TEMPLATE_PATH, &NotEnoughAttachRow);
    if (holder == nullptr || !row) {
        return;
    }
    // Centres the row on the holder: three items give middle 1 and x of -150, 0 and 150, two give
    // 0.5 and -75 and 75. The size is cast before the subtraction, because an unsigned 0 - 1 would
    // wrap on an empty list.
    const float middle = (static_cast<float>(_needItems.size()) - 1) / 2;
    for (std::size_t i = 0; i < _needItems.size(); ++i) {
        const ItemCount& need = _needItems[i];
        const std::shared_ptr<Item> item = need.GetItem();
        engine::GameObject& view = row->Instantiate(holder);
        engine::RectTransform::Ensure(view).SetAnchoredPosition({(static_cast<float>(i) - middle) * ROW_STEP, 0});
        _itemViews.emplace_back(&view);
        if (ItemCountView* cell = TrainLayout::Cell(view, "item")) {
            cell->SetItemCount(need);
            if (item != nullptr) {
                HintBuilder::SetupOnMouseEnterOrDownHint<ItemProductionHint>(
                    cell->GetGameObject(), [item](ItemProductionHint& hint) { hint.SetData(item); }, nullptr, "ItemProductionHint")
                    .SetPosition(DisplayPosition::Mouse)
                    .SetPivotPosition(FixPosition::WidthAndHeight)
                    .SetDisplayOffset(0.8f, 0.6f)
                    .SetDelayAppear(true)
                    .SetDelayHide(true);
            }
        }
        // A row without a search button is still shown with its cell; just the wiring is skipped.
        BasicButton* search = view.GetComponentInChildren<BasicButton>(true);
        if (search == nullptr) {
            continue;
        }
        // The item is needed as well as the flag, because SetSearch dereferences it to choose
        // where the button leads.
        const bool shown = _needSearch && item != nullptr;
        search->GetGameObject().SetActive(shown);
        if (shown) {
            SetSearch(*search, item);
        }
    }
}

void MiniGameNotEnoughWindow::SetSearch(BasicButton& searchButton, const std::shared_ptr<Item>& item)
{
    // The kind is settled when the row is drawn, not at the click. The handler keeps its own
    // shared pointer to the item, so the item outlives the window's list if need be.
    const SearchKind kind = SearchKindOf(*item);
    _clicks.Add(searchButton.onClick().Subscribe([this, kind, item](const engine::Unit&) {
        // Closing comes first, so the caller's close callback has run before the search moves the
        // player elsewhere.
        Close();
        switch (kind) {
        case SearchKind::Production:
            ItemsProductionFastSearchController(item).OnClickItem(false);
            break;
        case SearchKind::Train: {
            MapBase* map = Game::Map();
            Game* game = Game::Instance();
            // Both conditions are needed: on another player's map, or on a home map that is not
            // the farm, the player is first taken to their own farm.
            if (map != nullptr && map->IsHome() && map->IsFarm()) {
                ShowRailwayStation();
            } else if (game != nullptr) {
                game->GoToUserFarm()
                    .Then([] {
                        // The map is asked for again because the one read at the click is not the
                        // farm just entered. Waiting for its loading promise lets the station be
                        // found; with no map the chain goes on and ShowRailwayStation returns at
                        // once.
                        MapBase* farm = Game::Map();
                        return farm != nullptr ? farm->FinishedLoadingPromise : engine::Promise<void>::Resolved();
                    })
                    .Done([] { ShowRailwayStation(); }, [](const std::exception_ptr&) {});
            } else {
                GameLogger::warning("[MiniGameNotEnoughWindow] No game to take the player to the farm");
            }
            break;
        }
        case SearchKind::Story:
            ItemsStoryFastSearchController(item).OnClickItem(false);
            break;
        }
    }));
}

// Static, so it can run after the window is gone. If the map has no station, the camera still
// zooms, to the default point.
void MiniGameNotEnoughWindow::ShowRailwayStation()
{
    MapBase* map = Game::Map();
    if (map == nullptr || !map->ViewPort) {
        return;
    }
    MapObject* station = map->GetObjectByEntityModelId(RAILWAY_STATION);
    const engine::Vector3 point = station != nullptr ? station->WorldPosition() : engine::Vector3{};
    map->ViewPort->ZoomAndMove(CAMERA_ZOOM, point, CAMERA_TIME).Done();
}

std::string MiniGameNotEnoughWindow::GameType() const
{
    return _currentMiniGame != nullptr ? _currentMiniGame->GameType : std::string();
}

// Does nothing without a user or with an empty list. When BuyItems refuses, the window stays open
// and no referrer is set.
void MiniGameNotEnoughWindow::OnClick()
{
    UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    if (items == nullptr || _needItems.empty()) {
        return;
    }
    const auto first = _needItems.front().GetItem();
    // Just the first item names the purchase, even when several are bought: type "fair" and first
    // model id "rope" give "diamonds_buy_fair_rope".
    const std::string reference = "diamonds_buy_" + GameType() + "_" + (first != nullptr ? first->ModelId : std::string());
    if (!items->BuyItems(_needItems, 0, 0, nullptr, nullptr)) {
        return;
    }
    if (Game::User->Bank != nullptr) {
        Game::User->Bank->SetRef(reference);
    }
    Close();
}

// The base close may decline, so WasClose is asked again afterwards, and the callback is kept for
// a later attempt if the window is still open.
void MiniGameNotEnoughWindow::Close()
{
    if (WasClose()) {
        return;
    }
    AbstractWindow::Close();
    if (!WasClose()) {
        return;
    }
    // The callback is taken out of the field before it runs, so it cannot run twice, even if it
    // calls Close itself.
    if (std::function<void()> onClose = std::exchange(_onClose, nullptr)) {
        onClose();
    }
}

void MiniGameNotEnoughWindow::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundProhibited();
    }
}

void MiniGameNotEnoughWindow::OnDestroy()
{
    // The search handlers capture this window, so their subscriptions are dropped before the base
    // teardown.
    _clicks.Clear();
    AbstractWindow::OnDestroy();
}
