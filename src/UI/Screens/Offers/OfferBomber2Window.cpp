/*
 * Opens a window through the windows controller, fills it for one of two states and gives the
 * caller a promise tied to its closing. OnAwake looks up the scene nodes and loads the item
 * template, so it has to come before either Init method, which hides the nodes of the other state
 * and starts a timer that ticks each second. The clearing state also turns a list of obstacles
 * into summed item costs and draws one cell for each. The chosen state decides later which timer
 * text is written and whether closing is held back.
 */
#include "UI/Screens/Offers/OfferBomber2Window.h"

#include "Game.h"
#include "Map/MapObjects/MapObjectPresetRemovable.h"
#include "Static/Entities/EntityLevel.h"
#include "Static/Items/ItemCount.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/General/ItemCountView.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/Offers/OfferViews.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Map/UserMapObject.h"
#include "User/Offers/UserOfferBomber2.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace {

constexpr float BOMBER2_ITEMS_SPACING = 20;

// A null image is skipped, and both outcomes of the load have empty handlers, so a failed load
// does not disturb the rest of the window.
void LoadBomber2Picture(engine::Image* image, const std::string& path)
{
    if (image != nullptr) {
        IconPlacer::LoadFromAssets(image, path).Done([](const auto&) {}, [](const std::exception_ptr&) {});
    }
}

void ShowBomber2Node(engine::GameObject* node, bool shown)
{
    if (node != nullptr) {
        node->SetActive(shown);
    }
}

void ShowBomber2Node(engine::Component* component, bool shown)
{
    if (component != nullptr) {
        component->GetGameObject().SetActive(shown);
    }
}

void AttachBomber2Item(engine::GameObject& root) { TrainLayout::Cell(root); }

} // namespace

// When no window opens, the promise comes back already resolved, so a caller that chains on it
// goes on instead of waiting forever.
engine::Promise<void> OfferBomber2Window::OfInfoState(std::shared_ptr<UserOfferBomber2> offer)
{
    OfferBomber2Window* window = Open();
    if (window == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    window->InitInfoState(std::move(offer));
    return window->ClosePromise();
}

// The obstacles are read only while the window is being filled. Their pointers are not stored, so
// they need to stay valid only until this call returns.
engine::Promise<void> OfferBomber2Window::OfClearState(
    std::shared_ptr<UserOfferBomber2> offer, std::vector<MapObjectPresetRemovable*> removables)
{
    OfferBomber2Window* window = Open();
    if (window == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    window->InitClearState(std::move(offer), removables);
    return window->ClosePromise();
}

OfferBomber2Window* OfferBomber2Window::Open()
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? windows->ScreenChange<OfferBomber2Window>(false) : nullptr;
}

UserOffer* OfferBomber2Window::Offer() const { return _offer.get(); }

std::string OfferBomber2Window::InfoTitle() const
{
    // The text key is built from the offer's id: an Id of 7 looks up "offer_desc_info_7". Without
    // an offer the title is empty.
    return _offer != nullptr ? Utils::Localize("offer_desc_info_" + std::to_string(_offer->Id)) : std::string();
}

void OfferBomber2Window::OnAwake()
{
    const engine::GameObject& root = GetGameObject();
    _titleText = TrainLayout::Text(root, "_titleText");
    _bubbleText = TrainLayout::Text(root, "_bubbleText");
    _timerText = TrainLayout::Text(root, "_timerText");
    _timerContainer = TrainLayout::Node(root, "_timerContainer");
    _buyButton = TrainLayout::TextButton(root, "_buyButton");
    _itemsPanel = TrainLayout::Node(root, "_itemsPanel");
    if (_itemsPanel != nullptr) {
        OfferViews::Line(*_itemsPanel, false, BOMBER2_ITEMS_SPACING);
    }
    // Loaded once here and held only until an Init method has run, as both of them reset it at
    // their end.
    _itemTemplate = WindowTemplates::Load("Windows/OfferBomberWindowItem", AttachBomber2Item);
    _bubbleInfoText = TrainLayout::Text(root, "_bubbleInfoText");
    _timerBottomText = TrainLayout::Text(root, "_timerBottomText");
    _timerBottomContainer = TrainLayout::Node(root, "_timerBottomContainer");
    _headImage = TrainLayout::Image(root, "_headImage");
    _backImage = TrainLayout::Image(root, "_backImage");
    _closeButton = TrainLayout::PlainButton(root, "_closeButton");
    if (BasicButton* close = _closeButton.Get()) {
        // The handler captures this, so its subscription goes into _clicks, which OnDestroy
        // disposes before the window is gone.
        _clicks.Add(close->onClick().Subscribe([this](const engine::Unit&) { Close(); }));
    }
}

void OfferBomber2Window::InitInfoState(std::shared_ptr<UserOfferBomber2> offer)
{
    _offer = std::move(offer);
    _state = State::Info;
    OfferViews::SetText(_titleText.Get(), _offer != nullptr ? _offer->Title() : std::string());
    OfferViews::SetText(_bubbleInfoText.Get(), InfoTitle());
    // These four nodes belong to the clearing state. The information state writes its own bubble
    // and its own timer text at the bottom instead.
    ShowBomber2Node(_bubbleText.Get(), false);
    ShowBomber2Node(_buyButton.Get(), false);
    ShowBomber2Node(_itemsPanel, false);
    ShowBomber2Node(_timerContainer, false);
    LoadPictures();
    StartTimer();
    // Nothing is listed in this state, so the template is dropped unused.
    _itemTemplate.reset();
}

void OfferBomber2Window::InitClearState(
    std::shared_ptr<UserOfferBomber2> offer, const std::vector<MapObjectPresetRemovable*>& removables)
{
    _offer = std::move(offer);
    _state = State::Clear;
    // Must come before StartTimer, whose immediate first tick calls Close when the offer is no
    // longer available. Set later, that tick could close the window before the player has pressed
    // the button.
    CanClose.SetValue(false);
    OfferViews::SetText(_titleText.Get(), _offer != nullptr ? _offer->Title() : std::string());
    OfferViews::SetText(_bubbleText.Get(), _offer != nullptr ? _offer->Desc() : std::string());
    if (ButtonText* button = _buyButton.Get()) {
        button->SetText(Utils::Localize("clear_for_free"));
        // Earlier handlers are removed first, so one click runs OnBuyClick once.
        button->onClick().Clear();
        _clicks.Add(button->onClick().Subscribe([this](const engine::Unit&) { OnBuyClick(); }));
    }
    ShowBomber2Node(_bubbleInfoText.Get(), false);
    ShowBomber2Node(_timerBottomContainer, false);
    LoadPictures();
    // The close button is hidden because closing is refused in this state until OnBuyClick allows
    // it.
    ShowBomber2Node(_closeButton.Get(), false);
    StartTimer();
    if (_itemsPanel != nullptr && _itemTemplate) {
        for (const ItemCount& cost : RemovalCosts(removables)) {
            // Each summed cost gets its own copy of the template under the panel, so two obstacles
            // that share an item still produce a single cell.
            engine::GameObject& copy = _itemTemplate->Instantiate(_itemsPanel);
            TrainLayout::Cell(copy).SetItemCount(cost).Done([](const auto&) {}, [](const std::exception_ptr&) {});
            OfferViews::ItemDescriptionHint(copy, cost.GetItem(), false);
        }
    }
    // Released once the copies exist. A second call would find no template and add no cells.
    _itemTemplate.reset();
}

// Walks the obstacles in order and merges prices by ItemId. For example, one obstacle costing 2 of
// item 5 and 1 of item 8, followed by one costing 3 of item 5, gives 5 of item 5 and then 1 of
// item 8. An empty list gives an empty result.
std::vector<ItemCount> OfferBomber2Window::RemovalCosts(const std::vector<MapObjectPresetRemovable*>& removables)
{
    std::vector<ItemCount> costs;
    for (const MapObjectPresetRemovable* removable : removables) {
        const auto* model = removable != nullptr ? removable->UserMapObject.get() : nullptr;
        // Null obstacles, and those without a model, a level or removal prices, add nothing and do
        // not stop the count.
        if (model == nullptr || model->Level == nullptr || !model->Level->RemoveItems) {
            continue;
        }
        for (const ItemCount& price : *model->Level->RemoveItems) {
            auto same = std::find_if(costs.begin(), costs.end(), [&price](const ItemCount& cost) { return cost.ItemId == price.ItemId; });
            if (same != costs.end()) {
                // The amount is added to the entry in costs, which was copied from the first price
                // seen, so the level's own price list stays unchanged.
                same->AddCount(price.Count);
            } else {
                costs.push_back(price);
            }
        }
    }
    return costs;
}

void OfferBomber2Window::LoadPictures()
{
    if (_offer != nullptr) {
        if (engine::Image* head = _headImage.Get()) {
            constexpr std::string_view HEAD_STAND_IN_KIND = "character";
            // The head picture is loaded together with a portrait built from the offer's title,
            // whereas the background below has no such replacement.
            IconPlacer::LoadOrStandIn(head, _offer->GetFilePath(PERS_PATH),
                IconStandIn::PortraitOf(HEAD_STAND_IN_KIND, _offer->Title(), PERS_PATH))
                .Done([](const auto&) {}, [](const std::exception_ptr&) {});
        }
        LoadBomber2Picture(_backImage.Get(), _offer->GetFilePath(BACK_PATH));
    }
}

void OfferBomber2Window::StartTimer()
{
    // The previous timer is dropped first, so starting again never leaves two of them ticking.
    _timer.Dispose();
    _timer = Utils::ForEachSecond([this] { OnTimer(); });
    // Runs one tick at once, so the time left is not missing for the first second. It also means
    // that Close can be called while Init is still running, if the offer has already ended.
    OnTimer();
}

// Closing is refused while the clearing state holds CanClose false.
void OfferBomber2Window::OnTimer()
{
    // Without an offer there is no time to show and no end to check, so the tick does nothing and
    // the window stays open.
    if (_offer == nullptr) {
        return;
    }
    if (_state == State::Info) {
        OfferViews::SetText(_timerBottomText.Get(), _offer->TimeLeftString(true, true));
    } else {
        OfferViews::SetText(_timerText.Get(), _offer->TimeLeftString(false, false));
    }
    if (!_offer->IsAvailable()) {
        Close();
    }
}

void OfferBomber2Window::OnBuyClick()
{
    // Has to precede Close, which would otherwise still be refused. Nothing is cleared here: the
    // caller learns of the press through the promise of closing.
    CanClose.SetValue(true);
    Close();
}

void OfferBomber2Window::OnDestroy()
{
    // Both the timer and the click handlers capture this, so they are stopped before the base
    // class tears the window down.
    _timer.Dispose();
    _clicks.Dispose();
    AbstractWindow::OnDestroy();
}
