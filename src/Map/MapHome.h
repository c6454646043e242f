#pragma once
// The farm map, own or a friend's: its fixed cells (start and exits), its
// expansions, the player's figure on the own farm, and a camera opening that
// waits until the game says the map is fully shown and then flies from the
// start cell to the nearest building unless the player has moved the camera
// meanwhile. On the own farm the postmen come and go with the lottery's
// prize and the level-up drop box.

#include "Events/UserEvents.h"
#include "Map/MapBase.h"

#include "engine/core/Disposable.h"

#include <memory>
#include <optional>
#include <vector>

class DropBoxPostman;
class MapObjectDeliveryCar;
class EstateRestorerCar;
class EstateRestorerPers;
class FlowerPers;
class IOfferIconTimerData;
class MapSurfaceExpansions;
class MapObjectDropBoxPrize;
class MapObjectEstatePostman;
class MapObjectHelicopterBase;
class MapHomeExpansion;
class MapObjectPresetRemovable;
class MapObjectStoryOffer;
class UserStoryOffer;
class UserMapExpansion;
class MapObjectOrdersBoard;
class MapObjectOrdersBoardCar;
class MapObjectRailwayStation;
class MapObjectTrain;
class MapObjectTutorPers;
class MapOfferController;
class MapPersOrderController;
class Postman;
class Worker1;

class MapHome : public MapBase {
public:
    static constexpr IsoCell START_POSITION{22, 69};
    static constexpr IsoCell LEFT_EXIT{-6, 73};
    static constexpr IsoCell RIGHT_EXIT{21, -13};
    static constexpr IsoCell RIGHT_EXIT_OLD{21, 9};
    // Frames the opening waits after the map is shown.
    static constexpr int OPENING_FRAMES = 5;
    static constexpr float OPENING_FLIGHT_SECONDS = 1.15f;

    MapHome();
    ~MapHome() override;

    // The old exit while the server's farm layout is older than version 3.
    static IsoCell GetRightExitPath();

    std::unique_ptr<MapSurfaceExpansions> Expansions;
    engine::Handle<MapObjectOrdersBoard> OrdersBoard;
    engine::Handle<MapObjectOrdersBoardCar> OrdersCar;
    engine::Handle<MapObjectDeliveryCar> DeliveryCar;
    engine::Handle<MapObjectRailwayStation> RailwayStation;
    engine::Handle<MapObjectTrain> Train;
    engine::Handle<MapObjectHelicopterBase> HelicopterBase;
    engine::Handle<Postman> LotteryPostman;
    engine::Handle<::DropBoxPostman> DropBoxPostman;
    engine::Handle<MapObjectDropBoxPrize> DropBoxPrize;
    engine::Handle<::MapObjectEstatePostman> MapObjectEstatePostman;
    engine::Handle<EstateRestorerPers> EstateRestorer;
    engine::Handle<::EstateRestorerCar> EstateRestorerCar;
    engine::Handle<MapObjectTutorPers> Alice;
    engine::Handle<Worker1> WorkerHummer;
    // The own farm only: the characters who bring orders.
    std::unique_ptr<MapPersOrderController> PersOrderController;
    // The own farm's host of the running flower event; at most one.
    engine::Handle<::FlowerPers> FlowerPers;
    // The offers that live on this map; made and started at the end of Init.
    std::unique_ptr<::MapOfferController> MapOfferController;

    bool IsEnabledForTutorController() const override { return true; }
    engine::Promise<void> Init(Progress onProgress) override;
    IsoCell StartPosition() const override { return START_POSITION; }
    engine::Promise<void> GoToStartPosition() override;
    void CreatePlayer() override;
    void SetPlayerPosition() override;
    // A cell of a locked expansion is never free.
    bool IsTileFree(IsoCell pos, const IsoObject* target) const override;
    void SetDisposed() override;
    void CreateRenderer() override;

    // The own farm opens on the built object nearest the start cell, the first
    // in model order on a tie; any other farm on the start cell.
    IsoCell NextGoPosition() const;

    // The scene object of the story offer building, when the map shows one.
    MapObjectStoryOffer* GetStoryOfferMapObject() const;
    // The animal upgrader building (model id "AnimalUpgrader"), or none.
    MapObject* GetAnimalUpgrader() const;
    // The preset removables anchored in the expansion; for a player's expansion
    // none when no scene part shows it.
    std::vector<MapObjectPresetRemovable*> GetAllRemovableByExpansion(const MapHomeExpansion& expansion) const;
    std::optional<std::vector<MapObjectPresetRemovable*>> GetAllRemovableByExpansion(const UserMapExpansion& expansion) const;

    // The second estate's postman, made once on the own farm while that estate
    // is open and its treasury pass is not over.
    ::MapObjectEstatePostman* CreatePostman();
    // The restorer and its car, made once on the own farm once the restorer has its record.
    void CreateEstateRestorer();
    // The lottery postman comes (walking in when asked) while a prize waits, and goes with it.
    void OnUpdateLottery(bool needComeIn);
    void OnUpdateDropBox() { OnUpdateDropBox(true); }
    // A level-up drop box brings its parcel, carried in when asked, else laid at
    // once; the parcel goes when no box is left.
    void OnUpdateDropBox(bool needComeIn);
    // The parcel on the postman's drop cell.
    void CreateDropBox();
    // The tutorial neighbour on the placeholder neighbour's farm, waiting for the tutorial.
    MapObjectTutorPers& CreateAlice();
    // The teletype tutorial's worker, made once.
    Worker1& CreateWorkerHummer();
    // The own farm gets the host of the first running flower event, unless it has one.
    void CreateFlowerPers();
    // A flower event's icon that came brings the event's host when the farm has none.
    void OnOfferAdd(const IOfferIconTimerData* userOffer);
    // A story offer's icon that went gives the plot back its placeholder; a
    // flower event's takes its host away.
    void OnOfferRemove(const IOfferIconTimerData* userOffer);
    // The story offer plot shows the offer's building, or the placeholder without
    // one; resolved once the building's content has loaded.
    engine::Promise<void> CreateStoryOfferObject(const std::shared_ptr<UserStoryOffer>& storyOffer);

protected:
    void OnDestroy() override;

private:
    // The vehicles every farm has and the buildings they serve.
    void CreateCommonObjects();
    // The own farm follows its lottery and drop box.
    void AddListeners();
    void OnExpansionsUpdate(const MapEvents::UserMapExpansionsUpdate& e);
    // A flower event that came brings its host; one that went takes it away.
    // A story offer that came or went changes the story offer plot's building.
    void OnOffersUpdated(const UserEvents::UserOffersUpdated& e);
    // The own farm's plot shows the first running story offer's building.
    void PlaceStoryOffer();
    // Whether the map and its camera are still there for the opening's next step.
    bool CameraAlive() const;

    bool _friendListener = false;
    bool _offersListener = false;
    engine::Disposable _lotteryListener;
    engine::Disposable _dropBoxListener;
    engine::Disposable _offerAddListener;
    engine::Disposable _offerRemoveListener;
};
