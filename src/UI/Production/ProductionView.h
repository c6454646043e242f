#pragma once
// The panel over a production building: the slot row with the large cell of
// the running slot, pages of contract cells that start a contract when
// dropped or tapped, the buy-slot, speed-up, boost and stars buttons. Every
// action goes to the building's scene object or its model; the view redraws.

#include "Events/UserEvents.h"
#include "Static/Items/ItemCount.h"
#include "UI/Panels/Interfaces.h"
#include "UI/Production/ProductionViewBase.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class BasicButton;
class DragItemContract;
class DragItemWithTextAndAction;
class Item;
class Loader;
class MapObjectProductionAbstract;
class ProductionBuyMoreSlotsButton;
class ProductionOfferPanel;
class ProductionSlotView;
class ProductionSlotViewActive;
class StarsPanelView;
class TabPagesSelectorDynamic;
class UserEntityStars;
class UserMapObject;
class UserMapObjectProduction;
class UserMapObjectSlot;
class UserMapObjectSlotAbstract;
class UserOfferBuyProductionSlots;
class WhereNeedPanel;

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine

class ProductionView : public ProductionViewBase, public Interfaces::IInitableOnPagePanel {
public:
    using ContractList = std::vector<std::shared_ptr<::Contract>>;
    // The row shows a building's slots or a component's alike.
    using SlotCells = std::vector<std::shared_ptr<UserMapObjectSlotAbstract>>;

    static constexpr float BOOST_TIMER_SECONDS = 0.5f;
    static constexpr float MOVE_SECONDS = 0.3f;
    static constexpr float MOVE_OFFSET_DOWN = 0.3f;

    // Set on the template.
    engine::Handle<ProductionBuyMoreSlotsButton> buyMore;
    // The copy made for each slot of the row.
    std::optional<engine::Template> slotInOrderTemplate;
    engine::Handle<engine::RectTransform> slotsOrderContainer;
    engine::Handle<ProductionSlotViewActive> activeSlot;
    engine::Handle<StarsPanelView> StarsView;
    engine::Handle<TabPagesSelectorDynamic> tabPagesSelector;
    std::vector<engine::Handle<DragItemContract>> dragContracts;
    std::vector<engine::Handle<DragItemWithTextAndAction>> dragItems;
    engine::Handle<BasicButton> boostButton;
    engine::Handle<engine::Text> boostAmount;
    // Marks on the boost button: a free boost to take, a boost for an advert.
    engine::Handle<engine::GameObject> _boostFreeAlarm;
    engine::Handle<engine::GameObject> _boostAdAlarm;
    engine::Handle<ProductionOfferPanel> _offerPanel;
    // Stands in for the offer block while a slots purchase waits for the store.
    engine::Handle<Loader> _loader;

    using ProductionViewBase::Init;
    engine::GameObject& Init(::MapObject* obj) override;
    engine::GameObject& Init(::MapObject* obj, int page) override;
    virtual void Init(MapObjectProductionAbstract* production, int page);

    void TryRunContract(std::shared_ptr<::Contract> contract) override;
    void AddSlot() override;
    void SpeedUpContract() override;
    // Asks for a confirmation first.
    void RemoveContract() override;
    std::shared_ptr<UserMapObjectSpeedUpHouse> SpeedUpHouse() override;
    bool NeedHideDiamond() override;
    bool NeedHideRemoveButton() const override;
    bool DontHideIfHasHint() const override { return false; }
    void MoveToObject() override;

    virtual void SetupBoost();
    virtual void InitPages(int page);
    virtual void InitContracts(int starting);
    virtual void RebuildSlots();
    void RefreshCurrentPage();
    ProductionSlotView* GetProductionSlotViewAt(std::size_t index) const;
    BasicButton* BoostButton() const { return boostButton.Get(); }
    // The tutorials' own highlight: no contract cell stays green, and the
    // boost button turns green when the step points at it.
    void ControlGreenByTutor(bool byBoost);
    // With no boost left, the building's boost offer marks what it gives: free first, else for an advert.
    void CheckBoostAlarm(int count);

    MapObjectProductionAbstract* Production() const { return _production.Get(); }
    virtual UserMapObjectProduction* Model() const;
    virtual ContractList GetAllContractsToDisplay() const;
    // Sorted by level, keeping every unlocked contract and those of the next unlock level only.
    static ContractList PreprocessContracts(ContractList contracts, int playerLevel);
    static int PlayerLevel();
    // The player's star record of the building's entity; none without one.
    static UserEntityStars* StarRecordOf(const UserMapObject* building);

protected:
    void OnDestroy() override;
    // Binds the cells to the model; the caller has chosen what the model is.
    void Setup(int page);
    virtual bool IsGreen(const ::Contract& contract) const;
    // The player's star record the stars button shows; none hides the button.
    virtual UserEntityStars* StarsRecord() const;
    void CloseView();
    // The missing-resources window; `onBuy` runs once the player bought them.
    static void OpenResourcesAlert(const std::vector<ItemCount>& missing, std::function<void()> onBuy, bool needCloseWindow);
    // Creates, binds and refreshes the row cell of each slot.
    void BuildSlotCells(const SlotCells& shown);
    // The cells of the busy slots, moved to the front of the row: the one ending last comes first.
    std::vector<ProductionSlotView*> MoveBusyCellsToFront(const SlotCells& shown);
    // Binds the large cell to the slot; the row cell of that slot, when it has one.
    ProductionSlotView* BindActiveSlot(UserMapObjectSlotAbstract* active);
    // The row of the slots (none at the end where one can be bought), its
    // buy cell and the large cell of the active slot, then the tints.
    void ShowSlotRow(SlotCells shown, const std::optional<ItemCount>& nextPrice, UserMapObjectSlotAbstract* active);
    // The boost of the serving speed-up building on the running slot; false when it cannot pay.
    virtual bool SpeedupByBoost();
    virtual bool HasCompletedContract() const;
    // Whose star window the stars button opens.
    virtual const UserMapObject* StarsOwner() const;
    // Whether the boost button follows the main tutorial (its promised boost
    // and its green step); the component view shows the plain count.
    virtual bool BoostFollowsTutor() const { return true; }

private:
    int PageSize() const { return static_cast<int>(dragContracts.size()); }
    int CurrentPage() const;
    void InitStars();
    void RefreshBoostAmount();
    void OnBoostTick();
    void OnBoostClick();
    void UpdateBackground(std::size_t index, const std::shared_ptr<::Contract>& contract);
    void UpdateBackgrounds(const ContractList& contracts);
    // Each cell of the current page marks the orders that ask for its contract's result.
    void UpdateNeedPanels(const ContractList& contracts);
    void SubBackgroundOnContractUpdate(std::size_t index, const std::shared_ptr<::Contract>& contract);
    ProductionSlotView* CellOf(const std::shared_ptr<UserMapObjectSlotAbstract>& slot) const;
    void RunWithMissingItems(const std::shared_ptr<::Contract>& contract);
    // Names the island whose story the contract's result waits for.
    void ShowNeedIsland(const ::Contract& contract);
    void ShowFloatingAtBuilding(const std::string& text);
    void ListenToCellClicks();
    void SetupOffer(const std::shared_ptr<UserOfferBuyProductionSlots>& offer);
    void ShowOfferBlock(bool shown);
    void OnSlotsOfferEndBuy(const UserEvents::UserSlotsOfferEndBuy& event);
    void OnSlotsOfferUpdated(const UserEvents::UserOfferUpdated<UserOfferBuyProductionSlots>& event);
    void RemoveBusListeners();
    void OfferBoostItem();
    // The item a boost of the serving speed-up building stands for; none without one.
    std::shared_ptr<Item> SpeedupItem();

    engine::Handle<MapObjectProductionAbstract> _production;
    std::vector<std::pair<std::weak_ptr<UserMapObjectSlotAbstract>, engine::Handle<ProductionSlotView>>> slotViews;
    std::vector<engine::Handle<engine::Image>> dragContractsBgs;
    std::vector<engine::Handle<WhereNeedPanel>> dragContractsNeedPanels;
    std::vector<std::unique_ptr<engine::CompositeDisposable>> bgsSubs;
    engine::Handle<engine::Image> _boostBg;
    std::shared_ptr<UserOfferBuyProductionSlots> _slotsOffer;
    engine::Disposable _pageWatch;
    engine::Disposable _boostTimer;
    engine::Disposable _boostClick;
    engine::Disposable _starsClick;
    engine::CompositeDisposable _cellClicks;
};
