#pragma once
// The player's two mini-game events, by main game type, and the events the
// mini-game windows listen to. The player model creates the games when it
// starts, hands them the global sections and frees them with itself.

#include "engine/core/Event.h"

#include <map>
#include <memory>
#include <string>

class GlobalForest;
class GlobalMiniGame;
class GlobalParty;
class GlobalSubmarine;
class UserOfferMiniGame;
struct ServerMiniGame;
struct ServerParty;

class GlobalMiniGames {
public:
    using OfferEvent = engine::Event<UserOfferMiniGame*>;

    // Each handler gets the HUD entry of the game concerned.
    static inline OfferEvent MiniGameNewChannelEvent;
    static inline OfferEvent MiniGameTimeEnd;
    static inline OfferEvent MiniGamePlayTimeEnd;
    static inline OfferEvent MiniGameUserChanged;
    static inline OfferEvent MiniGameUserAdded;
    static inline OfferEvent MiniGameContractUpdated;
    static inline OfferEvent MiniGamePassPremiumBought;
    static inline OfferEvent MiniGameRatingUpdated;
    static inline OfferEvent SubmarineElementUpgrade;
    // The flag tells that the field moved by one block of columns.
    static inline engine::Event<UserOfferMiniGame*, bool> ForestCellsUpdated;

    static inline std::map<std::string, std::shared_ptr<GlobalMiniGame>> All;
    // The party event's schedules, kept beside the games.
    static inline std::shared_ptr<::GlobalParty> Party;
    // A test map of the submarine run, for testers.
    static inline int SubmarineTestLevel = 0;

    // Both games, empty; replaces any made before.
    static void Init();
    // Frees every game and forgets them.
    static void Free();
    // Applies a section to the game of its data type; none or an unknown type do nothing.
    static void Update(const ServerMiniGame* section);
    // Applies the party record of the global section; none does nothing.
    static void Update(const ServerParty* section);
    static std::shared_ptr<GlobalMiniGame> GetByType(const std::string& type);
    static std::shared_ptr<::GlobalSubmarine> GlobalSubmarine();
    static std::shared_ptr<::GlobalForest> GlobalForest();
    static void SetSubmarineTestLevel(int level) { SubmarineTestLevel = level; }

    static void TriggerEventOnNewChannel(UserOfferMiniGame* offer) { MiniGameNewChannelEvent.Invoke(offer); }
    static void TriggerEventOnTimeEnd(UserOfferMiniGame* offer) { MiniGameTimeEnd.Invoke(offer); }
    static void TriggerEventOnPlayTimeEnd(UserOfferMiniGame* offer) { MiniGamePlayTimeEnd.Invoke(offer); }
    static void TriggerEventOnUserChanged(UserOfferMiniGame* offer) { MiniGameUserChanged.Invoke(offer); }
    static void TriggerEventOnUserAdded(UserOfferMiniGame* offer) { MiniGameUserAdded.Invoke(offer); }
    static void TriggerEventOnContractsUpdated(UserOfferMiniGame* offer) { MiniGameContractUpdated.Invoke(offer); }
    static void TriggerEventOnPassPremiumBought(UserOfferMiniGame* offer) { MiniGamePassPremiumBought.Invoke(offer); }
    static void TriggerEventOnRatingUpdated(UserOfferMiniGame* offer) { MiniGameRatingUpdated.Invoke(offer); }
    static void TriggerEventOnSubmarineElementUpgrade(UserOfferMiniGame* offer) { SubmarineElementUpgrade.Invoke(offer); }
    static void TriggerEventOnForestCellsUpdate(UserOfferMiniGame* offer, bool wasShift)
    {
        ForestCellsUpdated.Invoke(offer, wasShift);
    }
};
