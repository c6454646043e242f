#pragma once
// The panel over a tapped animal pen. The player drags the food, the collect
// item or the boost out of it and sweeps it over the animals: every animal
// touched during the sweep that can take that action gets it at once. A tap
// on a button, or a drag that reached no animal, acts on the first animal that
// fits. Dragging the buy item onto its target buys one more animal.

#include "UI/Panels/UiPanelBase.h"

#include "Static/Items/ItemCount.h"

#include "engine/core/Disposable.h"
#include "engine/core/Event.h"
#include "engine/core/Promise.h"
#include "engine/core/Vector.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Sprite.h"

#include <memory>
#include <optional>

class AnimalOfferPanel;
class DragItemButton;
class ItemCountView;
class MapCoteAnimal;
class MapProcessPanel;
class MapObjectCote;
class UserMapObjectCote;
class UserOfferBuyAnimals;
class UserOfferBuyAnimalsPosition;
template <class T>
class IsoObjectHoverController;

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine

class AnimalsPanel : public UiPanelBase {
public:
    static constexpr const char* ANIMAL_ICONS_PATH = "img/animal_panel/";
    static constexpr float PANEL_DIAMOND_POSITION = -110.0f;
    static constexpr float REFRESH_SECONDS = 0.25f;

    AnimalsPanel();
    ~AnimalsPanel() override;

    // Set on the template.
    engine::Handle<MapProcessPanel> processPanel;
    engine::Handle<engine::RectTransform> processPanelSlider;
    engine::Handle<DragItemButton> collect;
    engine::Handle<engine::Image> dragGraphics;
    engine::Handle<DragItemButton> feed;
    engine::Handle<engine::GameObject> _feedFreeAlarm;
    engine::Handle<engine::GameObject> _feedAdAlarm;
    engine::Handle<DragItemButton> dragBuy;
    engine::Handle<engine::Image> animalIcon;
    engine::Handle<engine::RectTransform> animalPlace;
    engine::Handle<ItemCountView> animalPrice;
    engine::Handle<DragItemButton> boost;
    engine::Handle<engine::Text> txtAmount;
    engine::Handle<engine::GameObject> _boostFreeAlarm;
    engine::Handle<engine::GameObject> _boostAdAlarm;
    engine::Handle<AnimalOfferPanel> _animalOfferPanel;

    // Raised after every boost attempt.
    engine::Event<> OnTryBoost;
    // The pen entity is built by an academy item: its animals come from academy research.
    bool IsAcademyCote = false;
    std::optional<engine::Promise<std::optional<engine::Sprite>>> LoadAnimalImagePromise;

    using UiPanelBase::Init;
    engine::GameObject& Init(::MapObject* obj) override;
    void Close() override;
    std::optional<ServerLogsParams> LogParams() const override;

    MapProcessPanel* GetMapProcessPanel() const { return processPanel.Get(); }
    DragItemButton* CollectDragItem() const { return collect.Get(); }
    DragItemButton* FeedDragItem() const { return feed.Get(); }
    DragItemButton* AnimalDragBuy() const { return dragBuy.Get(); }
    DragItemButton* BoostButton() const { return boost.Get(); }
    engine::Image* AnimalIcon() const { return animalIcon.Get(); }
    // The food item's place on the screen, where spent food starts its flight.
    engine::Vector3 ProductionPos() const;
    // The purchase offer shows: the pen has no animal yet and its offer a pack for the key.
    bool NeedOffer() const;
    // The number of pens of this pen's kind on its map, which picks the offer's pack.
    int OfferKey() const;

    // With an animal, or none for the first one that fits.
    void Feed(MapCoteAnimal* animal);
    void Collect(MapCoteAnimal* animal);
    void Boost(MapCoteAnimal* animal);
    void BuyAnimal();
    void RefreshControls();
    // The model of the pen the panel is over; none once it has gone.
    UserMapObjectCote* Model() const;

protected:
    void OnDestroy() override;

private:
    MapObjectCote* Cote() const { return _mapObjectCote.Get(); }
    void TakeButtonImages();
    void LoadAnimalPictures();
    void WireControls();
    void SubscribeDragEnds();
    bool NoDragRuns() const;
    void OnAnimalAdded(MapCoteAnimal* animal);
    void CreateAnimalModel();
    void WireBuyItem();
    void WireClicks();
    void ShowFood();
    void SetupBoostButton();
    void PlaceProcessPanel();
    int BoostCount() const;
    void RefreshCollect();
    void RefreshBoost();
    void RefreshFood();
    void RefreshBuyBlock();
    void RefreshOrdinaryBuy();
    void RefreshAcademyBuy();
    bool AcademyItemsHeld() const;
    bool AcademyResearchFinished() const;
    void BuyOrdinary();
    void BuyAcademy();
    void FoodMarkCheck(int foodCount);
    void BoostMarkCheck(int boostCount);
    void CloseSelf();
    void ChooseOffer();
    void RefreshOfferVisibility();
    const UserOfferBuyAnimalsPosition* OfferPosition() const;

    engine::Handle<MapObjectCote> _mapObjectCote;
    std::unique_ptr<IsoObjectHoverController<MapCoteAnimal>> _animalHoverController;
    engine::Handle<engine::GameObject> _animalModel;
    engine::Handle<engine::Image> _collectBg;
    engine::Handle<engine::Image> _feedBg;
    engine::Handle<engine::Image> _boostBg;
    engine::Handle<engine::Image> _dragBuyBg;
    bool _controlsInitialized = false;
    engine::Disposable _subFood;
    engine::Disposable _animalDragSub;
    engine::CompositeDisposable _controlSubscriptions;
    engine::Disposable _refreshTimer;
    std::shared_ptr<UserOfferBuyAnimals> _buyOffer;
};
