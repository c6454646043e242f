/*
 * Draws one pack of the scroll window and passes its buy click back to the window. On attaches the
 * panel to a page and binds the template's nodes by name, Init stores the window and position, and
 * Refresh draws texts, colours, items and button from them. The window's timer then calls OnTimer
 * for the countdown. Nodes missing from the template leave empty handles, which the drawing steps
 * check. Pictures load in the background and are matched against the last path asked for, while an
 * advert pack also listens for changes in advert status.
 */
#include "UI/Screens/Offers/OfferScrollPackWindowPanel.h"

#include "Events/EventController.h"
#include "Game.h"
#include "GameLogger.h"
#include "Static/Bank/UserBank.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/BuyButton.h"
#include "UI/General/ItemCountView.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Offers/BankPositions/OfferItemHints.h"
#include "UI/Screens/Offers/ItemWheel.h"
#include "UI/Screens/Offers/Items3Group.h"
#include "UI/Screens/Offers/OfferPurchaseSteps.h"
#include "UI/Screens/Offers/OfferScrollPackWindow.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/Utils/MathUtils.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Offers/UserOfferBuyTimePositions.h"
#include "User/Offers/UserOfferScrollBase.h"
#include "Utils/AnimationController/SpineAnimationController.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/BoneFollower.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SkeletonGraphic.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <exception>
#include <optional>
#include <utility>

namespace {

constexpr float SCROLL_HINT_OFFSET_X = 0.7f;
constexpr float SCROLL_HINT_OFFSET_Y = 0.5f;

engine::Sprite FrameSprite(engine::Color fill) { return engine::SpriteStandIn{fill, ""}.ToSprite(); }

// The frames of the packs' colours; an unknown colour draws the first.
void FillColourTables(OfferScrollPackWindowPanel& panel)
{
    const engine::Color green{0.36f, 0.66f, 0.28f, 1};
    const engine::Color blue{0.27f, 0.5f, 0.8f, 1};
    const engine::Color violet{0.55f, 0.36f, 0.74f, 1};
    const engine::Color gold{0.88f, 0.68f, 0.22f, 1};
    // Violet is absent here but present in the half table below, so UpdateTopBar draws a violet
    // pack with two half bars.
    panel._topBarDictionary.Entries = {{"green", FrameSprite(green)}, {"blue", FrameSprite(blue)}};
    panel._topBarHalfDictionary.Entries = {
        {"green", FrameSprite(green)}, {"blue", FrameSprite(blue)}, {"violet", FrameSprite(violet)}};
    panel._columnDictionary.Entries = {
        {"green", FrameSprite(green)}, {"blue", FrameSprite(blue)}, {"violet", FrameSprite(violet)}};
    // A green pack takes a gold bottom bar, unlike its top bar and columns.
    panel._bottomBarDictionary.Entries = {
        {"green", FrameSprite(gold)}, {"blue", FrameSprite(blue)}, {"violet", FrameSprite(violet)}};
    panel._backgroundColorDictionary.Entries = {{"green", engine::Color{0.93f, 0.97f, 0.86f, 1}},
        {"blue", engine::Color{0.86f, 0.92f, 0.98f, 1}}, {"violet", engine::Color{0.93f, 0.88f, 0.97f, 1}}};
}

void SetSprite(const engine::Handle<engine::Image>& image, const engine::Sprite* sprite)
{
    // A null sprite means that no picture was found; the image then keeps what it shows.
    if (engine::Image* target = image.Get(); target != nullptr && sprite != nullptr) {
        target->SetSprite(*sprite);
    }
}

void SetShown(const engine::Handle<engine::Image>& image, bool shown)
{
    if (engine::Image* target = image.Get()) {
        target->GetGameObject().SetActive(shown);
    }
}

void StartAnywhere(SpineAnimationController* animation)
{
    if (animation != nullptr) {
        // Starting at a random point keeps neighbouring wheels from turning in step.
        animation->UpdateTimeFromPercent(MathUtils::RandomBetween(0, 1));
    }
}

} // namespace

// Gives back the panel already on the node, or adds and binds a new one. Binding must happen once
// per node, since it adds a BuyButton and appends to the wheel lists; a second pass would double
// both.
OfferScrollPackWindowPanel& OfferScrollPackWindowPanel::On(engine::GameObject& node)
{
    if (auto* existing = node.GetComponent<OfferScrollPackWindowPanel>()) {
        return *existing;
    }
    auto& panel = node.AddComponent<OfferScrollPackWindowPanel>();
    panel.Bind(node);
    return panel;
}

void OfferScrollPackWindowPanel::Bind(engine::GameObject& node)
{
    _title = TrainLayout::Text(node, "_title");
    _time = TrainLayout::Text(node, "_time");
    _buyCountText = TrainLayout::Text(node, "_buyCountText");
    if (engine::GameObject* button = TrainLayout::Node(node, "_buyButton")) {
        auto& buy = button->AddComponent<BuyButton>();
        buy.text = WindowLayout::TextAt(*button, "text");
        buy.itemIcon = WindowLayout::ImageAt(*button, "icon");
        _buyButton = &buy;
    }
    _background = TrainLayout::Image(node, "_background");
    _backgroundPlane = TrainLayout::Image(node, "_backgroundPlane");
    _persContainer = TrainLayout::Node(node, "_persContainer");
    _persImage = TrainLayout::Image(node, "_persImage");
    // Pairs a member with the name of its node, so a new wheel needs an entry here as well as a
    // place in SetupItems.
    for (auto [field, name] : {std::pair{&_itemWheel1, "_itemWheel1"}, std::pair{&_itemWheelBigRight, "_itemWheelBigRight"},
             std::pair{&_itemWheel2, "_itemWheel2"}, std::pair{&_itemWheel3, "_itemWheel3"}}) {
        if (engine::GameObject* wheel = TrainLayout::Node(node, name)) {
            *field = &ItemWheel::On(*wheel);
        }
    }
    if (engine::GameObject* group = TrainLayout::Node(node, "_itemGroups")) {
        _itemGroups = &Items3Group::On(*group);
    }
    for (engine::SkeletonGraphic* graphic : node.GetComponentsInChildren<engine::SkeletonGraphic>(true)) {
        _wheelGraphics.emplace_back(graphic);
        auto* follower = graphic->GetGameObject().GetComponentInChildren<engine::BoneFollower>(true);
        // Stored even when null, so that the same index in both lists means the same wheel.
        // UpdateItemsBackground depends on this.
        _wheelFolowers.emplace_back(follower);
    }
    _topBar = TrainLayout::Image(node, "_topBar");
    _topBarLeft = TrainLayout::Image(node, "_topBarLeft");
    _topBarRight = TrainLayout::Image(node, "_topBarRight");
    _leftColumn = TrainLayout::Image(node, "_leftColumn");
    _rightColumn = TrainLayout::Image(node, "_rightColumn");
    _bottomBarLeft = TrainLayout::Image(node, "_bottomBarLeft");
    _bottomBarRight = TrainLayout::Image(node, "_bottomBarRight");
    _saleTitle = TrainLayout::Text(node, "_saleTitle");
    _saleDesc = TrainLayout::Text(node, "_saleDesc");
    _saleContainer = TrainLayout::Node(node, "_saleContainer");
    if (engine::GameObject* anim = TrainLayout::Node(node, "_saleAnim")) {
        _saleAnim = anim->GetComponent<SpineAnimationController>();
    }
    FillColourTables(*this);
}

// The advert listener calls a method of this object, so it must not stay registered after the
// panel is destroyed.
void OfferScrollPackWindowPanel::OnDestroy() { RemoveAdsListener(); }

// Only stores the two; nothing is drawn until Refresh.
void OfferScrollPackWindowPanel::Init(OfferScrollPackWindow* window, std::shared_ptr<OfferBuyTimePositionData> position)
{
    _window = window;
    _positionData = std::move(position);
}

void OfferScrollPackWindowPanel::Refresh()
{
    // The steps below use the position without checking it again, so this check covers them all.
    if (_positionData == nullptr) {
        return;
    }
    SetText();
    UpdateVisual();
    SetupItems();
    SetupBuyButton();
}

void OfferScrollPackWindowPanel::OnTimer()
{
    // The time belongs to the offer, not to the pack, so all panels of one window show the same
    // countdown.
    if (const UserOfferScrollBase* offer = _window != nullptr ? _window->OfferScrollPack.get() : nullptr) {
        WindowLayout::SetText(_time, offer->TimeLeftString());
    }
}

void OfferScrollPackWindowPanel::SetText()
{
    const OfferBuyTimePositionData& position = *_positionData;
    if (const UserOfferScrollBase* offer = _window != nullptr ? _window->OfferScrollPack.get() : nullptr) {
        WindowLayout::SetText(_title, offer->GetTitle(position));
    }
    if (_buyCountText) {
        // The count appears only for packs that can be bought more than once. A BuyLimit of 2 with
        // a MaxLimit of 3 shows "2/3", while a MaxLimit of 1 empties the text, which also clears
        // an earlier count.
        const bool counted = position.BuyLimit && position.MaxLimit && *position.MaxLimit > 1;
        WindowLayout::SetText(_buyCountText, counted ? Utils::Localize("left_count",
            {std::to_string(*position.BuyLimit) + "/" + std::to_string(*position.MaxLimit)}) : std::string());
    }
    // Switched both ways, so a refresh with a position that has no bonus hides the label left from
    // before.
    WindowLayout::SetActive(_saleContainer.Get(), position.HasBonus());
    if (!position.HasBonus()) {
        return;
    }
    WindowLayout::SetText(_saleTitle, position.Bonus);
    WindowLayout::SetText(_saleDesc, Utils::Localize(position.BonusTranslationKey));
    if (SpineAnimationController* anim = _saleAnim.Get()) {
        anim->Play("st_1", true).Done([] {}, [](const std::exception_ptr&) {});
    }
}

void OfferScrollPackWindowPanel::UpdateVisual()
{
    UpdateBackColor();
    UpdateTopBar();
    UpdateColumn();
    UpdateBottomBar();
    UpdateItemsBackground();
    UpdateBackground();
    UpdatePers();
}

void OfferScrollPackWindowPanel::UpdateBackColor()
{
    const engine::Color* colour = _backgroundColorDictionary.Find(_positionData->Color);
    // A colour with no entry leaves the plane as it is.
    if (engine::Image* plane = _backgroundPlane.Get(); plane != nullptr && colour != nullptr) {
        plane->SetColor(*colour);
    }
}

void OfferScrollPackWindowPanel::UpdateTopBar()
{
    // Either the whole bar or the two halves are shown, not both. Green and blue have a whole bar;
    // violet does not, so its left and right halves are shown with the same sprite.
    const bool whole = _topBarDictionary.Has(_positionData->Color);
    SetShown(_topBar, whole);
    SetShown(_topBarLeft, !whole);
    SetShown(_topBarRight, !whole);
    if (whole) {
        SetSprite(_topBar, _topBarDictionary.Find(_positionData->Color));
        return;
    }
    const engine::Sprite* half = _topBarHalfDictionary.Find(_positionData->Color);
    SetSprite(_topBarLeft, half);
    SetSprite(_topBarRight, half);
}

void OfferScrollPackWindowPanel::UpdateColumn()
{
    const engine::Sprite* column = _columnDictionary.Find(_positionData->Color);
    SetSprite(_leftColumn, column);
    SetSprite(_rightColumn, column);
}

void OfferScrollPackWindowPanel::UpdateBottomBar()
{
    const engine::Sprite* bar = _bottomBarDictionary.Find(_positionData->Color);
    SetSprite(_bottomBarLeft, bar);
    SetSprite(_bottomBarRight, bar);
}

void OfferScrollPackWindowPanel::UpdateItemsBackground()
{
    const auto* found = _itemsBackgroundDictionary.Find(_positionData->Color);
    // Becomes null when the colour has no entry, and is then still handed to the wheels.
    const std::shared_ptr<const engine::SkeletonData> design = found != nullptr ? *found : nullptr;
    for (std::size_t index = 0; index < _wheelGraphics.size(); ++index) {
        engine::SkeletonGraphic* graphic = _wheelGraphics[index].Get();
        if (graphic == nullptr) {
            continue;
        }
        graphic->SetSkeletonData(design);
        // Advances by zero time, so the new skeleton is posed without moving its animation. This
        // comes before the follower is tied to a bone of that skeleton.
        graphic->Advance(0);
        if (engine::BoneFollower* follower = index < _wheelFolowers.size() ? _wheelFolowers[index].Get() : nullptr) {
            follower->SetBone(graphic, "bone");
        }
    }
}

void OfferScrollPackWindowPanel::UpdateBackground()
{
    if (_positionData->Background != _lastBackgroundPath) {
        // The path is stored before the load starts, because LoadLatest compares the arriving
        // picture with this member. An unchanged path skips the load, so repeated refreshes do not
        // fetch the same picture again.
        _lastBackgroundPath = _positionData->Background;
        LoadLatest(_background, _lastBackgroundPath, engine::Handle<OfferScrollPackWindowPanel>(this),
            &OfferScrollPackWindowPanel::_lastBackgroundPath);
    }
}

void OfferScrollPackWindowPanel::UpdatePers()
{
    if (!_positionData->HasPers()) {
        WindowLayout::SetActive(_persContainer.Get(), false);
        // Clearing the path does two things: a picture still loading no longer matches and is
        // dropped, and the same character is loaded again if a later position asks for it.
        _lastPersPath.clear();
        return;
    }
    WindowLayout::SetActive(_persContainer.Get(), true);
    if (_positionData->Pers != _lastPersPath) {
        _lastPersPath = _positionData->Pers;
        LoadLatest(_persImage, _lastPersPath, engine::Handle<OfferScrollPackWindowPanel>(this),
            &OfferScrollPackWindowPanel::_lastPersPath);
    }
}

// A picture that arrives after a newer one was asked for is dropped.
void OfferScrollPackWindowPanel::LoadLatest(const engine::Handle<engine::Image>& image, const std::string& path,
    const engine::Handle<OfferScrollPackWindowPanel>& panel, std::string OfferScrollPackWindowPanel::*latest)
{
    // An empty path starts no load and leaves the image's current picture in place.
    if (!image || path.empty()) {
        return;
    }
    // The path is captured by copy on purpose. The argument refers to the very member that latest
    // points to, so a captured reference would always equal it. With the copy, if A is asked for
    // and then B, the check for A compares "A" with "B" and fails. It also fails once the panel is
    // gone.
    IconPlacer::LoadFromAssets(image.Get(), path, true, true, [panel, path, latest] {
        const OfferScrollPackWindowPanel* owner = panel.Get();
        return owner != nullptr && owner->*latest == path;
    }).Done([](const auto&) {}, [](const std::exception_ptr&) {});
}

std::vector<ItemCount> OfferScrollPackWindowPanel::ItemsToShow() const
{
    std::vector<ItemCount> items = _positionData->GetAllItems();
    // An empty pack is logged but still returned; SetupItems then leaves all wheels hidden.
    if (items.empty()) {
        GameLogger::error("No items in OfferScrollPackWindowPanel for position " + std::to_string(_positionData->Id));
    }
    return items;
}

// Chooses the layout by the number of items. The first item goes on wheel 1; a second alone goes
// on the big right wheel; a second and third go on wheels 2 and 3; from four items on, the rest go
// to the group.
void OfferScrollPackWindowPanel::SetupItems()
{
    const std::vector<ItemCount> items = ItemsToShow();
    const std::size_t count = items.size();
    // Everything is hidden first, so a refresh with fewer items leaves no wheel from the earlier
    // layout.
    for (ItemWheel* wheel : {_itemWheel1.Get(), _itemWheelBigRight.Get(), _itemWheel2.Get(), _itemWheel3.Get()}) {
        ShowWheel(wheel, false);
    }
    ShowGroup(false);
    if (count == 0) {
        return;
    }
    ShowOnWheel(_itemWheel1.Get(), items[0]);
    if (count == 2) {
        ShowOnWheel(_itemWheelBigRight.Get(), items[1]);
    } else if (count == 3) {
        ShowOnWheel(_itemWheel2.Get(), items[1]);
        ShowOnWheel(_itemWheel3.Get(), items[2]);
    } else if (count >= 4) {
        ShowOnGroup(items);
    }
}

void OfferScrollPackWindowPanel::ShowWheel(ItemWheel* wheel, bool shown)
{
    if (wheel != nullptr) {
        wheel->GetGameObject().SetActive(shown);
    }
}

void OfferScrollPackWindowPanel::ShowOnWheel(ItemWheel* wheel, const ItemCount& item)
{
    if (wheel == nullptr) {
        return;
    }
    ShowWheel(wheel, true);
    wheel->SetItemCount(item);
    StartAnywhere(wheel->WheelAnimation.Get());
    ItemCountView* view = wheel->Item.Get();
    // The hint hangs on the icon, so a wheel without one still shows its item but has no hint.
    if (view != nullptr && view->icon) {
        SetHint(view->icon->GetGameObject(), item.GetItem());
    }
}

void OfferScrollPackWindowPanel::ShowGroup(bool shown)
{
    if (Items3Group* group = _itemGroups.Get()) {
        group->GetGameObject().SetActive(shown);
    }
}

// Items two to four of the pack.
void OfferScrollPackWindowPanel::ShowOnGroup(const std::vector<ItemCount>& items)
{
    Items3Group* group = _itemGroups.Get();
    if (group == nullptr) {
        return;
    }
    ShowGroup(true);
    // Slots are shifted by one because item 0 is already on wheel 1. With four items, slots 0, 1
    // and 2 take items 1, 2 and 3; a fifth item gets no slot. The loop also stops early if the
    // group has fewer slots.
    for (std::size_t slot = 0; slot < group->Items.size() && slot + 1 < items.size() && slot < 3; ++slot) {
        ItemCountView* view = group->Items[slot].Get();
        if (view == nullptr) {
            continue;
        }
        view->SetItemCount(items[slot + 1]).Done([](const auto&) {}, [](const std::exception_ptr&) {});
        if (view->icon) {
            SetHint(view->icon->GetGameObject(), items[slot + 1].GetItem());
        }
    }
    StartAnywhere(group->WheelAnimation.Get());
}

void OfferScrollPackWindowPanel::SetHint(engine::GameObject& itemImage, std::shared_ptr<Item> item)
{
    OfferItemHints::HeaderText(itemImage, std::move(item), SCROLL_HINT_OFFSET_X, SCROLL_HINT_OFFSET_Y,
        HINT_APPEAR_DELAY_CONST);
}

// Sets the button up for the first case that fits: sold out, store item, advert, item price, or
// free. The order matters, since a sold-out pack must not offer a purchase whatever its price.
// BuyPos tests the store and advert in the same order, so the button's look agrees with the path a
// click takes.
void OfferScrollPackWindowPanel::SetupBuyButton()
{
    // Done before anything else, so repeated refreshes do not stack listeners and a pack that is
    // no longer paid by advert stops listening.
    RemoveAdsListener();
    BuyButton* button = _buyButton.Get();
    if (button == nullptr) {
        return;
    }
    // Undoes the lock that the sold-out case may have set on an earlier refresh.
    button->SetLock(false);
    const OfferBuyTimePositionData& position = *_positionData;
    // Click handlers from an earlier refresh would otherwise run beside the new one and start the
    // purchase twice.
    button->RemoveAllClickListeners();
    if (UserOfferBuyTimePositions::IsSoldOut(position)) {
        button->PrepareAsFreeButton();
        button->ResetDoubleClick();
        engine::Handle<BuyButton> held(button);
        // A click here explains that the pack is already bought instead of reaching OnBuyClick.
        button->onClick().Subscribe([held](engine::Unit) {
            if (BuyButton* target = held.Get()) {
                Utils::ShowFloatingText(target->GetTransform(), Utils::Localize("already_bought"));
            }
        });
        WindowLayout::SetText(button->text, Utils::Localize("sold_label"));
        button->SetLock(true, true);
        return;
    }
    if (position.HasRealPos()) {
        button->PrepareAsIconTextButton();
        const auto bankItem = UserOfferBuyTimePositions::BankItemOf(position);
        // The click is passed along as a callback, so this case subscribes nothing itself.
        UserBank::MakeBuyButton(button, button->Text(), button->ItemIcon(), bankItem.get(), [this] { OnBuyClick(); });
        return;
    }
    // Removes the second-tap step that a price in items sets up, so adverts and free packs react
    // to a single tap.
    button->ResetDoubleClick();
    if (position.HasAd()) {
        button->PrepareAsAdvertButton();
        button->onClick().Subscribe([this](engine::Unit) { OnBuyClick(); });
        SetBackgroundAlpha(0);
        EventController::AddListener(EventController::EventDelegate<GameEvents::UserAdsWatchStatusUpdate>(
            this, &OfferScrollPackWindowPanel::OnAdsUpdate));
        // The event reports later changes only, so the current advert state is applied here once.
        OnAdUpdate();
    } else if (position.Price) {
        button->PrepareAsIconTextButton();
        // Without an item or an icon only the picture is skipped; the amount is still written.
        if (const auto priceItem = position.Price->GetItem(); priceItem != nullptr && button->ItemIcon() != nullptr) {
            IconPlacer::LoadItemImage(button->ItemIcon(), *priceItem).Done([](auto&&) {}, [](const std::exception_ptr&) {});
        }
        WindowLayout::SetText(button->text, std::to_string(position.Price->Count));
        button->RemoveAllClickListeners();
        // Spending items takes a second tap, so one stray touch does not buy the pack.
        button->SetOnDoubleClick([this] { OnBuyClick(); }, Utils::Localize("second_tap_to_continue"));
    } else {
        button->PrepareAsFreeButton();
        button->onClick().Subscribe([this](engine::Unit) { OnBuyClick(); });
        SetBackgroundAlpha(0);
    }
}

void OfferScrollPackWindowPanel::OnBuyClick()
{
    if (_window != nullptr) {
        // The button's transform tells the window where the item drop or floating text starts. It
        // is null if the button is missing, which the window allows for.
        _window->BuyPos(*this, _buyButton ? &_buyButton->GetTransform() : nullptr);
    }
}

void OfferScrollPackWindowPanel::SetBackgroundAlpha(float alpha)
{
    if (engine::Image* image = _background.Get()) {
        engine::Color colour = image->GetColor();
        // Only the alpha changes; the image keeps its red, green and blue.
        colour.a = alpha;
        image->SetColor(colour);
    }
}

void OfferScrollPackWindowPanel::OnAdsUpdate(const GameEvents::UserAdsWatchStatusUpdate&) { OnAdUpdate(); }

void OfferScrollPackWindowPanel::OnAdUpdate()
{
    // Both the event and SetupBuyButton come through here, so the position is checked again before
    // its advert point is read.
    if (_positionData == nullptr || !_positionData->AdPoint) {
        return;
    }
    OfferPurchaseSteps::UpdateAdvertButton(_buyButton.Get(), *_positionData->AdPoint, _wasAdvert);
}

void OfferScrollPackWindowPanel::RemoveAdsListener()
{
    // The controller may already be gone when the panel is destroyed. The delegate is built anew
    // from the same object and method as in SetupBuyButton, and the two must stay alike for the
    // removal to find it. This also runs when no listener was added, as on the first refresh.
    if (EventController::Instance() != nullptr) {
        EventController::RemoveListener(EventController::EventDelegate<GameEvents::UserAdsWatchStatusUpdate>(
            this, &OfferScrollPackWindowPanel::OnAdsUpdate));
    }
}
