/*
 * Drives the panel of an animal pen, where animals are fed, collected, boosted and bought by click
 * or by drag. Init binds the pen, wires the controls and picks the purchase offer; from then on a
 * timer and the actions call RefreshControls, which works out the button states from the pen's
 * slots. During a drag the hover controller reports animals that fit the tool, and OnAnimalAdded
 * passes them to Feed, Collect or Boost. A click passes null instead, which leaves the choice of
 * slot to the pen. Close hands touch input back to the pen, and OnDestroy drops the timer and the
 * subscriptions.
 */
#include "UI/Animals/AnimalsPanel.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/MapObjects/MapCoteAnimal.h"
#include "Map/MapObjects/MapObjectCote.h"
#include "Map/MapObjects/MapObjectWorkersHouse.h"
#include "Static/Bank/UserBankItem.h"
#include "Static/Contracts/Contract.h"
#include "Static/Entities/EntityProduction.h"
#include "Static/Entities/EntitySpeedupHouse.h"
#include "Static/Items/Item.h"
#include "Static/Settings.h"
#include "Tutors/TutorController.h"
#include "UI/Animals/AnimalOfferPanel.h"
#include "UI/DropController.h"
#include "UI/Floating/IsoObjectHoverController.h"
#include "UI/Floating/MapProcessPanel.h"
#include "UI/Floating/MapProgressPanelExtensions.h"
#include "UI/Floating/VariablePanelLoader.h"
#include "UI/General/DragItem.h"
#include "UI/General/DragItemButton.h"
#include "UI/General/ItemCountView.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/ItemsIconFactory.h"
#include "UI/Utils/Util.h"
#include "User/Academy/UserAcademy.h"
#include "User/GameChecks.h"
#include "User/Map/UserMap.h"
#include "User/Map/Production/UserMapObjectCote.h"
#include "User/Map/Production/UserMapObjectSlot.h"
#include "User/Map/SpeedUpHouse/UserMapObjectSpeedUpHouse.h"
#include "User/Offers/UserOfferBuyAnimalFood.h"
#include "User/Offers/UserOfferBuyAnimals.h"
#include "User/Offers/UserOffers.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <exception>
#include <initializer_list>
#include <string>

namespace {

constexpr float ANIMAL_MODEL_SCALE = 2.5f;
constexpr engine::Vector3 NEED_UNLOCK_OFFSET{0.0f, 0.33f, 0.0f};
constexpr int MAIN_AREA = 0;

// False outside the main tutorial, so a condition written as !MainTutorAt({...}) changes nothing
// in ordinary play and withholds the green just on the listed steps.
bool MainTutorAt(std::initializer_list<int> steps)
{
    const TutorController* tutor = Game::Tutor();
    return tutor != nullptr && tutor->IsMainTutor()
        && std::find(steps.begin(), steps.end(), tutor->CurrentStep()) != steps.end();
}

bool MainTutorRuns()
{
    const TutorController* tutor = Game::Tutor();
    return tutor != nullptr && tutor->IsMainTutor();
}

bool HideDiamondSetting()
{
    const Settings* settings = Game::Settings();
    return settings != nullptr && settings->HIDE_DIAMOND_SPEED_UP;
}

// Without Game::Checks the answer is no: the buttons that ask lose their green, and an academy pen
// whose next slot needs an item counts as not holding it.
bool Enough(const std::vector<ItemCount>& items, bool needOpenBank)
{
    return Game::Checks != nullptr && Game::Checks->EnoughItems(items, 1, MAIN_AREA, needOpenBank, false);
}

engine::Image* ImageOf(DragItemButton* button)
{
    return button != nullptr ? button->GetGameObject().GetComponent<engine::Image>() : nullptr;
}

DragItem* DragOf(const engine::Handle<DragItemButton>& button)
{
    return button.Get() != nullptr ? button->drag.Get() : nullptr;
}

bool IsDragging(const engine::Handle<DragItemButton>& button)
{
    DragItem* drag = DragOf(button);
    return drag != nullptr && drag->IsDragging().Value();
}

// The drag item and the picture that follows the finger.
void EnableDrag(const engine::Handle<DragItemButton>& button, bool enabled)
{
    if (DragItem* drag = DragOf(button)) {
        drag->SetEnabled(enabled);
        if (engine::RectTransform* picture = drag->draggingItem.Get()) {
            picture->GetGameObject().SetActive(enabled);
        }
    }
}

void Green(const engine::Handle<engine::Image>& image, bool green) { UiPanelBase::SetGreenColor(image.Get(), green); }

void SetActive(const engine::Handle<engine::GameObject>& object, bool active)
{
    if (engine::GameObject* node = object.Get()) {
        node->SetActive(active);
    }
}

void PlayAnimalSound(const MapObjectCote& cote)
{
    if (SoundManager* sound = Game::Sound.Get(); sound != nullptr && cote.UserMapObject != nullptr && cote.UserMapObject->Entity != nullptr) {
        sound->PlayAnimalRandom(cote.UserMapObject->Entity->ModelId);
    }
}

// At most one mark is lit. A free position wins, and NeedAd is asked only when the offer is
// available and has nothing free. A null offer turns both marks off, which is how the two callers
// clear them.
void ShowOfferMarks(const std::shared_ptr<UserOfferBuyAnimalFood>& offer, const engine::Handle<engine::GameObject>& freeMark,
    const engine::Handle<engine::GameObject>& adMark)
{
    const bool offered = offer != nullptr && offer->IsAvailable();
    const bool free = offered && offer->HasFree();
    int adPoint = -1;
    SetActive(freeMark, free);
    SetActive(adMark, offered && !free && offer->NeedAd(adPoint));
}

// The picture that follows the finger shows the item the tool hands out.
void ShowDraggedItem(const engine::Handle<DragItemButton>& button, const Item* item)
{
    DragItem* drag = DragOf(button);
    engine::RectTransform* dragged = drag != nullptr ? drag->draggingItem.Get() : nullptr;
    engine::Image* picture = dragged != nullptr ? dragged->GetGameObject().GetComponent<engine::Image>() : nullptr;
    if (picture != nullptr && item != nullptr) {
        IconPlacer::LoadItemImage(picture, *item).Done();
    }
}

// A missing item or missing user data counts as 0, which FoodMarkCheck treats the same as having
// run out.
int HeldCount(const std::optional<ItemCount>& item)
{
    return item && Game::User != nullptr && Game::User->Items != nullptr ? Game::User->Items->GetCount(item->ItemId, false, 1) : 0;
}

} // namespace

AnimalsPanel::AnimalsPanel() = default;

AnimalsPanel::~AnimalsPanel() = default;

// Null covers both a missing pen and a pen without a model. A non-null result therefore also
// proves that Cote() is not null, and several methods test just this one pointer before using
// both.
UserMapObjectCote* AnimalsPanel::Model() const
{
    const MapObjectCote* cote = Cote();
    return cote != nullptr ? cote->CoteModel() : nullptr;
}

engine::GameObject& AnimalsPanel::Init(::MapObject* obj)
{
    // An object of another kind leaves the pen null. The wiring below is then skipped, NeedOffer
    // is false so the offer stays hidden, and the base Init still runs.
    _mapObjectCote = dynamic_cast<MapObjectCote*>(obj);
    MapObjectCote* cote = Cote();
    const UserMapObjectCote* model = Model();
    IsAcademyCote = model != nullptr && model->Entity != nullptr && model->Entity->IsAcademyBuilding();
    // Must come before WireControls and RefreshBuyBlock, since both end up colouring the images
    // taken here.
    TakeButtonImages();
    if (cote != nullptr) {
        // While the panel is open the animals take touches in place of the pen. Close sets both
        // switches the other way round.
        cote->SetIsChildrenTouchAvailable(true);
        cote->SetIsTouchAvailable(false);
        LoadAnimalPictures();
        WireControls();
        PlayAnimalSound(*cote);
        ShowFood();
        RefreshBuyBlock();
        SetupBoostButton();
        PlaceProcessPanel();
    }
    ChooseOffer();
    return UiPanelBase::Init(obj, true);
}

void AnimalsPanel::ChooseOffer()
{
    // Cleared first so that a repeated Init cannot keep the offer of the former pen. The match is
    // by ModelId, and the first fitting offer wins.
    _buyOffer = nullptr;
    const UserMapObjectCote* model = Model();
    if (model != nullptr && model->Entity != nullptr && Game::User != nullptr && Game::User->Offers != nullptr) {
        for (const auto& offer : Game::User->Offers->GetAllByType<UserOfferBuyAnimals>()) {
            if (offer->CoteEntity != nullptr && offer->CoteEntity->ModelId == model->Entity->ModelId) {
                _buyOffer = offer;
                break;
            }
        }
    }
    if (_buyOffer != nullptr) {
        if (AnimalOfferPanel* block = _animalOfferPanel.Get()) {
            block->Init(this, _buyOffer);
        }
    }
    // Has to follow the block's Init, which may hide the block but does not show it. This call
    // sets the final state, including hidden when no offer was found.
    RefreshOfferVisibility();
}

void AnimalsPanel::RefreshOfferVisibility()
{
    if (AnimalOfferPanel* block = _animalOfferPanel.Get()) {
        block->GetGameObject().SetActive(NeedOffer());
    }
}

// The number of objects of this entity on the map serves as the key: with three such pens the
// offer is asked for its position 3. A missing model, map or entity gives 0.
int AnimalsPanel::OfferKey() const
{
    const UserMapObjectCote* model = Model();
    return model != nullptr && model->UserMap != nullptr && model->Entity != nullptr
        ? model->UserMap->GetMapObjectCount(*model->Entity)
        : 0;
}

const UserOfferBuyAnimalsPosition* AnimalsPanel::OfferPosition() const
{
    return _buyOffer != nullptr ? _buyOffer->GetPosition(OfferKey()) : nullptr;
}

// A single slot in the model rules the offer out, which is why BuyOrdinary refreshes the
// visibility after a slot purchase. The position is tested too, because an available offer may
// have none for the present number of pens.
bool AnimalsPanel::NeedOffer() const
{
    const UserMapObjectCote* model = Model();
    return _buyOffer != nullptr && _buyOffer->IsAvailable() && model != nullptr && model->Slots.empty()
        && OfferPosition() != nullptr;
}

std::optional<ServerLogsParams> AnimalsPanel::LogParams() const
{
    std::optional<ServerLogsParams> params = UiPanelBase::LogParams();
    // The bank item goes into the log under the same condition that shows the offer block, so a
    // hidden offer is not logged as seen.
    const UserOfferBuyAnimalsPosition* position = NeedOffer() ? OfferPosition() : nullptr;
    if (params && position != nullptr && position->BankItem != nullptr) {
        params->AddBankItems({position->BankItem->Id});
    }
    return params;
}

void AnimalsPanel::TakeButtonImages()
{
    _boostBg = ImageOf(boost.Get());
    _collectBg = ImageOf(collect.Get());
    _dragBuyBg = ImageOf(dragBuy.Get());
    _feedBg = ImageOf(feed.Get());
}

void AnimalsPanel::LoadAnimalPictures()
{
    const UserMapObjectCote* model = Model();
    const std::string clip = MapCoteAnimal::GetAnimalClipName(model != nullptr ? model->Entity.get() : nullptr);
    if (animalIcon.Get() != nullptr) {
        // Without its art the animal on sale shows a tile of its kind.
        LoadAnimalImagePromise =
            IconPlacer::LoadOrStandIn(animalIcon.Get(), ANIMAL_ICONS_PATH + clip, IconStandIn::SpriteOf("animal", "", clip));
    }
    if (dragGraphics.Get() != nullptr) {
        // Without its art the collect item shows what the animals give.
        const MapObjectCote* cote = Cote();
        const std::shared_ptr<::Contract> contract = cote != nullptr ? cote->FirstContract() : nullptr;
        const std::optional<ItemCount> product = contract != nullptr ? contract->Result() : std::nullopt;
        const std::shared_ptr<Item> item = product ? product->GetItem() : nullptr;
        // The collect picture has its own name: for a clip called cow it would be cow_collect in
        // the animal icons folder. When the contract's product is unknown there is nothing to
        // stand in for it, so the plain load is used.
        const std::string path = ANIMAL_ICONS_PATH + clip + "_collect";
        (item != nullptr ? IconPlacer::LoadOrStandIn(dragGraphics.Get(), path, ItemsIconFactory::StandInFor(*item))
                         : IconPlacer::LoadFromAssets(dragGraphics.Get(), path))
            .Done();
    }
}

void AnimalsPanel::WireControls()
{
    // Dropped first, so that a second Init does not leave two handlers on one control and run an
    // action twice.
    _controlSubscriptions.Clear();
    // The filter ties the animal's state to the tool in use: with the feed tool dragged, an animal
    // that is ready to be collected is not added, and the finger can pass over it without effect.
    _animalHoverController = std::make_unique<IsoObjectHoverController<MapCoteAnimal>>(nullptr, [this](MapCoteAnimal& animal) {
        return (IsDragging(feed) && animal.CanFeed()) || (IsDragging(boost) && animal.CanSpeedUp())
            || (IsDragging(collect) && animal.CanCollect());
    });
    SubscribeDragEnds();
    // The value present at subscription is skipped, so wiring the controls does not itself feed or
    // collect.
    _controlSubscriptions.Add(_animalHoverController->LastAdded.SubscribeSkipFirst(
        [this](const engine::Handle<MapCoteAnimal>& added) { OnAnimalAdded(added.Get()); }));
    CreateAnimalModel();
    WireBuyItem();
    WireClicks();
    _refreshTimer.Dispose();
    _refreshTimer = engine::FrameStreams::Interval(REFRESH_SECONDS, [this] { RefreshControls(); });
    // The direct call gives the buttons their state at once, whenever the timer first ticks.
    RefreshControls();
    // Set last: until the first wiring is complete, the end of a drag cannot start Feed, Collect
    // or Boost.
    _controlsInitialized = true;
}

// A drag that reached no animal acts on the first that fits; once all drags
// have ended the next gesture starts with no animal touched.
void AnimalsPanel::SubscribeDragEnds()
{
    const auto onEnd = [this](const engine::Handle<DragItemButton>& button, void (AnimalsPanel::*act)(MapCoteAnimal*)) {
        if (DragItem* drag = DragOf(button)) {
            _controlSubscriptions.Add(drag->IsDragging().SubscribeSkipFirst([this, act](bool dragging) {
                if (!dragging && _controlsInitialized && _animalHoverController->LastAdded.Value().Get() == nullptr) {
                    (this->*act)(nullptr);
                }
                // The reset must stay below the test above. If it ran first, LastAdded would be
                // empty at the end of a drag that had already fed animals, and one more would be
                // fed through the null call.
                if (NoDragRuns()) {
                    _animalHoverController->Reset();
                }
            }));
        }
    };
    onEnd(feed, &AnimalsPanel::Feed);
    onEnd(collect, &AnimalsPanel::Collect);
    onEnd(boost, &AnimalsPanel::Boost);
}

bool AnimalsPanel::NoDragRuns() const { return !IsDragging(feed) && !IsDragging(collect) && !IsDragging(boost); }

void AnimalsPanel::OnAnimalAdded(MapCoteAnimal* animal)
{
    if (animal == nullptr) {
        return;
    }
    // The dragged tool is not looked at again, because the filter from WireControls has already
    // matched it with the animal. The state alone picks the action, with feeding tried first, then
    // collecting, then boosting.
    if (animal->CanFeed()) {
        Feed(animal);
    } else if (animal->CanCollect()) {
        Collect(animal);
    } else if (animal->CanSpeedUp()) {
        Boost(animal);
    }
}

void AnimalsPanel::CreateAnimalModel()
{
    engine::RectTransform* place = animalPlace.Get();
    // An existing model is kept, so wiring the controls again does not put a second animal into
    // the same place.
    if (_animalModel.Get() != nullptr || place == nullptr) {
        return;
    }
    const UserMapObjectCote* model = Model();
    const std::string clip = MapCoteAnimal::GetAnimalClipName(model != nullptr ? model->Entity.get() : nullptr);
    // The icon arrives through a promise and may come after the panel is gone. The callback
    // captures a handle instead of this, finds it empty in that case and drops the result.
    engine::Handle<AnimalsPanel> self(this);
    IconPlacer::InstantiateEntityIconInsideRect(*place, "Entities/" + clip)
        .Then([self](const engine::Handle<engine::GameObject>& animal) {
            AnimalsPanel* panel = self.Get();
            if (panel == nullptr || animal.Get() == nullptr) {
                return;
            }
            panel->_animalModel = animal;
            animal->GetTransform().SetLocalScale({ANIMAL_MODEL_SCALE, ANIMAL_MODEL_SCALE, ANIMAL_MODEL_SCALE});
        })
        .Done();
}

void AnimalsPanel::WireBuyItem()
{
    _animalDragSub.Dispose();
    DragItemButton* buy = dragBuy.Get();
    if (DragItem* drag = DragOf(dragBuy)) {
        // The animal and its price take turns in the buy button: during a drag the model is shown
        // and the price hidden, and on release they swap back. A plain Subscribe is used so that
        // the present state is applied too, not just later changes.
        _animalDragSub = drag->IsDragging().Subscribe([this](bool dragging) {
            Util::SetActive(animalPlace.Get(), dragging);
            Util::SetActive(animalPrice.Get(), !dragging);
        });
    }
    if (buy != nullptr) {
        _controlSubscriptions.Add(buy->SuccessEvent.Subscribe([this](DragItemButton&) { BuyAnimal(); }));
    }
}

void AnimalsPanel::WireClicks()
{
    // The action is copied into the handler because the parameter ends with this call. A tool
    // without a button is skipped, and its drag goes on working.
    const auto onClick = [this](const engine::Handle<DragItemButton>& button, std::function<void()> action) {
        engine::Button* pressed = button.Get() != nullptr ? button->btn.Get() : nullptr;
        if (pressed != nullptr) {
            _controlSubscriptions.Add(pressed->OnClick().Subscribe([action](const engine::Unit&) { action(); }));
        }
    };
    onClick(boost, [this] { Boost(nullptr); });
    onClick(collect, [this] {
        if (SoundManager* sound = Game::Sound.Get()) {
            sound->PlaySoundGetResource();
        }
        Collect(nullptr);
    });
    onClick(feed, [this] {
        if (SoundManager* sound = Game::Sound.Get()) {
            sound->PlaySoundGetResource();
        }
        Feed(nullptr);
    });
}

void AnimalsPanel::ShowFood()
{
    const MapObjectCote* cote = Cote();
    const std::optional<ItemCount> food = cote != nullptr ? cote->GetFoodItemCount() : std::nullopt;
    auto item = food ? food->GetItem() : nullptr;
    ItemCountView* view = feed.Get() != nullptr ? feed->itemCountView.Get() : nullptr;
    if (view != nullptr) {
        view->SetItem(item).Done();
    }
    // What the player drags over the animals is the food itself.
    ShowDraggedItem(feed, item.get());
    // Released before the early return below, so a pen without a food item does not go on
    // receiving the stock of the former one.
    _subFood.Dispose();
    auto amount = item != nullptr ? item->UserReactive() : nullptr;
    if (amount == nullptr) {
        return;
    }
    // Runs on changes of the player's stock, so food gained or spent elsewhere also updates the
    // number and the offer mark. The view is looked up anew because it may have gone since the
    // subscription was made.
    _subFood = amount->Subscribe([this](int count) {
        if (ItemCountView* shown = feed.Get() != nullptr ? feed->itemCountView.Get() : nullptr) {
            shown->SetCount(count);
        }
        FoodMarkCheck(count);
    });
}

void AnimalsPanel::PlaceProcessPanel()
{
    UserMapObjectCote* model = Model();
    if (engine::RectTransform* slider = processPanelSlider.Get(); slider != nullptr && model != nullptr) {
        const float x = model->NeedHideDiamond() ? 0.0f : PANEL_DIAMOND_POSITION;
        slider->GetTransform().SetLocalPosition({x, 0.0f, 0.0f});
    }
    // The strip is set up only with a pen present, since SetupForAnimal takes the pen by
    // reference.
    if (MapProcessPanel* strip = processPanel.Get(); strip != nullptr && Cote() != nullptr) {
        MapProgressPanelExtensions::SetupForAnimal(*strip, *Cote(), *this);
    }
}

int AnimalsPanel::BoostCount() const
{
    UserMapObjectCote* model = Model();
    auto house = model != nullptr ? model->SpeedUpHouse() : nullptr;
    // In the main tutorial with HIDE_DIAMOND_SPEED_UP set the count is 1 whatever the house holds.
    // A house with 0 boosts then still shows 1 and passes the count test for green in
    // RefreshBoost. Otherwise a missing house counts as 0.
    if (MainTutorRuns() && HideDiamondSetting()) {
        return 1;
    }
    return house != nullptr ? house->CurrentCountWithItem() : 0;
}

void AnimalsPanel::SetupBoostButton()
{
    UserMapObjectCote* model = Model();
    auto house = model != nullptr ? model->SpeedUpHouse() : nullptr;
    // Without a speed-up house there is no item to drag, so the tool is hidden and its picture and
    // number are left alone.
    if (house == nullptr) {
        Util::SetActive(boost.Get(), false);
        return;
    }
    Util::SetActive(boost.Get(), model->IsAnyRunning());
    // The boost dragged over the animals is the pump's own item.
    const std::shared_ptr<EntitySpeedupHouse> houseEntity = model->SpeedUpHouseEntity();
    const std::shared_ptr<Item> boostItem = houseEntity != nullptr ? houseEntity->SpeedupItem() : nullptr;
    ShowDraggedItem(boost, boostItem.get());
    if (engine::Text* amount = txtAmount.Get()) {
        amount->SetText(std::to_string(BoostCount()));
        if (engine::GameObject* parent = amount->GetGameObject().Parent()) {
            if (auto* rect = parent->GetComponent<engine::RectTransform>()) {
                // The new number can change the width of the label, so the parent's layout is
                // rebuilt now instead of waiting for the next layout pass.
                engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
            }
        }
    }
}

void AnimalsPanel::RefreshControls()
{
    // The three refreshes at the end use Cote() and Model() without a test and rely on this
    // return.
    if (Model() == nullptr) {
        return;
    }
    if (MapProcessPanel* strip = processPanel.Get()) {
        strip->Refresh();
    }
    RefreshCollect();
    RefreshBoost();
    RefreshFood();
}

void AnimalsPanel::RefreshCollect()
{
    const bool ready = Cote()->GetReadySlot(nullptr) != nullptr;
    EnableDrag(collect, ready);
    // In the main tutorial the button turns green on step 16 alone. At step 14, for example, a
    // ready slot can still be dragged for, but the button is not highlighted.
    Green(_collectBg, ready && (!MainTutorRuns() || MainTutorAt({16})));
}

void AnimalsPanel::RefreshBoost()
{
    UserMapObjectCote* model = Model();
    auto house = model->SpeedUpHouse();
    // With nothing running there is no time to shorten. The drag is switched off along with the
    // button, so the picture under the finger goes too.
    if (!model->IsAnyRunning() || house == nullptr) {
        EnableDrag(boost, false);
        Util::SetActive(boost.Get(), false);
        return;
    }
    // In the main tutorial the boost can be dragged just under the setting that also makes
    // BoostCount return 1.
    EnableDrag(boost, !MainTutorRuns() || HideDiamondSetting());
    Util::SetActive(boost.Get(), true);
    const int count = BoostCount();
    if (engine::Text* amount = txtAmount.Get()) {
        amount->SetText(std::to_string(count));
    }
    Green(_boostBg, count > 0 && !MainTutorAt({8, 14, 16}));
    // The mark goes by the house's own count and not by BoostCount, which in the tutorial may say
    // 1 while the house holds 0.
    BoostMarkCheck(house->CurrentCountWithItem());
}

void AnimalsPanel::RefreshFood()
{
    const bool free = Cote()->GetFreeSlot() != nullptr;
    EnableDrag(feed, free);
    // A free slot is enough to enable the drag, while green also needs the food. A player who
    // lacks food can therefore still try, and Feed deals with the shortage.
    Green(_feedBg, free && Enough(Cote()->GetInItems(), true) && !MainTutorAt({8, 15, 16}));
}

void AnimalsPanel::RefreshBuyBlock()
{
    if (IsAcademyCote) {
        RefreshAcademyBuy();
    } else {
        RefreshOrdinaryBuy();
    }
}

void AnimalsPanel::RefreshOrdinaryBuy()
{
    const UserMapObjectCote* model = Model();
    const std::optional<ItemCount> price = model != nullptr ? model->GetNextSlotPrice() : std::nullopt;
    // No price means there is no further slot to buy, so the whole tool disappears.
    Util::SetActive(dragBuy.Get(), price.has_value());
    if (!price) {
        return;
    }
    // Being short of the price costs the green and nothing more: the tool stays visible and
    // usable, and BuySlot decides what comes of the attempt.
    Green(_dragBuyBg, !MainTutorAt({14, 15, 16}) && Enough({*price}, false));
    if (ItemCountView* view = animalPrice.Get()) {
        view->SetItemCount(price).Done();
    }
}

void AnimalsPanel::RefreshAcademyBuy()
{
    const UserMapObjectCote* model = Model();
    const std::optional<ItemCount> price = model != nullptr ? model->GetNextSlotPrice() : std::nullopt;
    if (!price) {
        Util::SetActive(dragBuy.Get(), false);
        return;
    }
    const bool held = AcademyItemsHeld();
    const bool finished = AcademyResearchFinished();
    EnableDrag(dragBuy, held);
    if (DragItem* drag = DragOf(dragBuy); drag != nullptr && drag->draggingItem.Get() != nullptr) {
        if (auto* picture = drag->draggingItem->GetGameObject().GetComponent<engine::Image>()) {
            picture->SetEnabled(held);
        }
    }
    Green(_dragBuyBg, held);
    // There are three cases. With the slot item held, the tool is shown with its price and can be
    // dragged. Without it and with research unfinished, the tool stays visible but not green, and
    // BuyAcademy answers with the unlock text. Without it and with research finished, the tool is
    // hidden.
    Util::SetActive(dragBuy.Get(), !(finished && !held));
    Util::SetActive(animalPrice.Get(), held);
    if (ItemCountView* view = animalPrice.Get(); view != nullptr && held) {
        view->SetItemCount(price).Done();
    }
}

bool AnimalsPanel::AcademyItemsHeld() const
{
    const UserMapObjectCote* model = Model();
    const std::optional<ItemCount> slotItem = model != nullptr ? model->GetNextSlotNeedItems() : std::nullopt;
    // A next slot that asks for no item counts as held, so the purchase goes the ordinary way.
    return !slotItem || Enough({*slotItem}, false);
}

bool AnimalsPanel::AcademyResearchFinished() const
{
    const UserMapObjectCote* model = Model();
    const UserAcademy* academy = Game::User != nullptr ? Game::User->Academy.get() : nullptr;
    auto node = academy != nullptr && model != nullptr ? academy->GetForEntity(model->Entity.get()) : nullptr;
    // An entity without a research node counts as finished, because there is nothing left to
    // unlock for it.
    return node == nullptr || node->IsMax();
}

void AnimalsPanel::Feed(MapCoteAnimal* animal)
{
    MapObjectCote* cote = Cote();
    UserMapObjectCote* model = Model();
    if (model == nullptr) {
        return;
    }
    // The contract is tried first and the reason for a refusal is looked for afterwards. A null
    // slot leaves the choice to the pen.
    if (cote->RunContract(animal != nullptr ? animal->Slot.get() : nullptr)) {
        if (SoundManager* sound = Game::Sound.Get()) {
            sound->PlayAnimalHarvest();
        }
        if (DropController* drops = DropController::Instance()) {
            drops->ShowDecrease(ProductionPos(), cote->GetInItems());
        }
        RefreshControls();
        return;
    }
    // An animal that is already busy, or a pen with no free slot, ends here silently. Past this
    // point a slot was available, so the refusal is put down to food or to workers.
    const bool couldFeed = animal != nullptr ? animal->CanFeed() : cote->GetFreeSlot() != nullptr;
    if (!couldFeed) {
        return;
    }
    if (model->CanRunContractByWorkers()) {
        if (Game::Checks != nullptr) {
            // Workers are not the obstacle here, so the player is offered the missing food. A
            // rejected promise is dropped because nothing in the panel waits for the result.
            Game::Checks->EnoughItemsWithBuy(cote->GetInItems(), true, false, false).Catch([](const std::exception_ptr&) {});
        }
        return;
    }
    // The model was fetched before the panel closes, so the call that follows does not need the
    // panel any more.
    CloseSelf();
    MapObjectWorkersHouse::ShowNeedWorkers(*model);
}

void AnimalsPanel::Collect(MapCoteAnimal* animal)
{
    MapObjectCote* cote = Cote();
    if (cote == nullptr) {
        return;
    }
    // An animal that cannot be collected does not stop the action: the pen's own ready slot is
    // taken instead, as it is for a click.
    UserMapObjectSlot* slot = animal != nullptr && animal->CanCollect() ? animal->Slot.get() : cote->GetReadySlot(nullptr);
    if (slot == nullptr) {
        RefreshControls();
        return;
    }
    // Storage is checked before anything is collected. If the check fails the panel closes and the
    // slot keeps its product.
    if (!cote->CheckStorageFor(slot)) {
        CloseSelf();
        return;
    }
    if (cote->CollectContract(slot)) {
        PlayAnimalSound(*cote);
        // Collecting can free a slot without changing the food stock, so the stock subscription
        // would not notice. With 0 food and a newly free slot the food offer's mark has to appear
        // here.
        FoodMarkCheck(HeldCount(cote->GetFoodItemCount()));
        if (cote->GetReadySlot(nullptr) == nullptr) {
            // Once nothing is ready, the touched animals are forgotten even if the finger is still
            // down.
            _animalHoverController->Reset();
        }
    }
    RefreshControls();
}

void AnimalsPanel::Boost(MapCoteAnimal* animal)
{
    if (MapObjectCote* cote = Cote()) {
        cote->SpeedUpByBoost(animal != nullptr ? animal->Slot.get() : nullptr, true);
    }
    // Raised for the attempt, whatever SpeedUpByBoost did, so a listener cannot take it as proof
    // that a slot was sped up.
    OnTryBoost.Invoke();
    RefreshControls();
}

void AnimalsPanel::BuyAnimal()
{
    if (Cote() == nullptr) {
        return;
    }
    if (IsAcademyCote) {
        BuyAcademy();
    } else {
        BuyOrdinary();
    }
}

// The pen's slot purchase spends the price, an academy pen's slot item included.
void AnimalsPanel::BuyOrdinary()
{
    MapObjectCote* cote = Cote();
    // Read before the purchase, because afterwards the pen reports the price of the following
    // slot. If this animal costs 100 and the next 200, a later read would show 200 being spent.
    const std::optional<ItemCount> price = Model()->GetNextSlotPrice();
    if (!cote->BuySlot()) {
        return;
    }
    RefreshOfferVisibility();
    // The new animal may be one to feed, which can call for the food mark although the stock has
    // not changed.
    FoodMarkCheck(HeldCount(cote->GetFoodItemCount()));
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundBuyForMoney1();
    }
    PlayAnimalSound(*cote);
    if (DropController* drops = DropController::Instance(); drops != nullptr && price) {
        drops->ShowDecrease(*cote, {*price});
    }
    // Shows the price of the following slot, or hides the tool when that was the last one.
    RefreshBuyBlock();
}

void AnimalsPanel::BuyAcademy()
{
    if (AcademyItemsHeld()) {
        BuyOrdinary();
        return;
    }
    DragItem* drag = DragOf(dragBuy);
    // Finished research without the item gets no message, in line with RefreshAcademyBuy, which
    // hides the tool in that state. The dragged picture is required because the text below is
    // placed from it.
    if (AcademyResearchFinished() || drag == nullptr || drag->draggingItem.Get() == nullptr) {
        return;
    }
    Utils::ShowFloatingFromPosText(
        drag->draggingItem->GetTransform(), Game::Localize("academy_need_unlock"), NEED_UNLOCK_OFFSET);
}

// With none of the food left and a hen to feed, the pen's food offer marks the
// food button: free when it gives a position away, else when one costs an advert.
void AnimalsPanel::FoodMarkCheck(int foodCount)
{
    const MapObjectCote* cote = Cote();
    // With 0 food and a free slot the offer is passed on. With 0 food and no free slot null is
    // passed, and both marks go out.
    const bool wanted = foodCount == 0 && cote != nullptr && cote->GetFreeSlot() != nullptr;
    ShowOfferMarks(wanted ? cote->OfferAnimalFood : nullptr, _feedFreeAlarm, _feedAdAlarm);
}

void AnimalsPanel::BoostMarkCheck(int boostCount)
{
    const MapObjectCote* cote = Cote();
    // No slot is tested here, unlike for the food mark, because RefreshBoost makes this call only
    // after it has found something running.
    ShowOfferMarks(boostCount == 0 && cote != nullptr ? cote->OfferAnimalBoost : nullptr, _boostFreeAlarm, _boostAdAlarm);
}

engine::Vector3 AnimalsPanel::ProductionPos() const
{
    const DragItem* drag = DragOf(feed);
    const engine::Camera* camera = engine::Camera::Main();
    // The result is where the used food is shown leaving, at the feed tool. Without the tool or a
    // main camera it falls back to a zero vector.
    if (drag == nullptr || camera == nullptr) {
        return {};
    }
    return camera->WorldToScreenPoint(drag->GetTransform().Position());
}

void AnimalsPanel::CloseSelf() { VariablePanelLoader::CloseThroughHost(*this); }

void AnimalsPanel::Close()
{
    // Undoes the touch switches set in Init. Without this the pen would stay closed to touches
    // after the panel has gone.
    if (MapObjectCote* cote = Cote()) {
        cote->SetIsTouchAvailable(true);
        cote->SetIsChildrenTouchAvailable(false);
    }
    UiPanelBase::Close();
}

void AnimalsPanel::OnDestroy()
{
    // The timer and the subscriptions hold callbacks that capture this, so a later tick or stock
    // change would reach a destroyed panel. The hover controller comes last, after the
    // subscription to its LastAdded is released, and is null if no pen was ever wired.
    _refreshTimer.Dispose();
    _subFood.Dispose();
    _animalDragSub.Dispose();
    _controlSubscriptions.Dispose();
    UiPanelBase::OnDestroy();
    if (_animalHoverController != nullptr) {
        _animalHoverController->Dispose();
    }
}
