#pragma once
// The map side of the walking bomber's offer: he walks the farm's roads, with
// an alarm over him until his information window has been read once; every
// expansion bought while the offer runs is blown clear by him in a short
// show; when the offer's time is over with a prize waiting he walks off and a
// prize box stands on his home cell.

#include "Events/UserEvents.h"
#include "IsoEngine/IsoCell.h"
#include "Map/MapObjectPanels.h"
#include "Map/Offers/MapOfferBase.h"
#include "Static/Items/ItemCount.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Vector.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <optional>
#include <vector>

class BomberJack;
class MapHomeExpansion;
class MapObjectDropBoxPrize;
class MapObjectPresetRemovable;
class UserOfferBomber2;

class MapOfferBomber2 : public MapOfferBase {
public:
    static constexpr const char* LOCK_KEY = "lumberjack_2";
    static constexpr const char* HUD_KEY = "def";
    static constexpr float LOCK_PAUSE_SECONDS = 0.5f;

    using MapOfferBase::MapOfferBase;
    ~MapOfferBomber2() override;

    std::shared_ptr<::UserOfferBomber2> UserOfferBomber2() const;
    BomberJack* Bomber() const { return _bomber.Get(); }
    MapObjectDropBoxPrize* Box() const { return _box.Get(); }
    engine::GameObject* AlarmIcon() const { return _alarmIcon.Get(); }
    bool IsLocked() const { return _lock; }
    bool GotThePrize() const { return _gotThePrize; }
    // The offer's cell for him, else his default one.
    IsoCell BomberPosition() const;

    void Start() override;
    void Dispose() override;
    void OnClick();
    void Check();
    IsoCell GetCenterPosition(const std::vector<MapObjectPresetRemovable*>& removables) const;
    engine::Promise<void> RemoveObjects(const std::vector<MapObjectPresetRemovable*>& removables);
    engine::Promise<void> ZoomToBomberJack();
    engine::Promise<void> PlayBoomDynamite();
    void FakeExplodeExpansion(const MapHomeExpansion* expansion, std::vector<ItemCount> drop, const std::vector<int>& removableIds);
    void InitPrizeSequence();
    std::vector<MapObjectPresetRemovable*> GetObjects(const std::vector<int>& ids) const;
    std::optional<std::vector<MapObjectPresetRemovable*>> GetObjects(const MapHomeExpansion& expansion) const;
    engine::Promise<void> OpenOfferInfoWindow();
    engine::Promise<void> OpenOfferFreeBuyWindow(std::vector<MapObjectPresetRemovable*> removables);

private:
    void OnOfferUpdated(const UserEvents::UserOfferUpdated<::UserOfferBomber2>& event);
    void OnBuyExpansion(const UserEvents::MapHomeExpansionBought& event);
    void AddListeners();
    void RemoveListeners();
    void CreateMasterBomber();
    void SpawnAlarm();
    void TakeAlarm(const MapObjectPanels::Panel& panel);
    void DestroyAlarm();
    void SetWalk(bool on);
    bool IsWalking() const;
    void PlayAnimation(const char* animation, bool loop);
    void BomberOut();
    MapObjectDropBoxPrize* SpawnBox();
    void OnBoxClick();
    void DisposeInner(bool needEndManually);
    void SendPrizeCommand();
    // The show's steps that need the bomber; skipped when he is gone.
    engine::Promise<void> BoomAtCell(bool walked);
    std::shared_ptr<MapOfferBomber2> Self();

    engine::Handle<BomberJack> _bomber;
    engine::Handle<MapObjectDropBoxPrize> _box;
    MapObjectPanels::Panel _alarmIcon;
    engine::Disposable _alarmTap;
    std::optional<engine::Promise<void>> _alarmPromise;
    bool _lock = false;
    bool _gotThePrize = false;
    bool _listening = false;
    IsoCell _bomberPosition{22, 59};
    engine::Vector2 _alarmOffset{0.15f, 0.8f};
};
