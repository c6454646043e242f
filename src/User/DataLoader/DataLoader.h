#pragma once
// The loading chain of the game: each step returns a promise and the next one
// starts when it has resolved. The platform loaders (DataLoaderMobile,
// DataLoaderSocial) put the steps together; the chain's progress, 0 to 100,
// shows on the preloader. A loader serves one load and keeps itself alive
// while its chain runs.

#include "Platform/Adapter/SocialProfile.h"
#include "PreloaderScreen.h"

#include "engine/core/Promise.h"
#include "engine/json/Value.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GameServices;
class QueryManager;
class UserMap;
struct StaticDataResponse;

class DataLoader : public std::enable_shared_from_this<DataLoader> {
public:
    using MainSceneLoaded = std::function<void()>;

    // `needChangeSsk` asks the player-info request for a new session key; the
    // main-scene hook runs once, when the main scene is there.
    DataLoader(GameServices& services, bool needChangeSsk, MainSceneLoaded onMainSceneLoaded,
        std::optional<engine::json::Value> iframeVars = std::nullopt);
    virtual ~DataLoader() = default;
    DataLoader(const DataLoader&) = delete;
    DataLoader& operator=(const DataLoader&) = delete;

    // Sets the preloader, runs the main-scene hook at once when the main scene
    // is already loaded, and makes the base objects.
    virtual engine::Promise<void> Load(PreloaderScreen* preloader);
    // The same without making anything: the objects of the last load stay.
    virtual engine::Promise<void> SoftLoad(PreloaderScreen* preloader);

    void SetPreloader(PreloaderScreen* preloader);
    int Progress() const { return _progress; }
    // Shown on the preloader, which never goes back.
    void SetProgress(int value);

protected:
    // The steps, in the order the chains use them.
    engine::Promise<void> CreateBase();
    // Resolved once, when the social layer reports its adapter ready.
    engine::Promise<void> InitSocialNetwork();
    engine::Promise<void> RegisterUser(std::optional<std::string> advertisingId, std::optional<std::string> oldUid,
        std::optional<std::string> oldAuthKey);
    engine::Promise<void> GetBackendServer();
    // Rejected, with no exception, once a version or second-copy failure is on record.
    static engine::Promise<void> CheckSSK();
    // The content library's start, its progress shown between `from` and `to`.
    engine::Promise<void> AddressablesInit(int from, int to);
    // The extra content catalogues the server named; a failure shows the
    // connection error and waits for its reload button.
    engine::Promise<void> LoadAllAddressablesCatalog(float from, float to);
    engine::Promise<void> UpdateCatalogs(float from, float to);
    engine::Promise<void> LoadMainScene(float start, float end);
    engine::Promise<void> LoadStaticWithCRC();
    // The farm editor's model files; nothing to do in the game.
    static engine::Promise<void> LoadEditorData();
    engine::Promise<void> GetUserInfo(std::optional<std::string> advertisingId);
    // The profile's names (while the player has the default one) and avatar;
    // without a profile in PROFILE_TIMEOUT the step goes on without it.
    static engine::Promise<void> GetUserInfoFromSocialNetwork();
    static engine::Promise<void> GetFriends();
    engine::Promise<void> LoadLocalization();
    engine::Promise<void> InitMobilePlatform();
    engine::Promise<void> LoadMap();
    // Another player's map, with the map kind of its area.
    static engine::Promise<void> LoadFriendMap(UserMap& map);
    // A behaviour-log line to the server, when the player's record asks for them.
    static void Slog(std::string_view message);

    // The steps with their " start" and " complete" lines to the server.
    engine::Promise<void> LoadAddressablesCatalogsWithLog();
    engine::Promise<void> LoadStaticWithLog();
    static engine::Promise<void> LoadEditorDataWithLog();
    engine::Promise<void> LoadLocalizationWithLog();
    engine::Promise<void> GetUserFromServerWithLog(std::optional<std::string> advertisingId = std::nullopt);
    static engine::Promise<void> GetUserFromSocialNetworkWithLog();
    static engine::Promise<void> GetUserFriendsWithLog();

    // The sequential data phase's end: friends, then the texts, each after a
    // session-key check, at progress 42 and 44.
    engine::Promise<void> LoadFriendsAndLocalizationInOrder();

    // Sets the preloader and runs the main-scene hook when the main scene is already loaded.
    void BeginLoad(PreloaderScreen* preloader);
    // Runs the main-scene hook once and forgets it.
    void CallMainSceneLoaded();
    // The final handler of a chain: a failed step is logged as an error and
    // the chain stays failed, so that no completion runs on missing data.
    static engine::Promise<void> Finish(engine::Promise<void> chain);

    static constexpr float PROFILE_TIMEOUT = 30.0f;

private:
    void InitLocale();
    // The game's sound manager, when the game object has none yet.
    static void AddSoundManager();
    void LoadMainSceneAttempt(engine::Promise<void> done, float start, float end);
    void LoadCatalogsAttempt(engine::Promise<void> done, float from, float to);
    void ShowUid();
    // The profile's names and avatar, saved on the server.
    static engine::Promise<void> TakeProfile(const SocialProfile& profile);
    // `from` + (`to` - `from`) x fraction, kept between the two.
    void SetProgressBetween(float from, float to, float fraction);
    static engine::Promise<void> Logged(std::string_view name, const std::function<engine::Promise<void>()>& step);
    static QueryManager& Manager();
    // One catalogue round. A cached copy found unusable has cost every stored
    // number, so a second round brings those files in full in this load; one
    // still unusable after it fails the step.
    static engine::Promise<std::vector<std::shared_ptr<StaticDataResponse>>> RequestCatalogue(bool isRetry = false);
    static void Debug(const std::string& text);

    GameServices& _services;
    engine::Handle<PreloaderScreen> _preloader;
    bool _needChangeSsk;
    // The hosting page's variables, for the social network's start; none off the web.
    std::optional<engine::json::Value> _iframeVars;
    MainSceneLoaded _onMainSceneLoaded;
    int _progress = 0;
};
