#pragma once
// The lottery scratch card of the player's lottery. The server has drawn the
// prize before the card is dealt: the card shows it in three slots and six
// other possible prizes in the rest. Once every cover has been scratched the
// prize is claimed ("lotteryrwrd"), the slots reveal, and the prize overlay
// shows what was won; then the next card is dealt, or the window closes when
// no attempt is left. The running jackpot and its last winner are shown beside.

#include "Network/Sockets/AliveGuard.h"
#include "Static/Items/ItemCount.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class SkeletonGraphic;
class Text;
} // namespace engine
class FridgeSlot;
class Item;
class PrizeWindow;
class UserLottery;
class WindowsController;

class LotteryScreen : public AbstractWindow {
public:
    static constexpr int FRIDGE_SIZE = 9;
    static constexpr int PRIZE_COPIES = 3;

    // Over the open windows, none closed, the top one minimised; null when the
    // window is refused or its template is missing.
    static LotteryScreen* Of(UserLottery& userLottery);
    static LotteryScreen* Of(WindowsController& windows, UserLottery& userLottery);

    // The card's cells: the prize three times at drawn cells, then each empty
    // cell a drawn possible item not yet on the card; a cell stays empty when
    // every possible item is already there (or unknown to the catalogue).
    static std::array<std::shared_ptr<Item>, FRIDGE_SIZE> DealContent(
        const std::shared_ptr<Item>& prize, const std::vector<std::shared_ptr<Item>>& possibleItems);
    // The jackpot grown since `tm` at `speed` seconds a unit, to 2 decimals, with a point.
    static std::string JackpotText(std::int64_t now, std::int64_t tm, int speed);

    static void PlayScratchSound();
    static void StopScratchSound();
    static void PlayWinSound();

    // Builds the screen and deals a card; a state without a prize closes the window instead.
    void Init(UserLottery& userLottery);
    std::string GetJpRewardForScreen() const;
    // The jackpot at the jackpot's end.
    int GetJpReward() const;
    void UpdateAvailableAttempts();

    UserLottery* Lottery() const { return userLottery; }
    const std::array<engine::Handle<FridgeSlot>, FRIDGE_SIZE>& FridgeSlots() const { return fridgeSlots; }
    PrizeWindow* GetPrizeWindow() const { return prizeWindow.Get(); }

    engine::GameObject* fridgeContainer = nullptr;
    engine::GameObject* itemListContainer = nullptr;
    std::optional<engine::Template> fridgePf;
    engine::Handle<engine::Image> userAvatar;
    engine::Handle<engine::Text> lotteryHeader;
    engine::Handle<engine::Text> winner_header;
    engine::Handle<engine::Text> winner_name;
    engine::Handle<engine::Text> erase_here;
    engine::Handle<engine::Text> prize_header;
    engine::Handle<engine::Text> posible_prize_header;
    engine::Handle<engine::Text> jackpotAmount;
    engine::Handle<engine::Text> prevWinnerJpAmount;
    engine::Handle<PrizeWindow> prizeWindow;
    engine::Handle<engine::SkeletonGraphic> jackpotGraph;

    ~LotteryScreen() override;

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    void BindLayout();
    void ShowPossibleItems();
    void ShowLastWinner();
    void WriteJackpot();
    void DealCard();
    void MaskErased();
    void AllMasksErased();
    void RevealSlots(int prizeId);
    void SlotAnimFinished();
    void PrizeWindow_onWindowClose();
    float JackpotSpeed() const;

    UserLottery* userLottery = nullptr;
    std::array<engine::Handle<FridgeSlot>, FRIDGE_SIZE> fridgeSlots;
    ItemCount prize;
    int finishedSlotAnimations = 0;
    engine::CompositeDisposable _maskSubscriptions;
    engine::CompositeDisposable _slotSubscriptions;
    engine::Disposable _prizeClose;
    engine::Disposable _jackpotTimer;
    AliveGuard _alive;
};
