/*
 * Presents what the player's place in a mini-game room earned, then launches it towards the HUD on
 * closing. Of finds the reward for the current user's place and opens the window, whose Init
 * stores the data and calls Draw. Draw first has CollectReward flatten the reward into _items and
 * _entity, which the drawing steps and later Close read. The onHide callback runs when the window
 * closes, or straight away when none opens, so a caller waiting on it can go on.
 */
#include "UI/Screens/MiniGame/MiniGameRoomRewardWindow.h"

#include "Game.h"
#include "GameLogger.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/Items.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/DropController.h"
#include "UI/General/ItemCountView.h"
#include "UI/General/PlaceCup.h"
#include "UI/HUD/HUD.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/MiniGame/MiniGameItemViews.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/MiniGames/CurrentMiniGame.h"
#include "User/MiniGames/MiniGameTopReward.h"
#include "User/MiniGames/UserMiniGameData.h"
#include "Utils/Utils.h"

#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <utility>

MiniGameRoomRewardWindow* MiniGameRoomRewardWindow::Of(std::shared_ptr<CurrentMiniGame> currentMiniGame, std::function<void()> onHide)
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        // Without a window controller nothing can open, so the callback runs here instead of in
        // Close.
        if (onHide) {
            onHide();
        }
        return nullptr;
    }
    return Of(*windows, std::move(currentMiniGame), std::move(onHide));
}

MiniGameRoomRewardWindow* MiniGameRoomRewardWindow::Of(
    WindowsController& windows, std::shared_ptr<CurrentMiniGame> currentMiniGame, std::function<void()> onHide)
{
    const auto me = currentMiniGame != nullptr ? currentMiniGame->CurrentUser() : nullptr;
    // The reward is looked up while currentMiniGame is still held, since the callback below moves
    // it away. Without a current user there is no place and so no reward.
    auto topReward = me != nullptr ? currentMiniGame->GetRewardForPlace(me->Place) : nullptr;
    // Init gets a copy of onHide, not a moved one, because the check after this still needs it
    // when the window is refused.
    MiniGameRoomRewardWindow* window = topReward == nullptr ? nullptr
        : windows.ScreenChange<MiniGameRoomRewardWindow>(false,
              [&](MiniGameRoomRewardWindow& opened) { opened.Init(std::move(currentMiniGame), std::move(topReward), onHide); }, true);
    if (window == nullptr && onHide) {
        // Nothing to show, or no room for it: the chain goes on.
        onHide();
    }
    return window;
}

void MiniGameRoomRewardWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    // The body and the entity holder are kept as RectTransforms because DrawEntity resizes the
    // first and fits an icon into the second.
    if (engine::GameObject* body = TrainLayout::Node(root, "container")) {
        container = &engine::RectTransform::Ensure(*body);
    }
    titleText = TrainLayout::Text(root, "titleText");
    descText = TrainLayout::Text(root, "descText");
    rewardText = TrainLayout::Text(root, "rewardText");
    entityText = TrainLayout::Text(root, "entityText");
    if (engine::GameObject* holder = TrainLayout::Node(root, "entityContainer")) {
        entityContainer = &engine::RectTransform::Ensure(*holder);
    }
    itemsContainer = TrainLayout::Node(root, "itemsContainer");
    bigItemsContainer = TrainLayout::Node(root, "bigItemsContainer");
    cupImage = TrainLayout::Image(root, "cupImage");
    okButton = TrainLayout::TextButton(root, "okButton");
    TrainLayout::WireClose(*this, _clicks);
}

void MiniGameRoomRewardWindow::Init(
    std::shared_ptr<CurrentMiniGame> currentMiniGame, std::shared_ptr<MiniGameTopReward> topReward, std::function<void()> onHide)
{
    // All three fields are set before Draw, which reads the game and the reward at once.
    _currentMiniGame = std::move(currentMiniGame);
    _topReward = std::move(topReward);
    _onHide = std::move(onHide);
    Draw();
}

void MiniGameRoomRewardWindow::CollectReward()
{
    // Starting from empty keeps a repeated Draw from adding the box's contents a second time.
    _items.clear();
    _entity = nullptr;
    if (_topReward == nullptr) {
        return;
    }
    // This is a copy, so merging the counts below leaves the shared reward untouched.
    _items = _topReward->Items;
    // Contents of the box join an entry with the same ItemId or are appended. Items of A x5 and a
    // box, with box contents of A x3 and B x2, become A x8, the box and B x2.
    for (const ItemCount& boxItem : _topReward->BoxItems) {
        const auto same = std::find_if(_items.begin(), _items.end(), [&boxItem](const ItemCount& item) { return item.ItemId == boxItem.ItemId; });
        if (same != _items.end()) {
            same->Count += boxItem.Count;
        } else {
            _items.push_back(boxItem);
        }
    }
    // Boxes go last, after the merge, so one that came in through BoxItems is removed too.
    std::erase_if(_items, [](const ItemCount& item) { return Items::IsSubmarineRewardBox(item.GetItem().get()); });
    // Only one entity is shown, and the one from the box wins over the reward's own.
    _entity = _topReward->BoxEntity != nullptr ? _topReward->BoxEntity : _topReward->Entity;
}

void MiniGameRoomRewardWindow::Draw()
{
    // This has to come first: the item and entity steps below draw from what it collects.
    CollectReward();
    const std::string gameType = _currentMiniGame != nullptr ? _currentMiniGame->GameType : std::string();
    const auto me = _currentMiniGame != nullptr ? _currentMiniGame->CurrentUser() : nullptr;
    const auto write = [](const engine::Handle<engine::Text>& field, const std::string& value) {
        if (engine::Text* label = field.Get()) {
            label->SetText(value);
        }
    };
    write(titleText, Utils::Localize(gameType + "_end_event_title"));
    // The text names the player's own place, or 0 when there is no user, while DrawCup goes by the
    // place stored in the reward.
    write(descText, Utils::Localize(gameType + "_end_event_desc", {std::to_string(me != nullptr ? me->Place : 0)}));
    write(rewardText, Utils::Localize("prize"));
    DrawItems();
    DrawEntity();
    if (ButtonText* button = okButton.Get()) {
        button->SetText(Utils::Localize("take_it"));
        const engine::Handle<MiniGameRoomRewardWindow> self(this);
        _clicks.Add(button->onClick().Subscribe([self](const engine::Unit&) {
            if (MiniGameRoomRewardWindow* window = self.Get()) {
                window->Close();
            }
        }));
    }
    DrawCup();
    // The steps above switch panels on and off and may resize the body, so the layout is rebuilt
    // after them, on the next frame.
    if (engine::RectTransform* body = container.Get()) {
        Utils::ForceRebuildLayoutOnNextFrame(*body);
    }
}

void MiniGameRoomRewardWindow::DrawItems()
{
    // Up to three items use the big container; a fourth moves them all to the small one. The other
    // container is hidden so that only one set shows.
    const bool small = _items.size() > static_cast<std::size_t>(BIG_ITEMS_MAX);
    engine::GameObject* used = small ? itemsContainer.Get() : bigItemsContainer.Get();
    engine::GameObject* unused = small ? bigItemsContainer.Get() : itemsContainer.Get();
    if (unused != nullptr) {
        unused->SetActive(false);
    }
    if (used != nullptr) {
        used->SetActive(true);
        _itemViews = MiniGameItemViews::Draw(*used, _items);
    }
}

void MiniGameRoomRewardWindow::DrawEntity()
{
    engine::RectTransform* holder = entityContainer.Get();
    // The holder's parent is switched, not the holder itself, so the whole entity panel disappears
    // when there is no entity.
    engine::GameObject* panel = holder != nullptr ? holder->GetGameObject().Parent() : nullptr;
    if (panel != nullptr) {
        panel->SetActive(_entity != nullptr);
    }
    if (_entity != nullptr) {
        if (holder != nullptr) {
            // Both handlers are empty, so a failed icon load is ignored and the name is still
            // written.
            IconPlacer::InstantiateEntityIconInsideRect(*holder, _entity.get(), 1, 5).Done([](const auto&...) {}, [](const std::exception_ptr&) {});
        }
        if (engine::Text* name = entityText.Get()) {
            name->SetText(_entity->Name());
        }
        return;
    }
    // Without an entity the body shrinks. A 900 by 700 body becomes 700 by 455 with four items,
    // but 900 by 455 with five, which keep the full width. The cut comes off the current size, so
    // it is meant to be applied once per window.
    if (engine::RectTransform* body = container.Get()) {
        engine::Vector2 size = body->SizeDelta();
        if (_items.size() < 5) {
            size.x -= NO_ENTITY_WIDTH_CUT;
        }
        size.y -= NO_ENTITY_HEIGHT_CUT;
        body->SetSizeDelta(size);
    }
}

void MiniGameRoomRewardWindow::DrawCup()
{
    engine::Image* cup = cupImage.Get();
    if (cup == nullptr) {
        return;
    }
    const int place = _topReward != nullptr ? _topReward->Place : 0;
    // Only places 1 and 2 have a cup; a missing reward counts as 0 and hides it.
    const bool shown = place >= 1 && place < 3;
    cup->GetGameObject().SetActive(shown);
    if (!shown) {
        return;
    }
    PlaceCup::Load(*cup, CUP_IMAGE_PATH + std::to_string(place), place).Done([](const auto&...) {}, [](const std::exception_ptr&) {});
    // The second cup is drawn a little smaller: place 1 gives a scale of 1.0, place 2 gives 0.9.
    const float scale = 1.0f - static_cast<float>(place - 1) / 10.0f;
    cup->GetGameObject().GetTransform().SetLocalScale({scale, scale, 1});
}

void MiniGameRoomRewardWindow::Close()
{
    if (WasClose() || !CanClose.Value()) {
        return;
    }
    AbstractWindow::Close();
    if (HUD* hud = Game::HUD.Get()) {
        // Everything flies from the centre of the screen, (960, 540) on a 1920 by 1080 one, so the
        // drop does not depend on any item view having been drawn.
        const engine::Vector3 middle{static_cast<float>(engine::Screen::Width()) / 2.0f, static_cast<float>(engine::Screen::Height()) / 2.0f, 0};
        if (!_items.empty()) {
            hud->DropController().DropItems(_items, middle, true);
        }
        if (_entity != nullptr) {
            hud->DropController().DropEntities(_entity, middle, true);
        }
    }
    // The callback runs last, after the window has closed and the drops have started. The local
    // copy keeps it alive even if it destroys the window.
    if (auto onHide = std::move(_onHide)) {
        onHide();
    }
}

void MiniGameRoomRewardWindow::OnDestroy()
{
    // Click subscriptions are released before the base class tears down the window.
    _clicks.Dispose();
    AbstractWindow::OnDestroy();
}
