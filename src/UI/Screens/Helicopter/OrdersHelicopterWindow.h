#pragma once
// The helicopter base's estate orders: three order slots, the score towards the
// next estate reward, the flights left in the series or, once they are used
// up, the countdown to the free series and three offers of more flights. An
// opening with an order ready to hand in (or a reward due) plays the hand-in:
// stars fly to the score bar, the bar fills and reward houses fly off.

#include "Static/Items/ItemCount.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vector.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class BasicButton;
class OrdersHelicopterBuyItem;
class OrdersHelicopterItem;
struct OrdersHelicopterProgressContainer;
class UserEstateBuyData;
class UserEstateOrder;
class UserEstateOrders;
class WindowsController;

// The header over the slots: a title, a caption and a count (flights or time).
struct OrdersHelicopterTopContainer {
    engine::Handle<engine::GameObject> root;
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> left;
    engine::Handle<engine::Text> count;
};

class OrdersHelicopterWindow : public AbstractWindow {
public:
    static constexpr const char* PATH = "img/orders_estate";
    static constexpr const char* EXP_DEF_ITEM = "estate_exp";
    static constexpr const char* CURRENCY_DEF_ITEM = "estate_money";
    static constexpr const char* OPEN_LOCK_KEY = "OrdersHelicopterWindow opening";
    static constexpr int SLOTS = 3;

    // The score and slot the hand-in started from.
    struct CurrentState {
        int Score = 0;
        int OrderScore = 0;
        int ScoreNeed = 0;
        int HouseCount = 0;
        int OrderSlot = 0;
    };

    // Uniform in [from, to): the game's random source unless a test sets one.
    using RandomSource = std::function<float(float from, float to)>;

    // All other windows closed; the window once drawn, or none when refused.
    static engine::Promise<OrdersHelicopterWindow*> Of();
    static engine::Promise<OrdersHelicopterWindow*> Of(WindowsController& windows);

    // A bar's share; 0 below one of the whole, so that an unset whole shows empty.
    static float Share(int part, int whole);
    // A point beside the line from start to end, `distance` of the way along it.
    static engine::Vector3 GetCurvePoint(engine::Vector3 start, engine::Vector3 end, float distance, float minOffset,
        float maxOffset, const RandomSource& random = nullptr);

    void Init();
    // The help comes by itself on the player's first visit.
    void ShowHelpOnFirstVisit();
    void Draw();
    void Redraw();
    void RedrawHeader();
    void RedrawProgressBar();
    void RedrawCurrent();
    void RedrawItems();

    void OnTakeClick(const std::shared_ptr<UserEstateOrder>& order);
    void OnRemoveClick(const std::shared_ptr<UserEstateOrder>& order);
    void OnSpeedUpClick(const std::shared_ptr<UserEstateOrder>& order, bool byAdvert);
    void OnBuyDataClick(const std::shared_ptr<UserEstateBuyData>& data, bool byAdvert, bool isReal);

    // The hand-in; resolved once everything is redrawn.
    engine::Promise<void> ShowAnim();
    engine::Promise<void> DropStars(int count, int slot);
    engine::Promise<void> AnimateProgressBar(int count);
    engine::Promise<void> DropHouse(const std::optional<ItemCount>& reward, int slot);

    void Close() override;
    int CurrencyItem() const;
    bool AnimationProcess() const { return animationProcess; }

    // Set on the template.
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Image> pers;
    engine::Handle<BasicButton> btnHelp;
    engine::Handle<engine::Image> curImage;
    engine::Handle<engine::Image> curStarImage;
    engine::Handle<engine::Image> curHouseImage;
    engine::Handle<engine::Image> scoreHouseImage;
    engine::Handle<engine::Text> curCount;
    OrdersHelicopterTopContainer activeContainer;
    OrdersHelicopterTopContainer inActiveContainer;
    engine::Handle<engine::GameObject> buyContainer;
    std::vector<engine::Handle<OrdersHelicopterBuyItem>> buyItems;
    engine::Handle<engine::GameObject> itemsContainer;
    std::vector<engine::Handle<OrdersHelicopterItem>> items;
    std::unique_ptr<OrdersHelicopterProgressContainer> progressContainer;
    std::shared_ptr<UserEstateOrders> orders;

    RandomSource Random;

protected:
    void OnAwake() override;
    void OnStart() override;
    void OnScaleComplete() override;
    void OnDestroy() override;

private:
    void Bind();
    void Listen();
    void StopListening();
    void DrawTimeToFree();
    void RequestFreeOrders();
    // A flying icon with the sprite of `look`, on the window at scale one.
    engine::GameObject& MakeFlyer(const engine::Handle<engine::Image>& look);
    engine::Vector3 SlotPosition(int slot, bool star) const;

    bool animationProcess = false;
    engine::Disposable timer;
    std::optional<CurrentState> state;
    // The due time of the free series already asked for: one request per due time.
    std::optional<std::int64_t> _freeOrdersAskedFor;
    bool _listening = false;
    std::vector<engine::Sequence> _flights;
    engine::CompositeDisposable _clicks;
};
