#pragma once
// The purchase gate of a building still at its unbuilt first level: its name,
// a picture, a short text and a build button priced with the first item its
// next level costs. UpgradePromise resolves when the player builds through the
// gate and is rejected when it closes otherwise. For a player short of that
// item, the build pack whose ticket upgrades the building slides out beside it.

#include "Static/Items/ItemCount.h"
#include "UI/Screens/Offers/IOfferWindow.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"
#include "engine/core/Sequence.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class MapObject;
class UserOfferBuildObject;
class WindowsController;

class NeedBuyWindow : public AbstractWindow, public IOfferWindow {
public:
    // The picture folder, shared with the level gate.
    static constexpr std::string_view PATH = "img/need_level/";
    // Where the pack's panel stops, on the gate's right edge, and how long both panels slide.
    static constexpr float OFFER_PANEL_SHOWN_X = -140;
    static constexpr float PANEL_TWEEN_DURATION = 0.5f;

    // Each opener returns the window, or null when the controller refuses it or
    // the object has nothing to build (no next level, or one without build items).
    static NeedBuyWindow* OfCommunity(MapObject& mapObject);
    static NeedBuyWindow* OfAnimalUpgrader(MapObject& mapObject);
    static NeedBuyWindow* OfFishStorage(MapObject& mapObject);
    static NeedBuyWindow* OfRailway(MapObject& mapObject);
    // The career building or any other mine.
    static NeedBuyWindow* OfMineCareer(MapObject& mapObject);
    static NeedBuyWindow* OfPvpAirship(MapObject& mapObject);
    // The opener of the object's entity; null for an entity without a gate.
    static NeedBuyWindow* OfMapObject(MapObject& mapObject);
    static NeedBuyWindow* OfMapObject(WindowsController* windows, MapObject& mapObject);

    // The first build item of the object's next level; none without one.
    static std::optional<ItemCount> NeedItemOf(const MapObject& mapObject);

    void Init(MapObject& mapObject, const std::string& entityId, const std::string& descKey, const std::string& imgName,
        const std::string& refer);

    engine::Promise<void> UpgradePromise() const { return _upgradePromise; }
    const std::string& Referrer() const { return referrer; }
    const ItemCount& NeedItem() const { return _needItem; }
    const std::string& PicturePath() const { return _picturePath; }
    // The pack on sale for a player short of the build item; null otherwise.
    bool NeedShowOffer() const;
    UserOffer* Offer() const override;
    // The build button's click: builds when the upgrade check lets it, then closes.
    void OnBuildClick();

    std::optional<ServerLogsParams> LogParams() const override;

protected:
    void BeforeClose() override;
    void OnScaleComplete() override;

private:
    static NeedBuyWindow* Open(WindowsController* windows, MapObject& mapObject, std::string_view entityId);

    void InitBuildButton();
    engine::GameObject* OfferPanel() const;
    // Fills the pack's panel and parks it hidden behind the gate.
    void DrawOfferPanel();
    void InitBuildOfferButton(engine::GameObject* buy);
    void SlideOfferPanelOut();

    engine::Handle<MapObject> _mapObject;
    ItemCount _needItem;
    std::string referrer;
    std::string _picturePath;
    engine::Promise<void> _upgradePromise;
    std::shared_ptr<UserOfferBuildObject> _buildOffer;
    // Whether the pack shows, decided once when the gate is filled.
    bool _needShowOfferSaved = false;
    engine::Sequence _panelsTween;
};
