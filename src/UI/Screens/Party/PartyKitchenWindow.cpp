/*
 * Runs a party workshop, where the player picks a dish, sees its ingredients, cooks it and takes
 * it. Init fills the board and selects a dish; UpdateTable follows the player's counts, and their
 * changes set the cook button to cooking or to buying what is missing. CookProcess pays first,
 * then animates, and leaves a dish that TakeDish flies to the board. The queues dropSeqs,
 * elementsForDrop and countsForDrop track these flights and are emptied from the front by
 * OnDropFinish. CookTutor leads the player through the same steps with closing barred.
 */
#include "UI/Screens/Party/PartyKitchenWindow.h"

#include "Events/EventController.h"
#include "Events/PartyEvents.h"
#include "Game.h"
#include "GameLogger.h"
#include "Map/MapParty.h"
#include "Static/Items/Item.h"
#include "Static/Shop/ShopBookmark.h"
#include "Static/Shop/ShopBookmarks.h"
#include "Static/Shop/ShopItemCount.h"
#include "Static/Shop/ShopItemItem.h"
#include "Static/StaticData.h"
#include "Core/Locker.h"
#include "Tutors/Party/PartyTutor.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/DropController.h"
#include "UI/General/ItemCountView.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/HudContent.h"
#include "UI/HUD/PartyProgressBar.h"
#include "UI/IconPlacer.h"
#include "UI/Hints/DisplayPosition.h"
#include "UI/Hints/HintBuilder.h"
#include "UI/Hints/HintDisplayClickWithDelayHide.h"
#include "UI/Hints/TextHintBtnBubble.h"
#include "UI/OffersController.h"
#include "UI/Screens/Party/Pass/PartyBuyPremiumPersonalWindow.h"
#include "UI/Screens/Party/Forest/PartyForestWindow.h"
#include "UI/Screens/Party/PartyStorageWindow.h"
#include "UI/Screens/Party/PartySubmarineWindow.h"
#include "UI/Screens/Party/Workshops/PartyKitchenBoardElement.h"
#include "UI/Screens/Party/Workshops/PartyKitchenCommonObjects.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/Screens/Tutors/LineTutorWindow.h"
#include "UI/Utils/TweenUtils.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/Party/BattlePass.h"
#include "User/Offers/Party/PartyProgress.h"
#include "User/Offers/UserStoryOfferParty.h"
#include "User/Offers/UserStoryOfferPartyHawaii.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/AnimationController/AbstractAnimationController.h"
#include "Utils/AnimationController/AnimationControllerFactory.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace {

// Above the cook and take buttons lie the recipe's ingredients with their
// counts and the cooked dish: the tutorial's hand comes from the right, where
// the panel is bare.
constexpr float COOK_HAND_FROM_THE_RIGHT = -90.0f;

// Template nodes may be missing, so null is accepted and ignored.
void ShowNode(engine::GameObject* node, bool shown)
{
    if (node != nullptr) {
        node->SetActive(shown);
    }
}

// Switches the whole object that carries the component; an empty handle, or one whose component is
// gone, is skipped.
template <class C>
void ShowNode(const engine::Handle<C>& component, bool shown)
{
    if (component) {
        component->GetGameObject().SetActive(shown);
    }
}

// Gives null both for a missing component and for one that has no parent.
engine::GameObject* ParentObject(const engine::Component* component)
{
    engine::Transform* parent = component != nullptr ? component->GetTransform().Parent() : nullptr;
    return parent != nullptr ? &parent->GetGameObject() : nullptr;
}

void Lock(const std::string& key)
{
    if (Game::Locker != nullptr) {
        Game::Locker->Lock(key);
    }
}

void Unlock(const std::string& key)
{
    if (Game::Locker != nullptr) {
        Game::Locker->Unlock(key);
    }
}

// A view that carries no count, with the count's tag hidden, so no empty tag shows under it.
void EmptyCount(ItemCountView& view)
{
    if (view.count) {
        view.count->SetText("");
    }
    ShowNode(TrainLayout::Node(view.GetGameObject(), "countBack"), false);
}

// An already rejected promise. Returned from a step, it skips the steps that follow up to the next
// Catch.
engine::Promise<void> Gone() { return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("window gone"))); }

} // namespace

PartyKitchenWindow* PartyKitchenWindow::Of(const Item* item)
{
    WindowsController* windows = Game::Windows();
    return windows == nullptr
        ? nullptr
        : windows->ScreenChange<PartyKitchenWindow>(false, [item](PartyKitchenWindow& window) { window.Init(item); }, true);
}

// --- The workshop's values

std::shared_ptr<ShopBookmark> PartyKitchenWindow::Bookmark() const
{
    if (Party == nullptr || Game::Static == nullptr || Game::Static->ShopBookmarks == nullptr) {
        return nullptr;
    }
    return Game::Static->ShopBookmarks->Get(Party->ShopBookmark);
}

std::vector<PartyKitchenWindow::Dish> PartyKitchenWindow::Items() const { return ItemsOfType("party_food"); }

// Takes the goods of the party's shop bookmark, drops entries that are not item goods or are of
// another type, and sorts the rest by the stars that unlock them. The list is built anew on each
// call and is empty when the party or the shop data is missing.
std::vector<PartyKitchenWindow::Dish> PartyKitchenWindow::ItemsOfType(const std::string& type) const
{
    std::vector<Dish> dishes;
    const auto bookmark = Bookmark();
    if (bookmark == nullptr) {
        return dishes;
    }
    for (const auto& entry : bookmark->GetItems()) {
        auto dish = std::dynamic_pointer_cast<ShopItemItem>(entry);
        const auto item = dish != nullptr ? dish->Item() : nullptr;
        if (item != nullptr && item->Type == type) {
            dishes.push_back(std::move(dish));
        }
    }
    // An item without party data sorts with those that need 0 stars.
    const auto need = [](const Dish& dish) {
        const auto item = dish->Item();
        return item->Party ? item->Party->NeedStarsLock : 0;
    };
    // The stable sort keeps the shop's order among equal needs: dishes needing 5, 0 and 5 stars
    // come out as 0, 5, 5, with the two fives in their old order.
    std::stable_sort(dishes.begin(), dishes.end(), [&need](const Dish& a, const Dish& b) { return need(a) < need(b); });
    return dishes;
}

std::string PartyKitchenWindow::TitleText() const
{
    // With the fabric name kitchen the key is party_kitchen_window, or party_kitchen_window_star
    // once the party has the premium skin.
    return Utils::Localize("party_" + FabricName() + (IsPremium() ? "_window_star" : "_window"));
}

std::string PartyKitchenWindow::BubbleTextCanCook() const
{
    return Utils::Localize("party_" + FabricName() + "_window_can_cook");
}

std::string PartyKitchenWindow::BubbleTextCanNotCook() const
{
    return Utils::Localize("party_" + FabricName() + "_window_can_not_cook");
}

bool PartyKitchenWindow::IsPremium() const { return Party != nullptr && Party->HasPremiumSkin(TaskType()); }

// The bubble is reached as the parent of its description text, so the template must keep the text
// directly inside it. Null when the text is missing.
engine::GameObject* PartyKitchenWindow::Bubble() const
{
    return common ? ParentObject(common->bubbleDesc.Get()) : nullptr;
}

// Found in the same way, as the direct parent of the premium button.
engine::GameObject* PartyKitchenWindow::PremiumPanel() const
{
    return common ? ParentObject(common->premiumBtn.Get()) : nullptr;
}

PartyTutor* PartyKitchenWindow::Tutor() const { return Party != nullptr ? Party->Tutor.get() : nullptr; }

// --- Creation and filling

void PartyKitchenWindow::OnAwake()
{
    AbstractWindow::OnAwake();
    // Taken once, as the window is created; Init refuses to fill the window when there is no
    // party.
    Party = OffersController::GetStoryOfferParty();
    engine::GameObject& root = GetGameObject();
    common = &root.AddComponent<PartyKitchenCommonObjects>();
    // The shared parts are bound before BindButtons, which subscribes to their buttons.
    common->Bind(root);
    itemPlace = TrainLayout::Node(root, "itemPlace");
    if (engine::GameObject* pers = TrainLayout::Node(root, "persSpine")) {
        persSpine = &AnimationControllerFactory::CreateAnimationController(*pers);
    }
    TrainLayout::WireClose(*this, _subscriptions);
    HideCloseWhileHeld();
    BindButtons();
}

// A tutorial holds the window: its close button would do nothing, and the
// host's lines stand over that corner.
void PartyKitchenWindow::HideCloseWhileHeld()
{
    engine::Handle<engine::GameObject> close(TrainLayout::Node(GetGameObject(), "closeButton"));
    if (close) {
        // The button follows CanClose both ways: CookTutor sets it to false at its start and back
        // to true at its end.
        _subscriptions.Add(CanClose.Subscribe([close](bool canClose) { ShowNode(close.Get(), canClose); }));
    }
}

void PartyKitchenWindow::BindButtons()
{
    // A button that the template lacks is skipped. The subscriptions stay in _subscriptions until
    // OnDestroy.
    const auto click = [this](const engine::Handle<ButtonTextIcon>& button, Action action) {
        if (button) {
            _subscriptions.Add(button->onClick().Subscribe([action = std::move(action)](const engine::Unit&) { action(); }));
        }
    };
    click(common->seaBtn, [this] {
        // Availability is asked at the click and not when the button is bound, so progress made in
        // the meantime counts.
        OpenWithProgress(UserStoryOfferPartyHawaii::IsSubmarineAvailable(), &common->seaBtn->GetGameObject(),
            [] { PartySubmarineWindow::Of(); });
    });
    click(common->forestBtn, [this] {
        OpenWithProgress(UserStoryOfferPartyHawaii::IsForestAvailable(), &common->forestBtn->GetGameObject(),
            [] { PartyForestWindow::Of(); });
    });
    click(common->storageBtn, [] { PartyStorageWindow::Of(nullptr); });
    // Hidden until CookProcess shows it in place of the cook button.
    ShowNode(common->takeDishBtn, false);
    click(common->takeDishBtn, [this] { TakeDish(); });
    click(common->premiumBtn, [this] { BuyPremium(); });
}

// Opens the screen if it is available, otherwise floats a short text that progress is needed.
// Without a button or a hint target there is no place for the text, and nothing happens.
void PartyKitchenWindow::OpenWithProgress(bool available, const engine::GameObject* button, const Action& open)
{
    if (available) {
        open();
        return;
    }
    if (button == nullptr || !common->hintTarget) {
        return;
    }
    // The x comes from the shared hint target and the y from the button, so one target serves
    // several buttons: a target at x 3 and a button at y 5 put the text at (3, 5).
    const engine::Vector3 at{common->hintTarget->GetTransform().Position().x, button->GetTransform().Position().y, 0};
    Utils::ShowFloatingText(GetTransform(), Utils::Localize("open_with_progress"), at);
}

// A null item means the first dish of the board. An item that is not among this workshop's dishes
// is refused, as is a missing party; both returns come before anything is drawn or subscribed.
void PartyKitchenWindow::Init(const Item* item)
{
    const std::vector<Dish> dishes = Items();
    if (item != nullptr
        && std::none_of(dishes.begin(), dishes.end(), [item](const Dish& dish) { return dish->ItemId() == item->Id; })) {
        GameLogger::error("Party " + FabricName() + " try to init with " + item->ModelId + ", wrong item");
        return;
    }
    if (Party == nullptr) {
        GameLogger::error(FabricName() + " try to init but PartyOffer is null");
        return;
    }
    UpdateSkin(false);
    // The board has to stand before SelectItem, which looks the dish up among its elements, and
    // the selection has to be made before the start animations, which scroll to it.
    UpdateBoard();
    UpdateText();
    SelectItem(item);
    PalyStartAnimations();
    // The workshop closes itself when the party's time runs out.
    _timerEnd = Party->TimerEnd.Subscribe([this] { Close(); });
    if (EventController::Instance() != nullptr) {
        // Registered under this as owner, and removed under the same owner by BeforeClose or
        // OnDestroy. _listeningStore tells them whether there is still a listener to remove.
        EventController::AddListener(EventController::EventDelegate<PartyEvents::PartySubmarineStoreItemsChanged>(
            this, [this](const PartyEvents::PartySubmarineStoreItemsChanged& event) { OnSubmarineStoreChanged(event.Item); }));
        _listeningStore = true;
    }
}

// With forcePremium the premium look is shown without asking the party, as BuyPremium needs;
// otherwise the party's own premium state decides. The offer panel and the premium decoration are
// shown in turn, never together.
void PartyKitchenWindow::UpdateSkin(bool forcePremium)
{
    const bool premium = forcePremium || IsPremium();
    if (persSpine != nullptr) {
        persSpine->ClearSkin();
        persSpine->AddSkin(premium ? "prem" : "simple");
        persSpine->UpdateSkin();
    }
    ShowNode(PremiumPanel(), !premium);
    ShowNode(common->premiumSkin.Get(), premium);
}

void PartyKitchenWindow::UpdateText()
{
    const auto label = [](const engine::Handle<ButtonTextIcon>& button, const std::string& key) {
        if (button) {
            button->SetText(Utils::Localize(key));
        }
    };
    label(common->seaBtn, "sea");
    label(common->forestBtn, "forest_main_bm_1");
    label(common->storageBtn, "btn_to_store_text");
    label(common->takeDishBtn, "take_it");
    label(common->premiumBtn, "party_personal");
    if (common->titleText) {
        common->titleText->SetText(TitleText());
    }
    if (common->premiumDesc) {
        common->premiumDesc->SetText(Utils::Localize("party_kitchen_window_prem_desc"));
    }
}

int PartyKitchenWindow::DishCount(const ShopItemItem& dish) const
{
    const auto item = dish.Item();
    return item != nullptr ? item->UserAmount(1, false) : 0;
}

void PartyKitchenWindow::UpdateBoard()
{
    // Cleared before the template check, so that a missing board leaves no entries of an earlier
    // one.
    elements.clear();
    if (!common->boardContenet || !common->boardElementPf) {
        return;
    }
    Utils::RemoveAllChilds(*common->boardContenet);
    for (const Dish& dish : Items()) {
        engine::GameObject& copy = common->boardElementPf->Instantiate(common->boardContenet.Get());
        auto* element = copy.GetComponent<PartyKitchenBoardElement>();
        if (element == nullptr) {
            continue;
        }
        // Kept in the order of Items(), so the front element is the dish needing the fewest stars,
        // which SelectItem takes when no item is given.
        elements.emplace_back(dish, element);
        element->Dish = dish;
        element->Select(false);
        const auto item = dish->Item();
        if (element->icon) {
            IconPlacer::LoadItemImage(element->icon.Get(), *item);
        }
        if (element->btn) {
            // The subscription is not dropped when the board is rebuilt, so the element may be
            // gone before it; the handle makes a late click harmless.
            engine::Handle<PartyKitchenBoardElement> handle(element);
            _subscriptions.Add(element->btn->onClick().Subscribe([this, dish, handle](const engine::Unit&) {
                if (handle) {
                    OnElementClick(dish, *handle);
                }
            }));
        }
        element->SetCount(DishCount(*dish));
        element->Init(item);
    }
}

// Switches the table and the bubble to the clicked dish. A cooked dish still waiting is taken
// first, while currentItem and prevElement belong to the old choice, because TakeDish reads both.
void PartyKitchenWindow::OnElementClick(const Dish& dish, PartyKitchenBoardElement& element)
{
    TakeDish();
    currentItem = dish;
    UpdateTable(PricesOf(*dish));
    UpdateBubble(PricesOf(*dish));
    element.Select(true);
    // The comparison matters when the selected element is clicked again: without it the element
    // would be selected and then unselected at once.
    if (prevElement && prevElement.Get() != &element) {
        prevElement->Select(false);
    }
    prevElement = &element;
}

// Selects the given item's dish, or the first on the board for null. When nothing is found
// currentItem stays null, and the table and bubble are left as they are.
void PartyKitchenWindow::SelectItem(const Item* item)
{
    const std::vector<Dish> dishes = Items();
    currentItem = nullptr;
    if (item != nullptr) {
        const auto found = std::find_if(dishes.begin(), dishes.end(), [item](const Dish& dish) { return dish->ItemId() == item->Id; });
        currentItem = found != dishes.end() ? *found : nullptr;
    } else if (!elements.empty()) {
        currentItem = elements.front().first;
    }
    if (currentItem == nullptr) {
        return;
    }
    UpdateTable(PricesOf(*currentItem));
    UpdateBubble(PricesOf(*currentItem));
    for (int index = 0; index < static_cast<int>(elements.size()); ++index) {
        auto& [dish, element] = elements[index];
        if (dish->ItemId() == currentItem->ItemId() && element) {
            // Remembered for PalyStartAnimations, which scrolls the board here once its content is
            // shown.
            elementIndexToScroll = index;
            element->Select(true);
            prevElement = element;
        }
    }
}

// Plays the entrances of the board and the table side by side. The board's content is hidden and
// transparent during its entrance, then it is switched on and fades in. The scroll waits one frame
// more, so that the newly shown content can be laid out first.
void PartyKitchenWindow::PalyStartAnimations()
{
    if (common->panelBoardCG) {
        common->panelBoardCG->SetAlpha(0);
    }
    ShowNode(common->boardContenet.Get(), false);
    // The steps below run later and hold handles instead of this, since the window may be closed
    // in the middle of an animation.
    engine::Handle<PartyKitchenCommonObjects> parts = common;
    const auto play = [](AbstractAnimationController* controller, const char* name, bool loop) {
        return controller != nullptr ? controller->Play(name, loop) : engine::Promise<void>::Resolved();
    };
    // The Catch stands before the next step on purpose: when the entrance fails, the content is
    // still shown and does not stay hidden for good.
    play(common->BoardController, "st_0-1", false)
        .Catch([](const std::exception_ptr&) {})
        .Then([parts, play] {
            if (!parts) {
                return;
            }
            play(parts->BoardController, "st_1", true);
            ShowNode(parts->boardContenet.Get(), true);
            if (parts->panelBoardCG) {
                engine::Handle<engine::CanvasGroup> group = parts->panelBoardCG;
                // With the group gone the getter gives 1, the tween's end value, and the setter
                // does nothing.
                engine::Tween::To([group] { return group ? group->Alpha() : 1.0f; },
                    [group](float alpha) {
                        if (group) {
                            group->SetAlpha(alpha);
                        }
                    },
                    1.0f, BoardElementsFadeInTime)
                    .SetLink(parts->LifeToken());
            }
        })
        .Then([] { return Utils::NextFrame(); })
        .Then([parts, self = engine::Handle<PartyKitchenWindow>(this)] {
            if (parts && self) {
                parts->ScrollToItem(self->elementIndexToScroll);
            }
        });
    // Here the Catch comes last: if the table's entrance fails, its loop is not started.
    play(common->TableController, "st_0-1", false).Then([parts, play] {
        if (parts) {
            play(parts->TableController, "st_1", true);
        }
    }).Catch([](const std::exception_ptr&) {});
}

// --- Table, bubble and the cook button

std::vector<ItemCount> PartyKitchenWindow::PricesOf(const ShopItemItem& dish)
{
    std::vector<ItemCount> prices;
    // Turns the prices of one dish into whole counts. A dish without prices gives an empty list,
    // for which UpdateTable changes nothing and UpdateBubble hides the bubble.
    if (dish.Prices) {
        for (const ItemFCount& price : *dish.Prices) {
            prices.push_back(price.GetCeilItemCount(1));
        }
    }
    return prices;
}

// True when the player holds enough of each price, and also for an empty list, where nothing is
// lacking.
bool PartyKitchenWindow::CanCook(const std::vector<ItemCount>& itemCounts)
{
    return std::all_of(itemCounts.begin(), itemCounts.end(), [](const ItemCount& price) { return price.EnoughInUser(); });
}

// Writes the held count over the needed one: 2 of 5 gives 2/5 in the colour for too few, 5 of 5
// gives 5/5 in the colour for enough.
void PartyKitchenWindow::ShowReagentCount(ItemCountView& view, const ItemCount& itemCount, int held)
{
    if (view.count) {
        view.count->SetText(std::to_string(held) + "/" + std::to_string(itemCount.Count));
        view.count->SetColor(held >= itemCount.Count ? common->enoughColor : common->notEnoughColor);
    }
    // The whole table is checked again, since a change in one ingredient can turn the button from
    // buying to cooking or back.
    SetupCookBtn(CanCook(_currentTable));
}

// Rebuilds the table for a dish's prices and subscribes each view to the player's count of its
// item. An empty list leaves the old table standing.
void PartyKitchenWindow::UpdateTable(const std::vector<ItemCount>& itemCounts)
{
    if (itemCounts.empty() || !common->tableContenet || !common->tableElementPf) {
        return;
    }
    // The old subscriptions go before the old views, so a count change cannot reach a view that is
    // being removed.
    _tableSubscriptions.Clear();
    Utils::RemoveAllChilds(*common->tableContenet);
    reagents.clear();
    // Set before the subscriptions are made, because ShowReagentCount judges the cook button by
    // _currentTable and not by the price it is given.
    _currentTable = itemCounts;
    for (const ItemCount& price : itemCounts) {
        engine::GameObject& copy = common->tableElementPf->Instantiate(common->tableContenet.Get());
        auto* view = copy.GetComponent<ItemCountView>();
        const auto item = price.GetItem();
        if (view == nullptr || item == nullptr) {
            continue;
        }
        view->SetItem(item);
        engine::Handle<ItemCountView> handle(view);
        if (Game::User != nullptr && Game::User->Items != nullptr) {
            // The number passed in is ignored in favour of UserCount, which
            // OnSubmarineStoreChanged uses too, so both ways show the same count.
            _tableSubscriptions.Add(Game::User->Items->GetReactiveProperty(*item)->Subscribe([this, handle, price](int) {
                if (handle) {
                    ShowReagentCount(*handle, price, price.UserCount());
                }
            }));
        }
        // Kept for the store's updates, for the tutorial's pointer and for ReagentsFlyIn, which
        // sends these same views into the pot.
        reagents.push_back(handle);
        InitReagentHint(copy, price);
    }
}

// The submarine store reports its changes by event, beside the count subscriptions made in
// UpdateTable. Views of other items are left alone, and before a table is laid there is nothing to
// update.
void PartyKitchenWindow::OnSubmarineStoreChanged(const std::shared_ptr<const ::Item>& item)
{
    if (item == nullptr || _currentTable.empty()) {
        return;
    }
    for (std::size_t index = 0; index < _currentTable.size() && index < reagents.size(); ++index) {
        if (_currentTable[index].ItemId == item->Id && reagents[index]) {
            ShowReagentCount(*reagents[index], _currentTable[index], _currentTable[index].UserCount());
        }
    }
}

// Shows the dish's name and whether it can be cooked now. Without prices the bubble is hidden and
// its texts keep their old values.
void PartyKitchenWindow::UpdateBubble(const std::vector<ItemCount>& itemCounts)
{
    ShowNode(Bubble(), !itemCounts.empty());
    if (itemCounts.empty()) {
        return;
    }
    if (common->bubbleTitle && currentItem != nullptr) {
        common->bubbleTitle->SetText(currentItem->Name());
    }
    if (common->bubbleDesc) {
        common->bubbleDesc->SetText(CanCook(itemCounts) ? BubbleTextCanCook() : BubbleTextCanNotCook());
    }
}

// Picks the prices the player cannot meet and returns them unchanged, with the full count and not
// the shortfall: with 2 held of 5 needed, the entry still says 5.
std::vector<ItemCount> PartyKitchenWindow::GetRegsToBuy(const std::vector<ItemCount>& prices) const
{
    std::vector<ItemCount> missing;
    std::copy_if(prices.begin(), prices.end(), std::back_inserter(missing), [](const ItemCount& price) { return !price.EnoughInUser(); });
    return missing;
}

// Gives the button one of two jobs: to cook, or to buy the missing ingredients and cook straight
// after. It runs again on each count change while a table is laid.
void PartyKitchenWindow::SetupCookBtn(bool canCook)
{
    ButtonTextIcon* button = common->cookBtn.Get();
    if (button == nullptr) {
        return;
    }
    // The handlers of the last setup go first; otherwise they would pile up with each count change
    // and one tap would start several cookings.
    _cookClick.Dispose();
    button->RemoveAllClickListeners();
    // The icon belongs to the price, so it is shown while the button sells the missing ingredients
    // and hidden while it cooks.
    if (engine::Image* icon = button->Icon()) {
        icon->GetGameObject().SetActive(!canCook);
    }
    if (canCook) {
        // The dish is read at the tap and not captured, so the button cooks whatever is selected
        // by then.
        _cookClick = button->onClick().Subscribe([this](const engine::Unit&) {
            if (currentItem != nullptr) {
                CookProcess(currentItem);
            }
        });
        button->SetText(Utils::Localize("party_cook"));
        return;
    }
    const std::vector<ItemCount> missing = GetRegsToBuy(_currentTable);
    const int price = Game::User != nullptr && Game::User->Items != nullptr ? Game::User->Items->GetTotalMoney2Full(missing) : 0;
    // The list is captured by value, so the purchase covers the same ingredients as the price on
    // the button. Cooking follows only if the purchase succeeds.
    button->SetOnDoubleClick([this, missing] {
        const int area = Party != nullptr ? Party->IslandId() : 0;
        if (currentItem != nullptr && Game::User != nullptr && Game::User->Items != nullptr
            && Game::User->Items->BuyItemsForFullPrice(missing, area)) {
            CookProcess(currentItem);
        }
    }, Utils::Localize("second_tap_to_continue"));
    button->SetText(std::to_string(price));
}

// --- Cooking

engine::Promise<void> PartyKitchenWindow::PlayAnim(const std::string& name, bool loop) const
{
    // Without a character the promise is rejected, so a chain waiting for the animation moves on
    // to its next Catch.
    return persSpine != nullptr ? persSpine->Play(name, loop) : Gone();
}

// Buys one dish for its ingredients, then plays the cooking as a chain of steps. The returned
// promise is already resolved and does not wait for the chain; the dish's arrival is told through
// cookAnimationEnd.
engine::Promise<void> PartyKitchenWindow::CookProcess(const Dish& entry)
{
    const int area = Party != nullptr ? Party->IslandId() : 0;
    UserItems::ShopItems bought{ShopItemCount<ShopItemItem>{entry, 1}};
    // The purchase is the last condition, tried once the others hold. If it fails the window is
    // left unchanged.
    if (entry == nullptr || Game::User == nullptr || Game::User->Items == nullptr
        || !Game::User->Items->BuyItemsForFullPrice(bought, area)) {
        return engine::Promise<void>::Resolved();
    }
    // The landing place is fixed now, because the player may select another dish before this one
    // is taken.
    dishDropTarget = prevElement ? prevElement->GetTransform().Position() : engine::Vector3{};
    // Both queues get one entry for each cooked dish, and OnDropFinish takes them off together.
    // Pushing to one alone would put later counts on the wrong elements.
    elementsForDrop.push_back(prevElement);
    countsForDrop.push_back(DishCount(*entry));
    ShowNode(common->cookBtn, false);
    if (common->takeDishBtn) {
        // Shown but disabled while the pot works; DishComesOut enables it.
        common->takeDishBtn->SetButtonEnabled(false);
        ShowNode(common->takeDishBtn, true);
    }
    ShowNode(Bubble(), false);
    // Held while the ingredients fly in and the pot works, and released by the step after the
    // first Catch below.
    Lock(COOK_LOCK);
    engine::Handle<PartyKitchenWindow> self(this);
    // Wraps a step so that it runs only while the window lives. Otherwise the step yields a
    // rejected promise and the chain goes on to its next Catch.
    const auto alive = [self](auto step) {
        return [self, step]() { return self ? step(*self) : Gone(); };
    };
    PlayAnim("st_0-1", false)
        .Then(alive([](PartyKitchenWindow& window) { return window.ReagentsFlyIn(); }))
        .Then(alive([](PartyKitchenWindow& window) { return window.PlayAnim("st_1", false); }))
        .Catch([](const std::exception_ptr&) {})
        .Then([self, entry] {
            // Reached after success and after failure, thanks to the Catch before it. The lock is
            // released before the window is checked, so it does not outlive a closed window, and a
            // dish already paid for still comes out when an animation fails.
            Unlock(COOK_LOCK);
            if (!self) {
                return Gone();
            }
            self->DishComesOut(entry);
            return self->PlayAnim("st_1-2", false);
        })
        .Then(alive([](PartyKitchenWindow& window) { return window.PlayAnim("st_0", true); }))
        .Catch([](const std::exception_ptr&) {});
    return engine::Promise<void>::Resolved();
}

// Sends the table's ingredient views into the pot while they shrink to half size, each destroying
// itself at the end. The promise waits for the moves, so the next animation starts when the
// ingredients have arrived.
engine::Promise<void> PartyKitchenWindow::ReagentsFlyIn()
{
    std::vector<engine::Promise<void>> moves;
    const engine::Vector3 pot = itemPlace ? itemPlace->GetTransform().Position() : engine::Vector3{};
    for (const auto& reagent : reagents) {
        if (!reagent) {
            continue;
        }
        EmptyCount(*reagent);
        engine::GameObject& node = reagent->GetGameObject();
        if (common->spineTable) {
            // Taken out of the table's content, which UpdateTable empties, so laying a new table
            // does not cut the flight short.
            node.SetParent(common->spineTable.Get(), true);
        }
        moves.push_back(Utils::ToPromise(TweenUtils::MoveTo(node.GetTransform(), pot, REAGENT_ANIM_TIME, false)));
        // The view may be destroyed before its tween ends, for instance along with the window, so
        // the end works through a handle.
        engine::Handle<engine::GameObject> flying(&node);
        TweenUtils::ScaleTo(node.GetTransform(), {0.5f, 0.5f, 0.5f}, REAGENT_ANIM_TIME).OnComplete([flying] {
            if (flying) {
                engine::Object::Destroy(flying.Get());
            }
        });
    }
    // The views now belong to their flights. Dropping them together with their subscriptions keeps
    // later count changes from writing on a flying view, whose count was just emptied.
    reagents.clear();
    _tableSubscriptions.Clear();
    return engine::Promise<void>::All(moves);
}

// Puts the cooked dish at the pot and lets it grow while it moves to its target on the table. With
// the premium skin a star follows it. At the end the take button is enabled.
void PartyKitchenWindow::DishComesOut(const Dish& entry)
{
    if (common->tableElementPf && common->dishTarget) {
        engine::GameObject* table = common->spineTable ? common->spineTable.Get() : common->dishTarget.Get();
        engine::GameObject& copy = common->tableElementPf->Instantiate(table);
        copy.SetParent(common->dishTarget.Get(), true);
        cookedDish = copy.GetComponent<ItemCountView>();
        if (cookedDish) {
            cookedDish->SetItem(entry->Item());
            EmptyCount(*cookedDish);
        }
        engine::Transform& moved = copy.GetTransform();
        if (itemPlace) {
            moved.SetPosition(itemPlace->GetTransform().Position());
        }
        // Read before the scale is set to zero, since the growth is measured from it: a template
        // of scale 1 grows from 0 to 1.3.
        const engine::Vector3 scale = moved.LocalScale();
        moved.SetLocalScale({});
        TweenUtils::ScaleTo(moved, {scale.x * 1.3f, scale.y * 1.3f, scale.z * 1.3f}, DISH_ANIM_TIME);
        engine::Handle<PartyKitchenWindow> self(this);
        TweenUtils::MoveTo(moved, {}, DISH_ANIM_TIME, true).OnComplete([self] {
            // The member is emptied before the call, so the callback runs once and may itself set
            // a new one.
            if (self && self->cookAnimationEnd) {
                std::exchange(self->cookAnimationEnd, nullptr)();
            }
        });
    }
    if (IsPremium()) {
        StarToTable();
    }
    if (common->takeDishBtn) {
        common->takeDishBtn->SetButtonEnabled(true);
    }
}

// Brings a star out of the pot to a place beside the dish, set by starOffset, growing to its
// template's scale. The move is kept in starTween, because DropStarOut has to stop it if the dish
// is taken early.
void PartyKitchenWindow::StarToTable()
{
    if (!common->star || !common->dishTarget) {
        return;
    }
    engine::GameObject& star = common->star->Instantiate(common->dishTarget.Get());
    cookedStar = &star;
    engine::Transform& moved = star.GetTransform();
    if (itemPlace) {
        moved.SetPosition(itemPlace->GetTransform().Position());
    }
    const engine::Vector3 scale = moved.LocalScale();
    moved.SetLocalScale({});
    starTween = TweenUtils::MoveTo(moved, {starOffset.x, starOffset.y, 0}, DISH_ANIM_TIME, true);
    TweenUtils::ScaleTo(moved, scale, DISH_ANIM_TIME);
}

// --- Taking the dish and the flights

void PartyKitchenWindow::TakeDish()
{
    // With no cooked dish nothing happens, so OnElementClick and BeforeClose can call this without
    // asking first.
    if (!cookedDish) {
        return;
    }
    // A zero vector counts as no target set; the selected element's position is used instead.
    if (dishDropTarget == engine::Vector3{} && prevElement) {
        dishDropTarget = prevElement->GetTransform().Position();
    }
    DropFlight flight;
    // The dish being taken is the last one cooked, so its entry is at the back; entries before it
    // may belong to flights still in the air.
    const PartyKitchenBoardElement* newest = !elementsForDrop.empty() ? elementsForDrop.back().Get() : nullptr;
    DropController* drops = DropController::Instance();
    if (drops != nullptr && newest != nullptr && newest->icon) {
        flight.Flight = drops->DropFakeItems(*newest->icon, cookedDish->GetTransform().Position(), dishDropTarget, true);
    }
    if (flight.Flight.IsActive()) {
        engine::Handle<PartyKitchenWindow> self(this);
        // The flight's own callback is read before a new one is set and is called from it, so the
        // work it does on landing is not lost.
        const auto landing = flight.Flight.CompleteCallback();
        // The two flags are shared with the copy kept in dropSeqs. Landed tells OnDropFinish and
        // BeforeClose not to complete the flight a second time; Attached, once they clear it,
        // keeps this callback from finishing the next flight in the queue.
        flight.Flight.OnComplete([self, landing, attached = flight.Attached, landed = flight.Landed] {
            *landed = true;
            if (landing) {
                landing();
            }
            if (*attached && self) {
                self->OnDropFinish();
            }
        });
        dropSeqs.push_back(flight);
    } else {
        // A flight that cannot start lands at once, so the board still counts the dish.
        dropSeqs.push_back(flight);
        OnDropFinish();
    }
    // Destroyed at once and its handle cleared, so a second call before the next cooking ends at
    // the first check.
    engine::Object::Destroy(&cookedDish->GetGameObject());
    cookedDish = nullptr;
    ShowNode(common->cookBtn, true);
    ShowNode(common->takeDishBtn, false);
    if (currentItem != nullptr) {
        // Cooking used up the views and their subscriptions, so the table is laid again for the
        // next dish, which also sets up the cook button.
        UpdateTable(PricesOf(*currentItem));
        UpdateBubble(PricesOf(*currentItem));
    }
    DropStarOut();
    // IsPremium is false without a party, so Party is not null here.
    if (IsPremium() && Party->BattlePass != nullptr) {
        Party->BattlePass->AddProgress(1);
    }
}

// Finishes the oldest flight and takes one entry off each queue. If two dishes wait with counts 4
// and 5, the first landing writes 4 on its element and the second writes 5.
void PartyKitchenWindow::OnDropFinish()
{
    if (!dropSeqs.empty()) {
        // Taken out of the queue and detached before the kill, because completing the flight runs
        // its landing callback, which would otherwise call this method again.
        DropFlight oldest = dropSeqs.front();
        dropSeqs.erase(dropSeqs.begin());
        *oldest.Attached = false;
        // A flight still in the air is finished, so its picture does not stay behind.
        oldest.Flight.Kill(!*oldest.Landed);
    }
    if (!elementsForDrop.empty()) {
        // The element may be gone by now; its count is then not shown, but both entries are still
        // removed, so the queues stay in step.
        if (!countsForDrop.empty() && elementsForDrop.front()) {
            elementsForDrop.front()->SetCount(countsForDrop.front());
        }
        elementsForDrop.erase(elementsForDrop.begin());
    }
    if (!countsForDrop.empty()) {
        countsForDrop.erase(countsForDrop.begin());
    }
    if (dropAnimationEnd) {
        // Emptied before the call, so it runs for one landing and may set itself anew.
        std::exchange(dropAnimationEnd, nullptr)();
    }
}

// Flies the star from the table to the progress bar of the HUD and counts it on landing. Without
// the bar or the HUD's top layer the star is just destroyed.
void PartyKitchenWindow::DropStarOut()
{
    if (!cookedStar) {
        return;
    }
    // The star may still be on its way to the table; two moves on one object would pull against
    // each other.
    starTween.Kill();
    engine::GameObject* star = cookedStar.Get();
    cookedStar = nullptr;
    PartyProgressBar* bar = PartyProgressBar::OfHud();
    const ::HUD* hud = Game::HUD.Get();
    if (bar == nullptr || !bar->DropTarget || hud == nullptr || !hud->hudTopLayer) {
        engine::Object::Destroy(star);
        return;
    }
    engine::Handle<engine::GameObject> panel(PartyProgressBar::PanelOfHud());
    // The bar is lifted to the HUD's top layer for the flight and returned to its own panel one
    // second after the star lands.
    bar->GetGameObject().SetParent(hud->hudTopLayer.Get(), true);
    star->SetParent(&bar->DropTarget->GetGameObject(), true);
    engine::Handle<PartyProgressBar> counter(bar);
    engine::Handle<engine::GameObject> flying(star);
    // Held by its own pointer and not through the window, so the progress is still added when the
    // window closes during the flight.
    const std::shared_ptr<UserStoryOfferParty> party = Party;
    TweenUtils::MoveTo(star->GetTransform(), {}, 3 * DISH_ANIM_TIME, true).OnComplete([flying, counter, panel, party] {
        if (flying) {
            engine::Object::Destroy(flying.Get());
        }
        if (party != nullptr && party->Progress != nullptr) {
            party->Progress->Add(1);
        }
        if (counter) {
            counter->AddStars(1);
        }
        // Both the bar and its panel are checked after the wait, as either may have gone in that
        // second.
        Utils::Wait(1.0f).Then([counter, panel] {
            if (counter && panel) {
                counter->GetGameObject().SetParent(panel.Get(), true);
            }
        });
    });
}

// --- Premium, hints and closing

void PartyKitchenWindow::BuyPremium()
{
    // The purchase is made in another window, and its callback may come after this one is gone.
    engine::Handle<PartyKitchenWindow> self(this);
    PartyBuyPremiumPersonalWindow::Of(TaskType(), [self] {
        if (!self) {
            return;
        }
        // Forced, so the new look does not depend on what the party says of the skin at this
        // moment.
        self->UpdateSkin(true);
        PartyKitchenCommonObjects& parts = *self->common;
        if (parts.dressing && parts.PersDressingController != nullptr) {
            parts.dressing->SetActive(true);
            engine::Handle<engine::GameObject> dressing = parts.dressing;
            // The dressing animation plays once over the changed character and is hidden one frame
            // after it ends. If it fails, the Catch ends the chain before that step.
            parts.PersDressingController->Play("st_0", false)
                .Then([] { return Utils::NextFrame(); })
                .Then([dressing] { ShowNode(dressing.Get(), false); })
                .Catch([](const std::exception_ptr&) {});
        }
    });
}

// Gives an ingredient a hint with its name and where to get it, and with a go-to button while the
// player is short of it. The bubble is hidden for as long as the hint stands, and OnHintClose
// brings it back.
void PartyKitchenWindow::InitReagentHint(engine::GameObject& reagent, const ItemCount& itemCount)
{
    engine::Handle<PartyKitchenWindow> self(this);
    HintBuilder::SetupHintShower<HintDisplayClickWithDelayHide, TextHintBtnBubble>("TextHintBtnBubble", reagent,
        [self, itemCount](TextHintBtnBubble& hint) {
            if (!self) {
                return;
            }
            self->currentHint = &hint;
            ShowNode(self->Bubble(), false);
            const auto item = itemCount.GetItem();
            if (item == nullptr) {
                return;
            }
            hint.SetData({item->Name(), item->GetDescWhereCanGet()});
            if (engine::Button* button = hint.Button()) {
                engine::GameObject& node = button->GetGameObject();
                node.SetActive(!itemCount.EnoughInUser());
                if (auto* label = TrainLayout::Text(node, "text")) {
                    label->SetText(Utils::Localize("go_to"));
                }
                ShowNode(TrainLayout::Node(node, "icon"), false);
                const std::string type = item->Type;
                button->OnClick().Subscribe([type](const engine::Unit&) {
                    // Two item types lead to a screen, the forest and the submarine; for other
                    // types the click does nothing.
                    if (type == "party_forest") {
                        PartyForestWindow::Of();
                    } else if (type == "party_submarine") {
                        PartySubmarineWindow::Of();
                    }
                });
            }
            self->_hintClose = hint.OnClose.Subscribe([self](HintBase* closed) {
                if (self) {
                    self->OnHintClose(closed);
                }
            });
        })
        .SetPosition(DisplayPosition::TransformGlobal)
        .SetDisplayPivot(0.5f, -0.25f);
}

// Brings the bubble back after a hint, invisible for half a second and then fading in, so it is
// fully seen after one second.
void PartyKitchenWindow::OnHintClose(HintBase* /*hint*/)
{
    _hintClose.Dispose();
    engine::GameObject* bubble = Bubble();
    if (bubble == nullptr) {
        return;
    }
    bubble->SetActive(true);
    auto& rect = engine::RectTransform::Ensure(*bubble);
    Utils::SetAlpha(rect, 0);
    // A hint closed shortly after another would otherwise leave two fades working on the same
    // bubble.
    bubbleTween.Kill();
    // The first fade goes from 0 to 0 and serves as a delay of 0.5 seconds; the second does the
    // fading in.
    bubbleTween = engine::Sequence::Create()
                      .Append(Utils::DOFade(rect, 0, 0.5f))
                      .Append(Utils::DOFade(rect, 1, 0.5f))
                      .SetLink(bubble->LifeToken());
}

// Settles what is still under way before the window goes: the waiting dish, the flights, the hint,
// the guests on the party map and the store listener.
void PartyKitchenWindow::BeforeClose()
{
    // Comes before the loop, because it may start one more flight, which the loop then has to
    // finish too.
    TakeDish();
    // Each flight is detached before it is completed. Its callback would otherwise call
    // OnDropFinish, which erases from dropSeqs while this loop walks through it.
    for (DropFlight& flight : dropSeqs) {
        *flight.Attached = false;
        flight.Flight.Kill(!*flight.Landed);
    }
    dropSeqs.clear();
    _hintClose.Dispose();
    if (auto* party = dynamic_cast<MapParty*>(Game::Map())) {
        party->ShowGuestCanComplete(TaskType());
    }
    if (_listeningStore && EventController::Instance() != nullptr) {
        EventController::RemoveListener(
            EventController::EventDelegate<PartyEvents::PartySubmarineStoreItemsChanged>(this, nullptr));
    }
    _listeningStore = false;
}

// Does its own clean-up, so a window destroyed without closing leaves no subscription or listener
// that points to it. After BeforeClose the flag is false and the listener is not removed twice.
void PartyKitchenWindow::OnDestroy()
{
    _timerEnd.Dispose();
    _hintClose.Dispose();
    _cookClick.Dispose();
    _tableSubscriptions.Dispose();
    _subscriptions.Dispose();
    if (_listeningStore && EventController::Instance() != nullptr) {
        EventController::RemoveListener(
            EventController::EventDelegate<PartyEvents::PartySubmarineStoreItemsChanged>(this, nullptr));
    }
    RemoveHand();
    // CookTutor holds this key during its first wait, and the window may be destroyed before that
    // wait ends.
    Unlock(TutorKey());
    AbstractWindow::OnDestroy();
}

// --- Tutorials

PartyKitchenWindow::TutorReagent PartyKitchenWindow::GetTutorReagent() const
{
    // Gives the first ingredient the player has none of, with its place on the table. Holding 1 of
    // 3 does not count as none. The result is empty when no dish is selected or no such ingredient
    // is found.
    if (currentItem == nullptr) {
        return {};
    }
    for (std::size_t index = 0; index < _currentTable.size() && index < reagents.size(); ++index) {
        if (_currentTable[index].UserCount() == 0 && reagents[index]) {
            return {&reagents[index]->GetTransform(), _currentTable[index]};
        }
    }
    return {};
}

LineTutorWindow* PartyKitchenWindow::ShowDialog(const std::string& text, bool needBack, bool tapToContinue) const
{
    return LineTutorWindow::Of("head_party_host", text, needBack, tapToContinue, nullptr, LineTutorWindow::TutorAlign::TopRight);
}

// Resolves when the dialog ends, or at once when it could not be opened, so a tutorial waiting on
// it does not stall.
engine::Promise<void> PartyKitchenWindow::ShowDialogPromise(const std::string& text, bool tapToContinue) const
{
    engine::Promise<void> ended;
    LineTutorWindow* dialog = LineTutorWindow::Of("head_party_host", text, true, tapToContinue,
        [ended] { Utils::ResolveOnce(ended); }, LineTutorWindow::TutorAlign::TopRight);
    if (dialog == nullptr) {
        Utils::ResolveOnce(ended);
    } else if (engine::GameObject* tanner = TrainLayout::Node(dialog->GetGameObject(), "BlockTanner")) {
        tanner->SetActive(false);
    }
    return ended;
}

void PartyKitchenWindow::SetTutorHand(engine::Transform* target, float turn) { _hand.PointAt(target, turn); }

void PartyKitchenWindow::RemoveHand() { _hand.Remove(); }

engine::Promise<void> PartyKitchenWindow::ShowTutor() { return CookTutor(Utils::Localize("party_kitchen_tutor_1")); }

// Leads the player through cooking and taking one dish. Each stage is set up in the callback of
// the one before: the wait, the cook tap, the dish's arrival, and then the landing, which allows
// closing again, closes the window and resolves the promise.
engine::Promise<void> PartyKitchenWindow::CookTutor(const std::string& firstLine)
{
    engine::Promise<void> done;
    ShowNode(common->locker.Get(), true);
    common->SetLockerDark(false);
    CanClose.SetValue(false);
    const std::string key = TutorKey();
    // Bars input under the tutorial's key for the first second, until the dialog and the hand are
    // ready.
    Lock(key);
    engine::Handle<PartyKitchenWindow> self(this);
    Utils::Wait(1.0f).Then([self, key, done, firstLine]() mutable {
        // Released before the window is checked, so the lock does not stay behind when the window
        // has gone during the wait.
        Unlock(key);
        if (!self || !self->common) {
            done.Reject(std::make_exception_ptr(std::runtime_error("window gone")));
            return;
        }
        PartyKitchenWindow& window = *self;
        PartyKitchenCommonObjects& parts = *window.common;
        window._dialog = window.ShowDialog(firstLine, false, false);
        parts.SetLockerDark(true);
        ButtonTextIcon* cook = parts.cookBtn.Get();
        if (cook == nullptr || !parts.locker) {
            return;
        }
        // The button's own parent is remembered, because the button is moved onto the locker for
        // the tutorial and goes back after the tap.
        engine::Handle<engine::GameObject> cookParent(ParentObject(cook));
        cook->GetGameObject().SetParent(parts.locker.Get(), true);
        // The holder is shared with the handler, so the handler can end its own subscription at
        // the first tap and the stage does not run twice.
        auto clicked = std::make_shared<engine::Disposable>();
        *clicked = cook->onClick().Subscribe([self, clicked, cookParent, done](const engine::Unit&) mutable {
            clicked->Dispose();
            if (!self) {
                return;
            }
            PartyKitchenWindow& tutored = *self;
            if (tutored._dialog) {
                tutored._dialog->Close();
            }
            tutored.OnCookEnd([self, done]() mutable {
                if (!self) {
                    return;
                }
                PartyKitchenWindow& cooked = *self;
                cooked.common->SetLockerDark(true);
                cooked._dialog = cooked.ShowDialog(Utils::Localize("party_kitchen_tutor_2"), false, false);
                // The cook button is hidden while the dish waits: the take button stands in its place.
                ButtonTextIcon* take = cooked.common->takeDishBtn.Get();
                cooked.SetTutorHand(take != nullptr ? &take->GetTransform() : nullptr, COOK_HAND_FROM_THE_RIGHT);
                // Set before the take button is raised for tapping, since TakeDish calls
                // OnDropFinish within the same tap when no flight can start.
                cooked.OnDropEnd([self, done]() mutable {
                    if (!self) {
                        return;
                    }
                    if (self->_dialog) {
                        self->_dialog->Close();
                    }
                    self->RemoveHand();
                    // Closing has been barred since the tutorial began, so it is allowed again
                    // before Close is called.
                    self->CanClose.SetValue(true);
                    self->Close();
                    Utils::ResolveOnce(done);
                });
                if (take != nullptr && cooked.common->locker) {
                    // Raised onto the locker as the cook button was, but not moved back, since the
                    // window closes when the dish lands.
                    take->GetGameObject().SetParent(cooked.common->locker.Get(), true);
                    auto taken = std::make_shared<engine::Disposable>();
                    *taken = take->onClick().Subscribe([self, taken](const engine::Unit&) {
                        taken->Dispose();
                        if (!self) {
                            return;
                        }
                        if (self->common->cookBtn) {
                            // Taking the dish brings the cook button back; disabled, it cannot
                            // start another dish before the window closes.
                            self->common->cookBtn->SetButtonEnabled(false);
                        }
                        if (self->_dialog) {
                            self->_dialog->Close();
                        }
                        self->common->SetLockerDark(false);
                        self->RemoveHand();
                    });
                }
            });
            tutored.RemoveHand();
            // Back under its own parent, so the button no longer stands on the locker while the
            // dish cooks.
            if (tutored.common->cookBtn && cookParent) {
                tutored.common->cookBtn->GetGameObject().SetParent(cookParent.Get(), true);
            }
            tutored.common->SetLockerDark(false);
        });
        window.SetTutorHand(&cook->GetTransform(), COOK_HAND_FROM_THE_RIGHT);
    });
    return done;
}
