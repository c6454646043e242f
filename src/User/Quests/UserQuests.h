#pragma once
// The current player's farm quests, as the server hands them out in
// "quests2". Each application raises the list's events once, after all its
// records: EventsUpdated always, EventsNew when quests were added after the
// first load, then FinishedEvent when a quest's tasks all came complete, or
// else ProgressEvent when a quest's progress grew.

#include "User/Quests/UserQuest.h"
#include "User/Quests/UserQuestsAbstract.h"

#include "Core/AssetsManager/AssetManagerCache.h"

#include "engine/json/OrderedMap.h"

#include <array>
#include <memory>

struct ServerQuest;

class UserQuests : public UserQuestsAbstract {
public:
    using Section = engine::json::OrderedMap<int, ServerQuest>;

    // Task kinds.
    static constexpr int BUILD_ENTITY_START = 1;
    static constexpr int BUY_SLOT = 2;
    static constexpr int START_CONTRACT = 3;
    static constexpr int END_CONTRACT = 4;
    static constexpr int CAR_ORDER = 5;
    static constexpr int FAKE_RSS_BUY = 6;
    static constexpr int RSS_BUY = 7;
    static constexpr int LOTTERY = 8;
    static constexpr int REMOVE_OBJECT = 9;
    static constexpr int UPGRADE_OBJECT = 10;
    static constexpr int RSS_ADD = 11;
    static constexpr int ORDER_PERS = 12;
    static constexpr int BUILD_ENTITY_TYPE = 13;
    static constexpr int USE_SEARCH_CAR = 14;
    static constexpr int USE_MOLE = 15;
    static constexpr int PVP_ORDER = 16;
    static constexpr int SEND_TRAIN = 17;
    static constexpr int BUILD_ENTITY_END = 18;
    static constexpr int ENTER_COMMUNITY = 19;
    static constexpr int GET_RACING_TASK = 20;
    static constexpr int GET_HELP_TRAIN = 21;
    static constexpr int GET_HELP_TREE = 22;
    static constexpr int HELP_FRIEND = 23;
    static constexpr int BUY_EXPANSION = 24;
    static constexpr int PUT_FROM_STORE = 32;
    static constexpr std::array<int, 6> TASKS_ON_HUD{1, 13, 16, 20, 23, 32};
    static constexpr std::array<int, 15> TASKS_ON_ENTITY{2, 3, 4, 5, 7, 9, 10, 11, 14, 17, 18, 19, 21, 22, 24};
    static constexpr std::array<int, 4> TASKS_ON_PERS{6, 8, 12, 15};

    // Applies "quests2"; none changes nothing and raises nothing.
    void Update(const Section* section);
    // None for an empty list.
    std::shared_ptr<UserQuest> GetRandom() const;
    // None for a quest the list lacks.
    UserQuest* operator[](int id) const;

    std::vector<UserQuestAbstract*> QuestsToShow() const override;
    bool HasQuestsToShow() const override;
    bool HasQuestsDone() const override;

    // By quest id, in the order the server first sent them; never shrinks.
    engine::json::OrderedMap<int, std::shared_ptr<UserQuest>> Quests;
    AssetManagerCache TasksIconCache;
    AssetManagerCache PersIconsCache;
    AssetManagerCache PersDialogCache;

private:
    // The start-up load adds quests without announcing them.
    bool firstUpdate = true;
};
