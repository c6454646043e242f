#pragma once
// The current player's buffs: the store of buff items in place order and the
// running buffs, at most one per kind. The server's "buff" section replaces
// both whole; the commands change them at once and queue their command. A
// 1-second timer drops the buffs that have run out.

#include "User/Buffs/BuffsWindows.h"
#include "User/Buffs/UserBuff.h"
#include "Static/Items/ItemCount.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class Contract;
class Entity;
class Item;
class MapObject;
class ItemBuff;
class UserMapObject;
struct ItemCountTime;
struct ServerUserBuffs;

class UserBuffs {
public:
    UserBuffs();
    virtual ~UserBuffs();
    UserBuffs(const UserBuffs&) = delete;
    UserBuffs& operator=(const UserBuffs&) = delete;

    // None changes nothing.
    void Update(const ServerUserBuffs* record);
    // Stops the timer.
    virtual void Dispose();

    // The first running buff of the type (at least one second left).
    std::shared_ptr<UserBuff> GetActiveBuffWithType(int type) const;
    // That buff when it aims at items and lists the item.
    std::shared_ptr<UserBuff> GetActiveBuffForItem(int type, const Item& item) const;
    // The first buff of one of the types that aims at entities and lists the entity.
    std::shared_ptr<UserBuff> GetActiveBuffForEntity(const Entity& entity, const std::vector<int>& types) const;
    // Percents added to the car orders' coins and experience.
    int GetExtraOrderBoardCoins() const;
    int GetExtraOrderBoardExp() const;
    bool HaveBuffInStore(const ItemBuff& buff) const;
    bool CanAddToStore() const;
    bool CanAddToActive() const;
    // Crystals for the next place; 0 when the settings give no price.
    int GetAddToStorePrice() const;
    int GetAddToActivatePrice() const;
    // The same as crystals (Money2) counts.
    ItemCount GetAddToStoreItemCount() const;
    ItemCount GetAddToActivateItemCount() const;
    bool NeedTutor() const;
    // With `needWindow`, a refusal opens the info window that explains it.
    bool CanActivate(const ItemBuff& buff, bool needWindow) const;

    // Each resolves at once; a command that does not apply sends nothing.
    engine::Promise<void> PutToStore(const std::shared_ptr<ItemBuff>& item);
    engine::Promise<void> ReplaceBuff(const std::shared_ptr<ItemBuff>& changed, const std::shared_ptr<ItemBuff>& hold);
    engine::Promise<void> ActivateBuff(const std::shared_ptr<ItemBuff>& item);
    engine::Promise<void> DeleteFromItems(const std::shared_ptr<ItemBuff>& buff);
    engine::Promise<void> DeleteFromStore(const std::shared_ptr<ItemBuff>& buff);
    engine::Promise<void> DeleteFromActive(const std::shared_ptr<UserBuff>& buff);
    // Sent alone with input locked; resolved once its answer has been applied.
    virtual engine::Promise<void> BuffTrainFillBox(const UserBuff& buff);
    // --- Map hooks (UserBuffs.Boost.cpp): a running buff that speeds up what
    // just started plays the boost animation over the map object.

    // A fruit tree or bush started a contract.
    virtual void OnFruitBushTreeUpdate(MapObject& mapObject);
    // A field was planted with the contract.
    virtual void OnFieldPlant(MapObject& field, const Contract& contract);
    // A production building or fish slot started a contract.
    void OnProductionStart(MapObject& mapObject);
    // "map_anim/boost_accel" plays once over the object, with the buff's percent on its "text" bone.
    void PlayBoostAnimOnMapObject(MapObject& mapObject, const UserBuff& buff);
    // Puts every buff item the player holds away, one after another. Called at
    // start-up and whenever a dropped buff item lands; a call during a running
    // pass makes that pass look again at its end, so no window opens twice for one buff.
    virtual engine::Promise<void> CheckBuffItems();
    // Into the store when a place is free, else through the store-full window.
    engine::Promise<void> OnBuffDrop(const std::shared_ptr<ItemBuff>& buff);

    // Stored buffs in place order (index 0 is place 1); an id that names no buff item leaves none.
    std::vector<std::shared_ptr<ItemBuff>> Store;
    std::vector<std::shared_ptr<UserBuff>> Active;
    // The windows the checks and drops open; replaceable by tests.
    std::shared_ptr<BuffsWindows> Windows = std::make_shared<BuffsWindows>();

private:
    void AddByItemCount(const ItemCountTime& itemCount);
    void RemoveExpired();
    static int PriceForPlace(const std::optional<std::map<int, int>>& prices, std::size_t place);
    static ItemCount Crystals(int count);
    static bool IsOpenBuilding(const std::shared_ptr<UserMapObject>& building, bool available);
    std::shared_ptr<UserBuff> FirstActive(int type) const;
    // The buff items the player holds on the home farm, by id.
    static std::vector<std::shared_ptr<ItemBuff>> HeldBuffs();

    engine::Promise<void> FinishCheck();

    engine::Disposable _timer;
    bool _checking = false;
    bool _checkAgain = false;
};
