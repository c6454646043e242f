#pragma once
// The current player's scratch-card lottery: the prize waiting ("lttr"), the
// items the card may show, the free attempt, and the running jackpot with its
// last winner ("lttrjp").

#include "Network/Queries/BaseApiResponse.h"
#include "Static/Items/ItemCount.h"

#include "engine/core/Event.h"
#include "engine/core/Promise.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Item;
struct ServerJackpot;
struct ServerLottery;

class UserLottery {
public:
    // Raised with true after every applied "lttr".
    engine::Event<bool> OnUpdate;

    // None changes nothing.
    void Update(const ServerLottery* lotteryData);
    // None changes nothing.
    void UpdateGlobal(const ServerJackpot* jackpotData);

    // The player's tickets on the farm plus the free attempt.
    int AvailableAttempts() const;
    // A prize is set and not yet taken.
    bool IsAvailable() const { return _prize.has_value() && !_gotPrize; }
    // Sends "lotteryrwrd" alone, input locked; resolved with its answer record
    // (null when the answer had none).
    engine::Promise<std::shared_ptr<BaseApiResponse>> GetReward();

    std::uint32_t JackpotTime() const { return _jackpotTime; }
    bool GotPrize() const { return _gotPrize; }
    const std::optional<ItemCount>& Prize() const { return _prize; }
    // An id the catalogue lacks gives a null entry.
    const std::vector<std::shared_ptr<Item>>& PosibleItems() const { return _posibleItems; }
    const std::string& JpUserAvatar() const { return _jpUserAvatar; }
    const std::string& UserFirstName() const { return _userFirstName; }
    const std::string& UserLastName() const { return _userLastName; }
    int UserLevel() const { return _userLevel; }
    int PrevJpValue() const { return _prevJpValue; }
    // The time from which the running jackpot grows.
    std::int64_t Tm() const { return _tm; }
    std::int64_t Ntm() const { return _ntm; }
    const std::string& Uid() const { return _uid; }
    int FreeCount() const { return _freeCount; }

private:
    std::uint32_t _jackpotTime = 0;
    bool _gotPrize = false;
    std::optional<ItemCount> _prize;
    std::vector<std::shared_ptr<Item>> _posibleItems;
    std::string _jpUserAvatar;
    std::string _userFirstName;
    std::string _userLastName;
    std::int64_t _tm = 0;
    std::int64_t _ntm = 0;
    int _userLevel = 0;
    std::string _uid;
    int _prevJpValue = 0;
    int _freeCount = 1;
};
