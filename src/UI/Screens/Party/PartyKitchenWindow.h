#pragma once
// The party kitchen, and the base of the bar and the spa: a board of the
// workshop's products, the ingredients of the selected one on a table with a
// bubble that says whether it can be cooked, and a cook button that buys the
// product with its ingredients ("itembuy") or, on a second tap, first buys
// the missing ingredients for crystals. The cooked dish waits on the table
// until taken; it then flies to its board element, whose count grows when it
// lands. With the personal premium of the workshop every dish brings a star
// that flies to the HUD's star counter. The window also holds its tutorial.

#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "Tutors/TutorHandSlot.h"
#include "User/Offers/Party/GuestTask.h"

#include "Static/Items/ItemCount.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Sequence.h"
#include "engine/core/Tween.h"
#include "engine/core/Vector.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <optional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Transform;
} // namespace engine
class AbstractAnimationController;
class HintBase;
class Item;
class ItemCountView;
class LineTutorWindow;
class PartyKitchenBoardElement;
class PartyKitchenCommonObjects;
class PartyTutor;
class ShopBookmark;
class ShopItemItem;
class TextHintBtnBubble;
class UserStoryOfferParty;

class PartyKitchenWindow : public AbstractWindow {
public:
    using Dish = std::shared_ptr<ShopItemItem>;
    using Action = std::function<void()>;
    using TutorReagent = std::pair<engine::Transform*, std::optional<ItemCount>>;
    static constexpr const char* COOK_LOCK = "PartyKitchenWindow";

    // Null when there is no window controller or the window is refused. None preselects no item.
    static PartyKitchenWindow* Of(const Item* item);

    std::string ClassName() const override { return "PartyKitchenWindow"; }

    // The workshop's own values; the bar and the spa give theirs.
    virtual GuestTask::TaskType TaskType() const { return GuestTask::Food; }
    virtual std::shared_ptr<ShopBookmark> Bookmark() const;
    virtual std::vector<Dish> Items() const;
    virtual std::string FabricName() const { return "kitchen"; }
    virtual std::string TitleText() const;
    virtual std::string BubbleTextCanCook() const;
    virtual std::string BubbleTextCanNotCook() const;
    // Resolved when the tutorial closes the window; rejected when the window is gone after its first second.
    virtual engine::Promise<void> ShowTutor();

    // Fills the window; a wrong item or a missing party leaves it empty with the logged error.
    void Init(const Item* item);
    bool IsPremium() const;
    engine::GameObject* Bubble() const;
    engine::GameObject* PremiumPanel() const;
    PartyTutor* Tutor() const;
    std::string TutorKey() const { return ClassName() + " tutor"; }

    void OnCookEnd(Action action) { cookAnimationEnd = std::move(action); }
    void OnDropEnd(Action action) { dropAnimationEnd = std::move(action); }
    TutorReagent GetTutorReagent() const;
    LineTutorWindow* ShowDialog(const std::string& text, bool needBack, bool tapToContinue) const;
    engine::Promise<void> ShowDialogPromise(const std::string& text, bool tapToContinue) const;
    // Rejected without a cook character.
    engine::Promise<void> PlayAnim(const std::string& name, bool loop) const;
    void InitReagentHint(engine::GameObject& reagent, const ItemCount& itemCount);
    void SetupCookBtn(bool canCook);
    static bool CanCook(const std::vector<ItemCount>& itemCounts);
    void TakeDish();
    void UpdateTable(const std::vector<ItemCount>& itemCounts);
    void UpdateBubble(const std::vector<ItemCount>& itemCounts);
    // The dish's ingredients, each at its whole needed count.
    static std::vector<ItemCount> PricesOf(const ShopItemItem& dish);

    static constexpr float BoardElementsFadeInTime = 0.4f;
    engine::Vector2 starOffset{150, 0};
    engine::Handle<PartyKitchenCommonObjects> common;
    AbstractAnimationController* persSpine = nullptr;
    engine::Handle<engine::GameObject> itemPlace;
    float REAGENT_ANIM_TIME = 0.4f;
    float DISH_ANIM_TIME = 0.4f;
    engine::Handle<PartyKitchenBoardElement> prevElement;
    std::vector<std::pair<Dish, engine::Handle<PartyKitchenBoardElement>>> elements;
    Dish currentItem;
    std::vector<engine::Handle<ItemCountView>> reagents;
    engine::Handle<ItemCountView> cookedDish;
    engine::Handle<engine::GameObject> cookedStar;
    engine::Vector3 dishDropTarget{};
    Action cookAnimationEnd;
    Action dropAnimationEnd;
    int elementIndexToScroll = 0;
    std::shared_ptr<UserStoryOfferParty> Party;
    std::vector<ItemCount> _currentTable;
    // A dish flight; a detached one no longer runs the flight end.
    struct DropFlight {
        engine::Sequence Flight;
        std::shared_ptr<bool> Attached = std::make_shared<bool>(true);
        std::shared_ptr<bool> Landed = std::make_shared<bool>(false);
    };
    std::vector<DropFlight> dropSeqs;
    std::vector<engine::Handle<PartyKitchenBoardElement>> elementsForDrop;
    std::vector<int> countsForDrop;
    engine::Handle<TextHintBtnBubble> currentHint;
    engine::Sequence bubbleTween;
    engine::Tween starTween;

protected:
    // Dishes of the bookmark whose item has that type, by their star threshold.
    std::vector<Dish> ItemsOfType(const std::string& type) const;
    // The kitchen tutorial, opening with that first line.
    engine::Promise<void> CookTutor(const std::string& firstLine);
    // `turn` (degrees anticlockwise) brings the hand from another side than above.
    void SetTutorHand(engine::Transform* target, float turn = 0.0f);
    void RemoveHand();

    void OnAwake() override;
    void OnDestroy() override;
    void BeforeClose() override;

    TutorHandSlot _hand;
    engine::Handle<LineTutorWindow> _dialog;

private:
    void BindButtons();
    void HideCloseWhileHeld();
    void UpdateSkin(bool forcePremium);
    void UpdateText();
    void UpdateBoard();
    void OnElementClick(const Dish& dish, PartyKitchenBoardElement& element);
    void SelectItem(const Item* item);
    void PalyStartAnimations();
    void ShowReagentCount(ItemCountView& view, const ItemCount& itemCount, int held);
    void OnSubmarineStoreChanged(const std::shared_ptr<const ::Item>& item);
    engine::Promise<void> CookProcess(const Dish& entry);
    engine::Promise<void> ReagentsFlyIn();
    void DishComesOut(const Dish& entry);
    void StarToTable();
    void OnDropFinish();
    void DropStarOut();
    void BuyPremium();
    void OnHintClose(HintBase* hint);
    void OpenWithProgress(bool available, const engine::GameObject* button, const Action& open);
    std::vector<ItemCount> GetRegsToBuy(const std::vector<ItemCount>& prices) const;
    int DishCount(const ShopItemItem& dish) const;

    engine::CompositeDisposable _subscriptions;
    engine::CompositeDisposable _tableSubscriptions;
    engine::Disposable _cookClick;
    engine::Disposable _timerEnd;
    engine::Disposable _hintClose;
    bool _listeningStore = false;
};
