#pragma once
// The one place that makes the panels over map objects, in the main scene:
// named bubbles from their "Panels/" templates (any number, each owned by its
// caller), concrete panels from a table, and the one variable panel through
// its host, which closes whenever a window opens. The behaviour log hears of
// every variable panel opened and closed.

#include "Network/Logs/IServerLogsClipEvents.h"
#include "UI/Floating/ConcretePanelType.h"
#include "UI/Floating/PanelType.h"
#include "UI/Floating/VariablePanelLoader.h"

#include "engine/core/Disposable.h"
#include "engine/core/Event.h"
#include "engine/core/Promise.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

class MapObject;
class MapObjectFruitTree;
class MapObjectProductionAbstract;
class MapProcessPanel;
class UiPanelBase;

class FloatingPanelsManager : public engine::Component, public IServerLogsClipEvents {
public:
    using Panel = engine::Handle<UiPanelBase>;

    static constexpr std::string_view INFO = "InfoBubble";
    static constexpr std::string_view SMALL_INFO = "SmallInfoBubble";
    static constexpr std::string_view FRIEND_TREE = "FriendTreeBubble";
    static constexpr std::string_view LOCK = "LockBubble";
    static constexpr std::string_view UNLOCK = "UnlockBubble";
    static constexpr std::string_view ITEM = "ItemBubble";
    static constexpr std::string_view TEXT = "TextBubble";
    static constexpr std::string_view FINGER = "FingerBubble";
    static constexpr std::string_view FARMER_PASS = "FarmerPassBubble";
    static constexpr std::string_view ZZZ = "ZzzBubble";
    static constexpr std::string_view PANEL_BONE = "panel";
    static constexpr std::string_view AD = "AdBubble";
    static constexpr std::string_view DOUBLE_ITEM_AD = "DoubleItemAdBubble";
    static constexpr std::string_view BUILD = "BuildBubble";
    static constexpr std::string_view PERS = "PersBubble";
    static constexpr std::string_view NEW_PERS = "NewPersBubble";
    static constexpr std::string_view PERS_ADWERT = "PersAdvBubble";
    static constexpr std::string_view DECOR_REWARD = "DecorRewardAlarm";
    static constexpr std::string_view WORKERS = "WorkersBubble";
    static constexpr std::string_view WISH_TREE_GIFT = "WishTreeGiftBubble";
    static constexpr std::string_view PARTY_GUEST_SMALL = "PartyGuestBubbleSmall";
    static constexpr std::string_view PARTY_GUEST_BIG = "PartyGuestBubbleBig";
    static constexpr std::string_view PARTY_PREMIUM = "PartyPremiumBubble";
    static constexpr float CONCRETE_HEIGHT = 0.9f;

    // Templates of the concrete panels; a type not set here comes from its panel template file.
    std::map<ConcretePanelType, engine::Template> concreteUiPanels;
    // The variable-panel host: a floating canvas whose content holds a VariablePanelLoader.
    std::optional<engine::Template> hostTemplate;

    engine::Event<UiPanelBase*> VariablePanelOpenEvent;
    engine::Event<UiPanelBase*> PanelOpenEvent;
    engine::Event<UiPanelBase*> PanelClosedEvent;

    // --- Named bubbles: each resolves with the panel spawned under the object, or
    // is rejected when its template is missing or the object went meanwhile.
    engine::Promise<Panel> SpawnAlarmPanel(MapObject& obj) { return _spawn(obj, INFO); }
    engine::Promise<Panel> SpawnSmallAlarmPanel(MapObject& obj) { return _spawn(obj, SMALL_INFO); }
    engine::Promise<Panel> SpawnFriendTreeAvatarPanel(MapObject& obj) { return _spawn(obj, FRIEND_TREE); }
    engine::Promise<Panel> SpawnLockPanel(MapObject& obj) { return _spawn(obj, LOCK); }
    engine::Promise<Panel> SpawnUnlockPanel(MapObject& obj) { return _spawn(obj, UNLOCK); }
    engine::Promise<Panel> SpawnItemPanel(MapObject& obj) { return _spawn(obj, ITEM); }
    engine::Promise<Panel> SpawnTextPanel(MapObject& obj) { return _spawn(obj, TEXT); }
    engine::Promise<Panel> SpawnFingerPanel(MapObject& obj) { return _spawn(obj, FINGER); }
    engine::Promise<Panel> SpawnFarmerPassPanel(MapObject& obj) { return _spawn(obj, FARMER_PASS); }
    engine::Promise<Panel> SpawnZzz(MapObject& obj) { return _spawn(obj, ZZZ); }
    engine::Promise<Panel> SpawnPersAdvertPanel(MapObject& obj) { return _spawn(obj, PERS_ADWERT); }
    engine::Promise<Panel> SpawnDecorRewardPanel(MapObject& obj) { return _spawn(obj, DECOR_REWARD); }
    engine::Promise<Panel> SpawnWorkersAlarmPanel(MapObject& obj) { return _spawn(obj, WORKERS); }
    engine::Promise<Panel> SpawnGiftAlarmPanel(MapObject& obj) { return _spawn(obj, WISH_TREE_GIFT); }
    engine::Promise<Panel> SpawnPartyGuestSmallPanel(MapObject& obj) { return _spawn(obj, PARTY_GUEST_SMALL); }
    engine::Promise<Panel> SpawnPartyGuestBigPanel(MapObject& obj) { return _spawn(obj, PARTY_GUEST_BIG); }
    engine::Promise<Panel> SpawnPartyPremiumPanel(MapObject& obj) { return _spawn(obj, PARTY_PREMIUM); }
    engine::Promise<Panel> SpawnAdPanel(MapObject& obj) { return _spawn(obj, AD); }
    engine::Promise<Panel> SpawnPersPanel(MapObject& obj);
    engine::Promise<Panel> SpawnDoubleItemAdPanel(MapObject& obj) { return _spawn(obj, DOUBLE_ITEM_AD); }
    engine::Promise<Panel> SpawnBubbleBuildPanel(MapObject& obj) { return _spawn(obj, BUILD); }

    engine::Promise<Panel> SpawnPanelByNameAsync(MapObject& obj, std::string_view name,
        std::optional<float> heightPercent = std::nullopt, std::optional<float> widthPercentFromCenter = std::nullopt);
    // Null when the table has no template of the type or it carries no panel.
    UiPanelBase* SpawnConcretePanel(MapObject& obj, ConcretePanelType type,
        std::optional<float> heightPercent = std::nullopt, std::optional<float> widthPercentFromCenter = std::nullopt);
    // Instantiates under the object, binds the panel and places it one frame
    // later: at the object's "panel" bone, else over its collider when a fraction is given.
    UiPanelBase* SpawnPanelInner(const engine::Template& source, MapObject& obj, std::optional<float> heightPercent,
        std::optional<float> widthPercentFromCenter);

    // --- The variable panel
    UiPanelBase* OpenVariablePanel(PanelType type, MapObject& obj, bool closeOnTouchMiss);
    template <class T>
    T* OpenVariablePanelOnPage(PanelType type, MapObject& obj, int currentPage)
    {
        SubscribeWindows();
        T* opened = VariablePanelInstance()->OpenPanelOnPage<T>(type, &obj, currentPage);
        VariablePanelOpenEvent.Invoke(opened);
        return opened;
    }
    // The build panel over a building under construction; the object's
    // BuildPanelOpenned flag holds while it is open.
    UiPanelBase* OpenBuildingBuildNewPanel(MapObject& obj);
    // The process panel of type Process, set up for a field, a building under
    // construction or a fruit tree; null when its template carries no such panel.
    MapProcessPanel* OpenCropsProcessPanel(MapObjectProductionAbstract& field);
    MapProcessPanel* OpenBuildingBuildPanel(MapObject& obj);
    MapProcessPanel* OpenFruitTreePanel(MapObjectFruitTree& tree);
    // The host, made anew when it went with the map object it hung under.
    VariablePanelLoader* VariablePanelInstance();

    engine::Disposable SubscribeOpened(Handler handler) override;
    engine::Disposable SubscribeClosed(Handler handler) override;

protected:
    void OnDestroy() override;

private:
    engine::Promise<Panel> _spawn(MapObject& obj, std::string_view name);
    void SubscribeWindows();
    void PlaceNextFrame(engine::GameObject& instance, MapObject& obj, std::optional<float> heightPercent,
        std::optional<float> widthPercentFromCenter);
    static engine::Template MakeHostTemplate();

    engine::Handle<VariablePanelLoader> _variablePanelInstance;
    bool subscribed = false;
    engine::Disposable _windowOpenSubscription;
    engine::CompositeDisposable _hostSubscriptions;
};
