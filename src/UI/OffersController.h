#pragma once
// Keeps the HUD's offer icons in step with the player's timed offers: which
// panels show on the current map, which icon goes into which panel, a
// one-second tick that refreshes times and retires ended icons, and the click
// dispatch to each offer's window. The HUD content holds exactly one.

#include "Events/GameEvents.h"
#include "UI/HUD/Offers/OffersPanelType.h"

#include "engine/core/Disposable.h"
#include "engine/core/Event.h"
#include "engine/core/Promise.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

class FpTokenDisplay;
class HudPopInCounter;
class IOfferIconTimerData;
class OfferIcon;
class OffersPanel;
class PandaCookieDisplay;
class QuestsIcon;
class UserMap;
class UserOffer;
class UserOfferFlowers;
class UserStoryOfferParty;
class UserStoryOfferMeta1;
class UserStoryOfferMeta2;
class UserStoryOfferMeta5;
class UserStoryOfferMeta6;
class UserStoryOfferCircus;
class UserStoryOfferTortoise;
class UserOfferInviteFriends;
class UserOfferVipSN;
class UserQuestsIcon;
class UserStoryCollectItemsQuestIcon;
struct UserOfferType;

class OffersController : public engine::Component {
public:
    using OfferEvent = engine::Event<const IOfferIconTimerData*>;

    static constexpr float TIMER_PERIOD = 1.0f;

    // The panel slots, set in the HUD layout; any may be empty.
    engine::Handle<OffersPanel> panelLeft, panelRight, panelStoryLeft, panelStoryRight, panelTopRight,
        panelStoryTopRight, panelEnergy, panelEnergyDiscount;

    // Shared by the whole process.
    static inline OfferEvent OfferCreateEvent;
    static inline OfferEvent OfferAddEvent;
    static inline OfferEvent OfferRemoveEvent;
    static inline OfferEvent OfferProgressEvent;
    // Whether the player's submarine and forest mini-games run; the mini-games model sets them, none until it is there.
    static inline std::function<bool()> IsSubmarineActive, IsForestActive;

    // The HUD content's controller; null without content.
    static OffersController* OfHud();

    // The panels present, in slot order.
    std::vector<OffersPanel*> Panels() const;

    void Init();
    void OnMapLoaded(const UserMap& map);
    void OnUpdate();
    void OnEventUpdate(const GameEvents::UpdateOfferIcons& event);
    void OnTimer();
    void AddIconToPanel(const std::shared_ptr<IOfferIconTimerData>& data, OffersPanel& panel, bool needAddToPanel,
        bool needShowWindow);
    void RemoveIcon(OfferIcon& icon);
    void RemoveOfferIconByData(const IOfferIconTimerData* data);
    void RemoveAllMoneyBoxes();
    // Removes every icon; the reload chain runs it.
    virtual void Clear();
    void ClearIcons();
    void ShowAll(bool needVisibleUnlock);
    void HideAll(bool needVisibleLock);
    void ShowByTypes(std::span<const OffersPanelType> types);
    OffersPanel* GetPanelByType(OffersPanelType panelType) const;
    void AddPFDisplayToTrack(FpTokenDisplay& display);
    void AddPandaCookieToTrack(PandaCookieDisplay& display);
    void RemovePFDisplayFromTrack(FpTokenDisplay& display);
    void TestAddIcon(OfferIcon& icon);
    void onIconClick(IOfferIconTimerData* data, bool queue, bool byUser, bool byBank);
    // Checks the player's returning offers once the game has loaded.
    virtual engine::Promise<void> OnGameLoad() { return CheckReturnOffers(); }
    engine::Promise<void> CheckReturnOffers();
    bool NeedShowIconInPanel(const IOfferIconTimerData& data, OffersPanelType panelType) const;
    // On a story map: the offer holds the map's island; elsewhere: the data's panel types hold the type.
    bool NeedShowIconFlowerInPanel(
        const UserOfferFlowers& offer, const IOfferIconTimerData& data, OffersPanelType panelType) const;
    // False while the store has not delivered a product one of the offers sells.
    bool IsProductInfoLoaded(const std::vector<std::shared_ptr<UserOffer>>& offers) const;

    static void TriggerEventOnCreate(const IOfferIconTimerData* offer);
    static void TriggerEventOnAdd(const IOfferIconTimerData* data);
    static void TriggerEventOnRemove(const IOfferIconTimerData* data);
    static void TriggerEventOnProgress(const IOfferIconTimerData* data);

    static void setClickOnOffer(UserOffer* offer, bool queue, bool byUser, bool byBank);
    // The icon of that data in the panel of its main type.
    static OfferIcon* GetOfferIcon(const IOfferIconTimerData* data);
    // The first offer of the player of that type; with `needAvailable` only an available one.
    static std::shared_ptr<UserOffer> GetOfferOfType(const UserOfferType& type, bool needAvailable);
    // The player's available flower offer ("fw"); none without one.
    static std::shared_ptr<UserOfferFlowers> GetOfferFlowers();
    // The player's available second and third flower events ("fw2", "fw3"); none without one.
    static std::shared_ptr<UserOfferFlowers> GetOfferFlowers2();
    static std::shared_ptr<UserOfferFlowers> GetOfferFlowers3();
    // The running party; none without one.
    static std::shared_ptr<UserStoryOfferParty> GetStoryOfferParty();
    // The player's available workshop story offer; none without one.
    static std::shared_ptr<UserStoryOfferMeta1> GetStoryOfferMeta1();
    // The player's available zoo, fifth and sixth meta event offers; none without one.
    static std::shared_ptr<UserStoryOfferMeta2> GetStoryOfferMeta2();
    static std::shared_ptr<UserStoryOfferMeta5> GetStoryOfferMeta5();
    static std::shared_ptr<UserStoryOfferMeta6> GetStoryOfferMeta6();
    // The player's available tortoise and circus story offers; none without one.
    static std::shared_ptr<UserStoryOfferTortoise> GetStoryOfferTortoise();
    static std::shared_ptr<UserStoryOfferCircus> GetStoryOfferCircus();
    // The icon of GetOfferFlowers's offer.
    static OfferIcon* GetFlowersOfferIcon();
    // The player's available invite-friends offer; none without one.
    static std::shared_ptr<UserOfferInviteFriends> GetOfferInviteFriends();
    // The quests icon data of the shown map's quests where the map has them, else of the player's own.
    static std::shared_ptr<UserQuestsIcon> GetUserQuestsIcon();
    // The icon of GetUserQuestsIcon's data, when it is a quests icon.
    static QuestsIcon* GetQuestsIcon();
    // The shown map's collect-items quest icon data; none off maps with quests.
    static std::shared_ptr<UserStoryCollectItemsQuestIcon> GetQuestsCollectIcon();
    // A current farmer pass is running and the player can still take tokens.
    static bool NeedToDrawFPTokens();
    // The player's VIP social-network offer; none without one.
    static std::shared_ptr<UserOfferVipSN> getOfferVipSN();
    static bool needToDrawVipSNInOrdersBoard() { return getOfferVipSN() != nullptr; }
    static bool NeedToDrawSubmarineItems();
    static bool NeedToDrawForestItems();

protected:
    void OnDestroy() override;

private:
    void SyncPanel(OffersPanel& panel);
    // Gives `data` an icon on the panel while `needIcon` and the placement allow, else takes it away.
    void SyncOwnIcon(OffersPanel& panel, const std::shared_ptr<IOfferIconTimerData>& data, bool needIcon);
    void TickPanel(OffersPanel& panel);
    static bool NeedRetireAtZero(IOfferIconTimerData& data);
    void TrackCounter(HudPopInCounter& display);
    void OnShowingDispays();
    void OnHidenDispays();
    bool AnyCounterShows() const;
    static bool IsHomeFarm();
    // A flower offer has no place on an estate, nor on a story island it does not hold.
    static bool FlowerOfferOffMap(const IOfferIconTimerData& data);

    std::vector<engine::Handle<OffersPanel>> _panels;
    std::vector<engine::Handle<FpTokenDisplay>> _FPtokenDisplays;
    std::vector<engine::Handle<PandaCookieDisplay>> _pandaCookieDisplays;
    std::vector<std::pair<const HudPopInCounter*, std::vector<engine::Disposable>>> _counterListeners;
    engine::Disposable timerListener;
    engine::CompositeDisposable _listeners;
    std::vector<OfferIcon*> _toRemoveCashed;
    bool _listensToBus = false;
};
