#pragma once
// The server's behaviour log of the player: each event becomes one "fllogs"
// command riding in the next batch, and nothing waits for its answer. Events
// before the player has a uid are dropped (the low-memory one waits for it).
// It also remembers the last logged window and panel, which other commands name.
// Main thread only.

#include "Network/Logs/ServerLogsParams.h"

#include "engine/core/Event.h"
#include "engine/json/OrderedMap.h"
#include "engine/json/Value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class IServerLogsClip;
class IServerLogsClipEvents;

class ServerLogs {
public:
    using Params = ServerLogsParams::Map;

    // One item's count before the first change of a frame and at its end.
    struct ItemChange {
        int Before = 0;
        int Now = 0;
    };
    using ItemChanges = engine::json::OrderedMap<int, ItemChange>;

    static constexpr std::string_view WIN_OPEN = "winOpen";
    static constexpr std::string_view WIN_CLOSE = "winClose";
    static constexpr std::string_view PANEL_OPEN = "panelOpen";
    static constexpr std::string_view PANEL_CLOSE = "panelClose";
    static constexpr std::string_view START_BUY = "startBuy";
    static constexpr std::string_view GOOGLE_PLAY_PREFIX = "g";
    static constexpr std::string_view WINDOWS_STORE_PREFIX = "w";
    static constexpr std::string_view CODE_WINDOW_SHOW = "ms3";
    static constexpr std::string_view CODE_WINDOW_ClICK = "mc3";
    static constexpr std::string_view PRELOADER_SHOW = "ms2";
    static constexpr std::string_view PRELOADER_ClICK = "mc2";
    static constexpr std::string_view PREROLL_SHOW = "prs";
    static constexpr std::string_view NEW_VERSION_GET = "nwc";
    static constexpr std::string_view GOOGLE_PLAY = "googlePlay";
    static constexpr std::string_view APP_STORE = "appStore";

    ServerLogs() = delete;

    // Queues one event with its parameters (none leaves "data" out); dropped
    // while the player has no uid or there is no request manager.
    static void SendLog(std::string_view action, std::optional<Params> data = std::nullopt);
    // The bank positions shown ("showbankpos"), when there are parameters.
    static void SendBankLogs(const std::optional<ServerLogsParams>& params);

    // --- Windows and panels

    // Listens to the opening and closing of windows and panels until
    // RemoveListeners; both hosts must outlive the listening. Also lets every
    // request name the last window.
    static void OnMainSceneLoaded(IServerLogsClipEvents& windows, IServerLogsClipEvents& panels);
    static void RemoveListeners();
    // The class name of the last logged window while it exists.
    static std::optional<std::string> GetLastWindow();
    // The parameters of the last logged panel while it exists.
    static std::optional<Params> GetLastLogParams();
    static void ResetLastLogClip();

    // --- Events

    // "gl", or "gl_reg" when the server registered the player in this run.
    static void LoadGame();
    static void SoftLoadGame();
    // "sr1" (or "sr1_reg").
    static void SocketConnect();
    // "sr0_" + type, "sr0" for a negative type (or "sr0_reg").
    static void SocketDisconnect(std::int32_t type);
    static void WebSocketDisconnectOnError();
    static void TutorStep(std::string_view step);
    // Only levels 2 and 3 are logged.
    static void OnLevelUp(std::optional<int> levelId);
    // A rule of a server-driven action completed; a negative rule id is the action itself.
    static void OnActionRuleComplete(int ruleId, int actionId);
    static void ItemsChanged(const ItemChanges& items);
    // Sends "mem", waiting in one-second steps for the uid when there is none yet.
    static void OnLowMemory();
    // `data` is the attribution partner's text or map; `appsFlyerId` its device id.
    static void SendAppsFlyerConversionData(engine::json::Value data, std::string appsFlyerId);
    static void SendAppsFlyerAttributionData(engine::json::Value data, std::string appsFlyerId);
    static void OnFriendsLoadError(std::string msg);
    static void FacebookMarketingBannerClick(Params map);
    static void FacebookMarketingBannerShow(Params map);
    static void OnPresetAbort(Params map);
    static void VideoViewed();
    // "show_int:" + the text of the map's "type_ads".
    static void OnShowInterstitial(const Params& map);
    static void SendFPS(int fps);
    static void PaymentErrorFromAne(std::string val);
    static void PaymentBefore(std::string val);
    static void PaymentGotGoodAnswerFromServer(std::string val);
    static void PaymentGotBadAnswerFromServer(std::string val);
    static void InviteSuccessFromLocation(std::string val);
    static void ShareSuccess();
    static void SendCheckingSubscription();
    static void SendTryActivateLog(bool activate, bool isActivateLocked);
    static void SendTutorPosStartLog();
    static void SendTutorPosChooseObjectLog(int objectId, int entityId);
    static void SendTutorPosEndLog(bool result);
    static void GooglePlayButtonAction(std::string_view place);
    static void AppStoreButtonAction(std::string_view place);
    static void WindowsStoreButtonAction(std::string_view place);
    static void StartBuy(int bankItemId);
    static void SocialConnect(std::string sn);
    static void SocialGroupClick(std::string sn);
    static void OnChangeArea(int areaId, std::string userId);
    // "ad_id", then the entries of `params`, which may replace it.
    static void OnAdvertSeen(int advertId, const std::optional<Params>& params = std::nullopt);
    static void OnAdvertBubbleSeen(
        std::string place, std::optional<int> advertId, const std::optional<Params>& params = std::nullopt);
    // Once per class name in a run, while the player's switch is on.
    static void NoContentLog(const std::string& className, int areaId);
    // Gathers the keys missing in one frame into one event, each key once per
    // locale, while the player's switch is on.
    static void NoLocalizeLog(const std::string& key);
    static void Feedback(int stars, std::string email, std::string message);

    // Raised on every push-channel mark, whether or not it could be sent.
    static inline engine::Event<> SocketConnected;
    static inline engine::Event<std::int32_t> SocketDisconnected;

private:
    static bool HasUid();
    static bool WasRegisterFromServer();
    static std::string RegisteredOr(std::string_view registered, std::string action);
    static engine::json::Value SocialNetworkKey();

    static void OnWindowOpened(const IServerLogsClip* window);
    static void OnWindowClosed(const IServerLogsClip* window);
    static void OnPanelOpened(const IServerLogsClip* panel);
    static void OnPanelClosed(const IServerLogsClip* panel);
    static void LogClipEvent(std::string_view action, const ServerLogsParams& params);

    static void OnLowMemoryTick();
    static void FlushNotLoggedLocalizes();
};
