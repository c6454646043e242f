/*
 * Sends the game's behaviour events to the server: most event methods come down to an action
 * string with optional parameters, which SendLog hands to the query manager as a LogOperation.
 * Window and panel events arrive through the subscriptions made in OnMainSceneLoaded, which also
 * update the clips remembered for GetLastWindow and GetLastLogParams. An event raised before the
 * player has a uid is dropped, except low memory, which a timer tries again each second. Missing
 * texts are gathered and sent together on the next frame. The state is kept at file level, so it
 * outlives a single scene.
 */
#include "Network/Logs/ServerLogs.h"

#include "Game.h"
#include "Localization/GameLocalization.h"
#include "Network/Logs/IServerLogsClip.h"
#include "Network/Logs/IServerLogsClipEvents.h"
#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Session/LogOperation.h"
#include "Network/Queries/Operations/Api/Session/ShowBankPos.h"
#include "Network/Queries/QueryManager.h"
#include "Platform/Adapter/SocialNetwork.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/Disposable.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

namespace {

// A clip remembered past its event, reached only while it exists.
struct ClipRef {
    // May dangle once Life has expired, so it is to be read through Get.
    const IServerLogsClip* Clip = nullptr;
    std::weak_ptr<const void> Life;

    // A weak pointer that was never set counts as expired too, so an empty ClipRef gives null
    // without a flag of its own.
    const IServerLogsClip* Get() const { return Life.expired() ? nullptr : Clip; }
};

// The window of the last logged window opening, and the panel of the last
// logged panel opening; closing forgets neither.
ClipRef LAST_WINDOW;
ClipRef LAST_LOG_CLIP;
engine::CompositeDisposable _listeners;
// The timer waiting for the uid to send a low-memory event.
engine::Disposable _memLogObservable;
// Reported once per run.
std::unordered_set<std::string> _loggedClassNames;
// The locale _loggedLocalizes holds for.
std::string _lastLand;
// Holds keys already taken for sending, while those still waiting are in _notLoggedLocalizes;
// NoLocalizeLog has to look in both.
std::unordered_set<std::string> _loggedLocalizes;
// Waiting for the next frame's report, in the order they were missed.
std::vector<std::string> _notLoggedLocalizes;

// Gives null instead of throwing, so a log that cannot be sent is skipped without disturbing the
// game code that raised it.
QueryManager* LogsQueryManager() { return Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr; }

void LogInfo(const std::string& text) { engine::Log::Write(engine::LogLevel::Info, text); }

} // namespace

void ServerLogs::SendLog(std::string_view action, std::optional<Params> data)
{
    QueryManager* manager = LogsQueryManager();
    // The event is dropped here, not kept for later; a caller whose event must survive until the
    // uid is known has to wait for it, as OnLowMemory does.
    if (!HasUid() || manager == nullptr) {
        return;
    }
    manager->MultiRequest(std::make_shared<LogOperation>(std::string(action), std::move(data)));
}

void ServerLogs::SendBankLogs(const std::optional<ServerLogsParams>& params)
{
    QueryManager* manager = LogsQueryManager();
    // A clip without parameters has no bank position to report.
    if (!params || manager == nullptr) {
        return;
    }
    manager->MultiRequest(std::make_shared<ShowBankPos>(params->Params));
}

// --- Windows and panels

void ServerLogs::OnMainSceneLoaded(IServerLogsClipEvents& windows, IServerLogsClipEvents& panels)
{
    // Installed as a callback, so the window's name is looked up when it is asked for, not now.
    // RemoveListeners leaves it in place.
    BaseApiRequest::GetLastWindow = [] { return GetLastWindow(); };
    // The subscriptions add up: a second call for the same hosts without RemoveListeners in
    // between would log each event twice.
    _listeners.Add(windows.SubscribeOpened(&OnWindowOpened));
    _listeners.Add(windows.SubscribeClosed(&OnWindowClosed));
    _listeners.Add(panels.SubscribeOpened(&OnPanelOpened));
    _listeners.Add(panels.SubscribeClosed(&OnPanelClosed));
}

void ServerLogs::RemoveListeners() { _listeners.Clear(); }

std::optional<std::string> ServerLogs::GetLastWindow()
{
    // A window that is closed but still exists is named here; one that has been destroyed gives
    // none.
    const IServerLogsClip* window = LAST_WINDOW.Get();
    return window != nullptr ? std::optional(window->ClassName()) : std::nullopt;
}

std::optional<ServerLogs::Params> ServerLogs::GetLastLogParams()
{
    const IServerLogsClip* panel = LAST_LOG_CLIP.Get();
    // The parameters are read from the panel at the time of asking, so they can differ from those
    // logged when it opened.
    std::optional<ServerLogsParams> params = panel != nullptr ? panel->LogParams() : std::nullopt;
    return params ? std::optional(std::move(params->Params)) : std::nullopt;
}

// Forgets only the panel; the remembered window stays.
void ServerLogs::ResetLastLogClip() { LAST_LOG_CLIP = {}; }

void ServerLogs::OnWindowOpened(const IServerLogsClip* window)
{
    std::optional<ServerLogsParams> params = window != nullptr ? window->LogParams() : std::nullopt;
    // A clip that is already gone and one that is not logged end alike, and neither replaces the
    // remembered window.
    if (!params) {
        return;
    }
    // Stored before the logging, so whatever asks GetLastWindow in the course of it already gets
    // this window.
    LAST_WINDOW = {window, window->LifeToken()};
    LogClipEvent(WIN_OPEN, *params);
    // "pos" goes before "val": a window with both sends the bank log and no "w_show". The opening
    // event itself has been sent in either case.
    if (params->Params.contains("pos")) {
        SendBankLogs(params);
    } else if (params->Params.contains("val")) {
        SendLog("w_show", params->Params);
    }
}

void ServerLogs::OnWindowClosed(const IServerLogsClip* window)
{
    // Asked for again at closing, so the log carries the parameters as they are now, not as they
    // were at the opening.
    std::optional<ServerLogsParams> params = window != nullptr ? window->LogParams() : std::nullopt;
    if (params) {
        LogClipEvent(WIN_CLOSE, *params);
    }
}

void ServerLogs::OnPanelOpened(const IServerLogsClip* panel)
{
    std::optional<ServerLogsParams> params = panel != nullptr ? panel->LogParams() : std::nullopt;
    if (!params) {
        return;
    }
    // Kept apart from LAST_WINDOW, so opening a panel does not change what GetLastWindow answers.
    LAST_LOG_CLIP = {panel, panel->LifeToken()};
    LogClipEvent(PANEL_OPEN, *params);
    if (params->Params.contains("pos")) {
        SendBankLogs(params);
    }
}

void ServerLogs::OnPanelClosed(const IServerLogsClip* panel)
{
    std::optional<ServerLogsParams> params = panel != nullptr ? panel->LogParams() : std::nullopt;
    if (params) {
        LogClipEvent(PANEL_CLOSE, *params);
    }
}

void ServerLogs::LogClipEvent(std::string_view action, const ServerLogsParams& params)
{
    // Written to the local log first, so the event shows there even when SendLog drops it for want
    // of a uid.
    LogInfo("[" + std::string(action) + "] " + params.ToString());
    SendLog(action, params.Params);
}

// --- Events

void ServerLogs::LoadGame() { SendLog(RegisteredOr("gl_reg", "gl")); }

void ServerLogs::SoftLoadGame() { SendLog("gsl"); }

void ServerLogs::SocketConnect()
{
    // Subscribers are told whether or not the log can be sent.
    SocketConnected.Invoke();
    SendLog(RegisteredOr("sr1_reg", "sr1"));
}

void ServerLogs::SocketDisconnect(std::int32_t type)
{
    SocketDisconnected.Invoke(type);
    // For a player not registered from the server, type 3 gives "sr0_3", 0 gives "sr0_0" and a
    // negative type plain "sr0". For a registered one the action is "sr0_reg" whatever the type,
    // which then reaches only the subscribers.
    SendLog(RegisteredOr("sr0_reg", type < 0 ? "sr0" : "sr0_" + std::to_string(type)));
}

void ServerLogs::WebSocketDisconnectOnError() { SendLog("sr0_we"); }

void ServerLogs::TutorStep(std::string_view step) { SendLog("t:" + std::string(step)); }

void ServerLogs::OnLevelUp(std::optional<int> levelId)
{
    // An empty level equals neither number, so it sends nothing, like any level other than 2 and
    // 3. Level 3 goes out as "t:34_levelup".
    if (levelId == 3) {
        TutorStep("34_levelup");
    } else if (levelId == 2) {
        TutorStep("28_levelup");
    }
}

void ServerLogs::OnActionRuleComplete(int ruleId, int actionId)
{
    Params data{{"type", "complete"}, {"id", actionId}};
    // A negative rule id means no rule, while 0 is a real one. Rule 5 with action 7 sends
    // "abr_rule" with id 7 and rule_id 5; rule -1 sends "abr" with id 7 alone.
    if (ruleId >= 0) {
        data["rule_id"] = ruleId;
    }
    SendLog(ruleId >= 0 ? "abr_rule" : "abr", std::move(data));
}

void ServerLogs::ItemsChanged(const ItemChanges& items)
{
    engine::json::Value changes = engine::json::Value::object();
    for (const auto& [itemId, change] : items) {
        // "c" is the change and "r" the resulting count: item 12 going from 4 to 10 gives "12":
        // {"c": 6, "r": 10}. The id is turned into text because JSON object keys are strings.
        changes[std::to_string(itemId)] = {{"c", change.Now - change.Before}, {"r", change.Now}};
    }
    // Dumped to text, so "data" carries a string that holds JSON, not a nested object.
    engine::json::Value text = engine::json::Value{{"it", std::move(changes)}}.dump();
    SendLog("ch_it", Params{{"data", std::move(text)}});
}

void ServerLogs::OnLowMemory()
{
    if (HasUid()) {
        SendLog("mem");
        return;
    }
    // One timer serves any number of warnings, so several of them before the uid is known lead to
    // a single event.
    if (_memLogObservable.IsDisposed()) {
        _memLogObservable = Utils::ForEachSecond(&OnLowMemoryTick);
    }
}

void ServerLogs::OnLowMemoryTick()
{
    if (HasUid()) {
        SendLog("mem");
        // Stopped after the first send; otherwise the event would be repeated each second.
        _memLogObservable.Dispose();
    } else if (Game::Instance() == nullptr) {
        // With the game instance gone, the wait ends without sending anything.
        _memLogObservable.Dispose();
    }
}

void ServerLogs::SendAppsFlyerConversionData(engine::json::Value data, std::string appsFlyerId)
{
    SendLog("af", Params{{"data", std::move(data)}, {"uid", std::move(appsFlyerId)}});
}

void ServerLogs::SendAppsFlyerAttributionData(engine::json::Value data, std::string appsFlyerId)
{
    SendLog("af_att", Params{{"data", std::move(data)}, {"uid", std::move(appsFlyerId)}});
}

void ServerLogs::OnFriendsLoadError(std::string msg) { SendLog("fr_error", Params{{"msg", std::move(msg)}}); }

void ServerLogs::FacebookMarketingBannerClick(Params map) { SendLog("mb_click", std::move(map)); }

void ServerLogs::FacebookMarketingBannerShow(Params map) { SendLog("mb_show", std::move(map)); }

void ServerLogs::OnPresetAbort(Params map) { SendLog("preset_abort", std::move(map)); }

void ServerLogs::VideoViewed() { SendLog("gv"); }

void ServerLogs::OnShowInterstitial(const Params& map)
{
    auto type = map.find("type_ads");
    // Only the advert type is used, as a part of the action name; other entries of the map are not
    // sent. Without a type the action is just "show_int:".
    SendLog("show_int:" + (type != map.end() ? ServerLogsParams::ValueText(type->second) : std::string()));
}

void ServerLogs::SendFPS(int fps) { SendLog("fps", Params{{"val", fps}}); }

void ServerLogs::PaymentErrorFromAne(std::string val) { SendLog("pay_error", Params{{"val", std::move(val)}}); }

void ServerLogs::PaymentBefore(std::string val) { SendLog("pay_before", Params{{"val", std::move(val)}}); }

void ServerLogs::PaymentGotGoodAnswerFromServer(std::string val)
{
    SendLog("pay_success", Params{{"val", std::move(val)}});
}

void ServerLogs::PaymentGotBadAnswerFromServer(std::string val)
{
    SendLog("pay_fail", Params{{"val", std::move(val)}});
}

void ServerLogs::InviteSuccessFromLocation(std::string val)
{
    SendLog("invite_success", Params{{"val", std::move(val)}});
}

void ServerLogs::ShareSuccess() { SendLog("share_success", Params{}); }

void ServerLogs::SendCheckingSubscription() { SendLog("chsub"); }

void ServerLogs::SendTryActivateLog(bool activate, bool isActivateLocked)
{
    SendLog("activ", Params{{"val", activate}, {"lock", isActivateLocked}});
}

void ServerLogs::SendTutorPosStartLog() { SendLog("tut_pos", Params{{"step", "start"}}); }

void ServerLogs::SendTutorPosChooseObjectLog(int objectId, int entityId)
{
    SendLog("tut_pos", Params{{"step", "choose_obj"}, {"obj_id", objectId}, {"entity_id", entityId}});
}

void ServerLogs::SendTutorPosEndLog(bool result) { SendLog("tut_pos", Params{{"step", "end"}, {"result", result}}); }

void ServerLogs::GooglePlayButtonAction(std::string_view place)
{
    SendLog(std::string(GOOGLE_PLAY_PREFIX) + std::string(place), Params{{"sn", SocialNetworkKey()}});
}

// The place is the whole action name here, while the two other stores put their prefix before it.
void ServerLogs::AppStoreButtonAction(std::string_view place) { SendLog(place, Params{{"sn", SocialNetworkKey()}}); }

void ServerLogs::WindowsStoreButtonAction(std::string_view place)
{
    SendLog(std::string(WINDOWS_STORE_PREFIX) + std::string(place), Params{{"sn", SocialNetworkKey()}});
}

void ServerLogs::StartBuy(int bankItemId) { SendLog(START_BUY, Params{{"pos", bankItemId}}); }

void ServerLogs::SocialConnect(std::string sn) { SendLog("sc", Params{{"val", std::move(sn)}}); }

void ServerLogs::SocialGroupClick(std::string sn) { SendLog("sgc", Params{{"val", std::move(sn)}}); }

void ServerLogs::OnChangeArea(int areaId, std::string userId)
{
    SendLog("area", Params{{"val", areaId}, {"uid", std::move(userId)}});
}

void ServerLogs::OnAdvertSeen(int advertId, const std::optional<Params>& params)
{
    ServerLogsParams data(Params{{"ad_id", advertId}});
    SendLog("ad_win_seen", std::move(data.AddCustomParams(params).Params));
}

void ServerLogs::OnAdvertBubbleSeen(std::string place, std::optional<int> advertId, const std::optional<Params>& params)
{
    ServerLogsParams data(Params{{"place", std::move(place)}});
    // Without an advert id the field is left out rather than sent as null.
    if (advertId) {
        data.AddCustomParam("ad_id", *advertId);
    }
    SendLog("ad_bubble_seen", std::move(data.AddCustomParams(params).Params));
}

void ServerLogs::NoContentLog(const std::string& className, int areaId)
{
    // The insertion comes last on purpose: while the log is switched off the name is not marked,
    // so it can still be reported after the switch is turned on. A repeated name makes insert
    // return false and ends the call.
    if (Game::User == nullptr || !Game::User->NoContentLogEnabled || !_loggedClassNames.insert(className).second) {
        return;
    }
    SendLog("no_content", Params{{"val", className}, {"area_id", areaId}});
}

void ServerLogs::NoLocalizeLog(const std::string& key)
{
    if (Game::User == nullptr || !Game::User->NoLocalizeLogEnabled) {
        return;
    }
    // A text present in one language may be missing in another, so a change of locale makes the
    // sent keys reportable again.
    if (GameLocalization::Locale != _lastLand) {
        _lastLand = GameLocalization::Locale;
        _loggedLocalizes.clear();
    }
    // Checks the sent and the waiting keys, so a text asked for many times in one frame is queued
    // once.
    if (_loggedLocalizes.contains(key) || std::ranges::find(_notLoggedLocalizes, key) != _notLoggedLocalizes.end()) {
        return;
    }
    engine::Log::Write(engine::LogLevel::Warning, "NO LOCALIZE: " + key);
    _notLoggedLocalizes.push_back(key);
    // Scheduled for each new key, but the first flush takes the whole list. Three keys missed in
    // one frame give three flushes: one log with all three, then two calls that find the list
    // empty.
    Utils::NextFrame().Done(&FlushNotLoggedLocalizes);
}

void ServerLogs::FlushNotLoggedLocalizes()
{
    if (_notLoggedLocalizes.empty()) {
        return;
    }
    std::vector<std::string> keys = std::move(_notLoggedLocalizes);
    // A moved-from vector is valid but its content is unspecified, so it is cleared before new
    // keys are added.
    _notLoggedLocalizes.clear();
    _loggedLocalizes.insert(keys.begin(), keys.end());
    SendLog("no_localize", Params{{"val", keys}, {"lang", GameLocalization::Locale}});
}

void ServerLogs::Feedback(int stars, std::string email, std::string message)
{
    SendLog("feedback", Params{{"star", stars}, {"email", std::move(email)}, {"message", std::move(message)}});
}

// --- Helpers

bool ServerLogs::HasUid() { return Game::User != nullptr && !Game::User->Uid().empty(); }

// With no user yet the answer is false, so RegisteredOr picks the plain action.
bool ServerLogs::WasRegisterFromServer() { return Game::User != nullptr && Game::User->WasRegisterFromServer; }

std::string ServerLogs::RegisteredOr(std::string_view registered, std::string action)
{
    return WasRegisterFromServer() ? std::string(registered) : std::move(action);
}

engine::json::Value ServerLogs::SocialNetworkKey()
{
    // The pointer is tested before the optional network inside it. When either is missing the
    // result is JSON null, so the store logs still carry an "sn" field.
    bool known = Game::Social != nullptr && Game::Social->Network;
    return known ? engine::json::Value(*Game::Social->Network) : engine::json::Value(nullptr);
}
