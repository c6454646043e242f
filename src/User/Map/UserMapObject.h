#pragma once
// One object on one of the player's maps, on the model side: what the server
// says about it (id, cell, rotation, level, construction), its components, and
// its own commands. A command changes the model at once, raises the object's
// update event and queues one server command; it never waits for the answer.

#include "User/Map/Components/UserMapComponentList.h"
#include "User/Map/Components/UserMapObjectAbstractComponent.h"

#include "engine/core/Promise.h"
#include "engine/core/Reactive.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class AdOptions;
class Entity;
class EntityLevel;
class UserMap;
struct ItemCount;
struct ServerUserMapObject;

class UserMapObject : public std::enable_shared_from_this<UserMapObject> {
public:
    static constexpr int STATE_WORK = 0;
    static constexpr int STATE_BUILD = 1;
    static constexpr int BUILD_MAX_PROGRESS = 100;

    struct Cell {
        int x = 0;
        int y = 0;
        bool operator==(const Cell&) const = default;
    };
    // [id (negative: removed), entity id, x, y, rotated]; may stop after any of them.
    using MapRow = std::vector<int>;
    // A removal that waits for another command: the step runs when it resolves.
    using Delay = std::optional<engine::Promise<void>>;

    UserMapObject(int id, std::shared_ptr<::Entity> entity, ::UserMap* userMap);
    virtual ~UserMapObject();
    UserMapObject(const UserMapObject&) = delete;
    UserMapObject& operator=(const UserMapObject&) = delete;

    virtual void UpdateBase(const MapRow& mapData);
    virtual void Update(const ServerUserMapObject& objData);
    virtual void UpdateData(const ServerUserMapObject& objData);
    // Clearing for the items of the level.
    virtual bool Remove(bool needTrigger, Delay delayServerRequest = std::nullopt, bool needRemoveComponents = true);
    // Clearing for story energy.
    virtual bool RemoveForEnergy(
        bool needTrigger, Delay delayServerRequest = std::nullopt, bool needRemoveComponents = true);
    // Clearing after a watched advert.
    virtual bool RemoveForAd(
        bool needTrigger, Delay delayServerRequest, bool needRemoveComponents, const AdOptions& adOptions);
    // Off the map without a command: another command removes it on the server.
    virtual void ForceFreeRemove();
    virtual bool CanUpgrade(bool withBuy) const;
    virtual bool Upgrade();
    // An upgrade paid with one special item (a storage ticket or the watering can).
    virtual bool UpgradeForItem(const ItemCount& itemCount);
    virtual void StartBuild();

    const Cell& Position() const { return position; }
    void SetPosition(Cell cell) { position = cell; }
    bool IsUnderConstruction() const { return State.Value() == STATE_BUILD; }
    std::int64_t BuildTimeLeft() const;
    std::int64_t TimePast() const;
    int GetBuildTimeProgress() const;
    int GetMoney2ForBuildSpeedUp() const;
    bool HasFreeBuildSpeedUp() const;
    bool HasBuildSpeedUpAdvert() const;
    bool CanRemoveForEnergy() const;
    // The story energy clearing costs now, with a running energy storm.
    int NeedEnergy() const;
    // The same without the storm.
    int RealNeedEnergy() const;
    std::shared_ptr<EntityLevel> NextLevel() const;
    bool CanMove() const;
    bool CanMoveToStore() const;
    bool IsInEditMode() const { return Id < 0; }

    template <class T>
    T& AddUserMapComponent()
    {
        return _components.template Add<T>(*this);
    }
    template <class T>
    void DestroyComponent()
    {
        _components.template Destroy<T>();
    }
    template <class T>
    T* GetUserMapComponent() const
    {
        return _components.template Get<T>();
    }
    template <class T>
    bool HasUserMapComponent() const
    {
        return _components.template Has<T>();
    }
    template <class T>
    bool HasUserMapComponent(T*& component) const
    {
        return _components.template Has<T>(component);
    }
    const auto& GetAllUserMapComponents() const { return _components.All(); }
    void ClearComponents() { _components.DestroyAll(); }

    // Always five values: the id (negated when removed), entity id, x, y, 1 or 0.
    MapRow GetBaseData() const;
    // The components' record as JSON text without default members; none when empty.
    std::optional<std::string> GetObjectData() const;
    std::string GetAssetPath() const;
    void SetLevel(std::shared_ptr<EntityLevel> value) { Level = std::move(value); }
    // Takes the catalogue's current record of the same id, when it is another one.
    void UpdateEntity();
    // Farm-editor build only; elsewhere it throws std::logic_error.
    void SetEditorEntity(std::shared_ptr<::Entity> entity, bool needEvent);
    void TutorBuildComplete();
    // Finishes construction for premium currency.
    bool SpeedUpBuild();
    // Shortens construction after a watched advert; none means no advert was watched.
    bool SpeedUpBuildAdv(const AdOptions* adOptions);

    int EnergySpend = 0;
    int Id = 0;
    std::shared_ptr<::Entity> Entity;
    engine::ReactiveProperty<int> State{STATE_WORK};
    std::shared_ptr<EntityLevel> Level;
    bool IsRotated = false;
    bool IsRemoved = false;
    bool IsStatic = false;
    // Null once the map is gone.
    ::UserMap* UserMap = nullptr;
    std::int64_t BuildTime = 0;

protected:
    // The owner of the map is the player who runs the game.
    bool IsOwnerCurrent() const;
    // The map's area id, sent as "areaid".
    int AreaId() const;
    void RaiseUpdate();
    // Marks the object removed and takes it off its map, at once or after the delay.
    void TakeOffMap(bool needTrigger, const Delay& delay, bool needRemoveComponents);

private:
    Cell position;
    UserMapComponentList<UserMapObjectAbstractComponent, UserMapObject> _components;
};
