#pragma once
// The offer wall's controller, made on first use. It prepares the placements
// the server names for the player, tells the bank which are ready and opens
// them, and converts the items the offer wall paid (kinds with a "tapjoy"
// target) through the server, one kind at a time, once every window is closed.
// The SDK is reached through the advert SDK stand-in ("tapjoy").

#include "Network/Sockets/AliveGuard.h"
#include "Platform/Mobile/Tapjoy/TapjoyPlacement.h"

#include "engine/core/Disposable.h"
#include "engine/json/OrderedMap.h"
#include "engine/json/Value.h"

#include <memory>
#include <optional>
#include <string>

class Item;
struct TapjoySettings;

class TapjoyController {
public:
    static constexpr const char* TAG = "[TapjoyController] ";
    static constexpr const char* SDK = "tapjoy";

    TapjoyController();
    virtual ~TapjoyController();
    TapjoyController(const TapjoyController&) = delete;
    TapjoyController& operator=(const TapjoyController&) = delete;

    static TapjoyController& Instance();
    // Replaces the one instance; null makes a fresh one on the next use (tests).
    static void SetInstance(std::shared_ptr<TapjoyController> instance);

    // Settings with the key already applied change nothing; an empty key drops every placement.
    void Update(const std::optional<TapjoySettings>& settings);
    bool IsPlacementReady(const Item& item) const;
    // Opens the placement's content when it is ready, with the click's log.
    void ShowPlacement(const Item& item);
    // The first placement that stands for the item; null for none.
    const TapjoyPlacement* GetPlacementByItem(const Item& item) const;
    // Converts one held kind once the windows close; the answer starts the next check.
    virtual void CheckConvert();

    // The SDK's reports.
    void OnConnectSuccess();
    void OnConnectFailure(int code, const std::string& message);
    void OnContentShown(const std::string& placement);

    engine::json::OrderedMap<std::string, TapjoyPlacement> Placements;

private:
    void StartItemWatch();
    void OnSdkEvent(const std::string& event, const engine::json::Value& arguments);
    static bool IsContentReady(const std::string& placement);
    static std::shared_ptr<Item> FirstHeldConvertible();
    // False when nothing could be sent.
    bool Convert(const Item& item);

    std::string _currentSdkKey;
    bool _inited = false;
    bool _isChecking = false;
    bool _connecting = false;
    engine::CompositeDisposable _subscriptions;
    AliveGuard _alive;

    static inline std::shared_ptr<TapjoyController> _instance;
};
