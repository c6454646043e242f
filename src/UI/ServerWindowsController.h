#pragma once
// The server's window queue: lists of entries ("name:int:int…") that the
// server wants shown at start-up and when the player is idle. Each entry runs
// the handler "name_Action", which opens its window (or nothing, when it cannot
// now) and continues with the next entry once that window has closed.

#include "engine/core/Disposable.h"
#include "engine/core/Event.h"
#include "engine/core/Promise.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class AbstractWindow;
class GlobalMiniGame;
class UserOffer;
class UserStory;

class ServerWindowsController : public std::enable_shared_from_this<ServerWindowsController> {
public:
    using OnHide = std::function<void()>;
    static constexpr const char* TAG = "[ServerWindowsController] ";
    // How long the weekly marathon's entry waits after its window for the hand-over window.
    static constexpr float MARATHON_HAND_OVER_DELAY = 0.5f;

    ServerWindowsController();
    virtual ~ServerWindowsController();

    // Raised whenever a new list arrives; ends the watches of the running entry.
    static engine::Event<>& OnUpdated();

    // Plays the start-up list from its head; resolved when it is played through or cleared.
    virtual engine::Promise<void> CheckQueue(bool onInit);
    engine::Promise<void> CheckQueueOnIdle(bool fromCheckQueue);
    // A new start-up list (duplicates dropped); played at once when all windows
    // close, once the list has been started.
    virtual void Update(const std::vector<std::string>& names);
    virtual void UpdateOnIdle(const std::vector<std::string>& names);
    void ClearQueue();
    void ClearQueueOnIdle();
    // Stops the start-up list for a reload; the idle list stays.
    virtual void Dispose();

    // Runs one entry; `onHide` continues the list.
    void Call(const std::string& entry, OnHide onHide);
    // Ends the entry when a window of the class leaves the controller (and all
    // windows have closed); a main action in it drops the rest of the list.
    void AddListenerForClass(const std::string& className, OnHide onHide);
    // The same watches for the window that shows the offer: its closing ends
    // the entry only when it is a story offer exactly when `needStoryOffer`.
    // A flower offer that decides not to show its window ends the entry too.
    void AddListenerForOffer(const std::shared_ptr<UserOffer>& offer, OnHide onHide, bool needStoryOffer);
    // Runs the offer's entry again once the store has delivered every product
    // the offer sells; ends when the HUD's offers are gone or a new list arrives.
    void AddListenerForOffersProductReceive(OnHide onHide, std::shared_ptr<UserOffer> offer);
    // Runs the offer's entry: "story_offer:" or "offer:" and its id.
    void callOffer(const UserOffer& offer, OnHide callBack);
    // The farmer-pass step of an offer entry: the entry window (or, outside a
    // level-up, the pass window) unless the pass window is open already.
    engine::Promise<void> checkFarmerPassWindows(bool onLevelUp);
    // An offer window opened while the idle list waits takes its offer's entry out of it.
    void OnWindowOppenedInIdle(AbstractWindow* window);
    // The player acted in a window of the list: the rest of the start-up list is dropped.
    static void OnWindowAction();
    // A map is shown, it is a farm and it is the player's own.
    static bool IsUserFarm();

    const std::vector<std::string>& QueueReadOnly() const { return _queue; }
    const std::vector<std::string>& QueueOnIdleReadOnly() const { return _queueOnIdle; }
    bool IsStartWindowsShowed() const { return _queue.empty(); }
    bool Started() const { return _started; }
    engine::Promise<void> QueueDeferred() const { return _queueDeferred; }

private:
    struct Handler {
        std::size_t ArgumentCount;
        std::function<void(OnHide, const std::vector<int>&)> Run;
    };

    void RegisterHandlers();
    void Continue(const OnHide& onHide, const char* warning = nullptr);
    void DropWatches();
    // Ends the entry when a window that `closes` leaves the controller (and all
    // windows have closed); a main action in a window that `acts` drops the rest.
    void Watch(std::function<bool(AbstractWindow&)> closes, std::function<bool(AbstractWindow&)> acts, OnHide onHide);
    // Hears events of class E until `onEvent` answers true or a new list arrives.
    template <typename E>
    void WatchBus(std::function<bool(const E&)> onEvent);
    void addListenerForOfferAdding(OnHide onHide, int id, bool needStoryOffer);
    void UpdateAvailable(OnHide onHide);
    // "airship": a tap on the farm's airship, then the fair's window (or the
    // contest's rating) ends the entry; "fair_rwrd": the fair's reward windows do.
    void Airship(OnHide onHide, bool forReward);
    // "drop_box": opens the first waiting drop box; its answer brings what follows.
    static void DropBox(const OnHide& onHide);
    // "story_event" and "story_island": the story's entry window, else the island itself.
    static void StoryEvent(const OnHide& onHide, int areaId);
    static void StoryIsland(const OnHide& onHide, int areaId);
    static void EnterStory(UserStory& story, const OnHide& onHide);
    // The story map where the player stands; the list goes on once it closes.
    void StoryMap(OnHide onHide);
    void MoveCamera(OnHide onHide, int isoX, int isoY);
    void OfferAction(OnHide onHide, int offerId);
    // Opens the offer as its HUD icon would, from the queue, and waits for its window.
    void OpenOffer(const std::shared_ptr<UserOffer>& offer, OnHide onHide, bool needStoryOffer);
    void StoryOfferAction(OnHide onHide, int offerId);
    void FarmerPassSeasons(OnHide onHide);
    // "marathon": the daily marathon's calendar, when there is a reward today.
    void Marathon(OnHide onHide);
    // "marathon2": the weekly marathon's window, when there is something to take now.
    static void Marathon2(OnHide onHide);
    // "submarine" and "forest": the event's entry, as a tap on its icon.
    static void MiniGame(const GlobalMiniGame* miniGame, const OnHide& onHide);
    // "rate_us": the store's in-app review.
    static void RateUs(const OnHide& onHide);

    std::vector<std::string> _queue;
    bool _started = false;
    engine::Promise<void> _queueDeferred;
    std::vector<std::string> _queueOnIdle;
    engine::Promise<void> _queueOnIdleDeferred;
    std::map<std::string, Handler> _handlers;
    std::vector<engine::Disposable> _watches;
    bool _isOnIdleInited = false;
    engine::Disposable _idleOpenWatch;
};
