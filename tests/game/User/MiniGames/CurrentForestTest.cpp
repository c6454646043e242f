// The forest room: its entries are forest entries with the free key timer and
// packs, only the current player's record reaches the field, the not-enough
// window always searches, and the HUD alarm.

#include "game/User/MiniGames/ForestRoomFixture.h"

#include "Static/Items/Item.h"
#include "User/MiniGames/ForestField.h"
#include "User/MiniGames/ForestFieldCell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Feeds player records to a forest room and checks what ends up in each player's entry, what
// reaches the one shared field, and when the alarm is raised. The fixture builds the records and
// applies them together with the play time and the total time left, and the room is then read back
// through its accessors. Entries are kept for each player id, but the field belongs to the current
// player, here the one with uid "me". The alarm is worked out by an explicit check and read
// afterwards.
class CurrentForestTest : public test::ForestRoomFixture {};

// A room whose not-enough window is recorded instead of opened.
class RecordingForestRoom : public CurrentForest {
public:
    using CurrentForest::CurrentForest;

    std::vector<bool> Searches;
    std::vector<std::string> Texts;

protected:
    // Stands in for the window: it notes the search flag and the text, then closes at once, so the
    // caller's close callback runs within the call. The callback must not be empty, since calling
    // an empty std::function throws.
    void OpenMiniGameNotEnoughWindow(const std::vector<ItemCount>&, const std::string&, const std::string& desc,
        std::function<void()> onClose, bool needSearch) override
    {
        Searches.push_back(needSearch);
        Texts.push_back(desc);
        onClose();
    }
};

TEST_F(CurrentForestTest, TheEventMakesAForestRoomScoredInTheVariantsLollipop)
{
    // The record alone makes the room, but its settings are stored separately by the variant
    // below, and until then the room reports them as absent.
    Apply(R"("1": )" + Player("me"), 100, 200, "hforest");
    EXPECT_FALSE(Room().IsGetStatic()) << "no settings stored yet";

    Variant("hforest");
    ASSERT_NE(Room().ScoreItem(), nullptr);
    EXPECT_EQ(Room().ScoreItem()->Id, EGG);
    EXPECT_EQ(Room().Boost3Item()->Id, SHELL);
    EXPECT_EQ(Room().AllBoosts().size(), 3u);
    EXPECT_TRUE(Room().IsHalloween());
    EXPECT_EQ(Room().EventName(), "hforest");
    EXPECT_EQ(Room().CurUserForestData().get(), &Entry(1));
}

TEST_F(CurrentForestTest, TheFreeKeysAreDueFromTheirTimeOn)
{
    struct Case {
        std::int64_t Free;
        int Left;
        bool Due;
    };
    // The boundary is inclusive: at the exact time the keys are due with 0 seconds left, and one
    // second earlier they are not. A time in the past gives 0, never a negative number.
    const Case cases[] = {{NOW - 30, 0, true}, {NOW, 0, true}, {NOW + 1, 1, false}, {NOW + 90, 90, false}};
    for (const Case& c : cases) {
        Apply(R"("1": )" + Player("me", R"("free": )" + std::to_string(c.Free)));
        EXPECT_EQ(Entry(1).FreeKeysTimeLeft(), c.Left) << c.Free - NOW;
        EXPECT_EQ(Entry(1).CanGetFreeKeys(), c.Due) << c.Free - NOW;
    }
}

TEST_F(CurrentForestTest, OnlyTheCurrentPlayersRecordReachesTheField)
{
    // The rival's record mixes both kinds of data. The key time, packs and slot go to the rival's
    // own entry, while "last_coll" and "cell" are for the field and must be passed over.
    Apply(R"("2": )" + Player("rival", R"("free": 1000500, "free_pack": [{"id": 4, "cnt": 3}],
        "bank_pack": [{"id": 2, "cnt": 1}], "slot": {"1": {"in_items": []}},
        "last_coll": 23, "cell": {"0": {"1": {"type": 4, "hp": 2}}})"));
    const UserForestData& rival = Entry(2);
    EXPECT_EQ(rival.FreeKeyTime, 1000500u);
    ASSERT_EQ(rival.FreeItems.size(), 1u);
    EXPECT_EQ(rival.FreeItems[0].Count, 3);
    EXPECT_EQ(rival.BankItems.size(), 1u);
    EXPECT_TRUE(rival.CanGetKeys());
    EXPECT_EQ(Room().Field()->LastColl, -1) << "another player's field is not kept";

    Apply(R"("1": )" + Player("me", R"("last_coll": 23, "cell": {"0": {"1": {"type": 4, "hp": 2}}})"));
    EXPECT_EQ(Room().Field()->LastColl, 23);
    EXPECT_TRUE(Room().Field()->GetCellByColRow(0, 0)->IsGrass2());

    // The rival now sends another type for the very cell that was just filled. The cell must keep
    // its state, or one player's record would overwrite the other's field.
    Apply(R"("2": )" + Player("rival", R"("free_pack": [], "cell": {"0": {"1": {"type": 2}}})"));
    EXPECT_TRUE(Room().Field()->GetCellByColRow(0, 0)->IsGrass2());
    EXPECT_TRUE(Entry(2).FreeItems.empty()) << "a list arrives whole";
    EXPECT_EQ(Entry(2).BankItems.size(), 1u) << "a list not sent stays";
}

TEST_F(CurrentForestTest, TheNotEnoughWindowAlwaysSearches)
{
    // This room is built by hand and gets no record, so its game type has to be set here. The text
    // key is made from it: "hforest" followed by "_not_enough_desc".
    RecordingForestRoom room("f2", Forest.get());
    room.GameType = "hforest";
    int closed = 0;
    // Asks for no search, yet the flag recorded is true, the same as in the second call.
    room.OpenNotEnoughWindow({ItemCount(1, 5)}, [&closed] { ++closed; }, false);
    room.OpenNotEnoughWindow({ItemCount(1, 5)}, [&closed] { ++closed; }, true);
    EXPECT_EQ(room.Searches, (std::vector<bool>{true, true}));
    EXPECT_EQ(closed, 2);
    ASSERT_EQ(room.Texts.size(), 2u);
    EXPECT_NE(room.Texts[0].find("hforest_not_enough_desc"), std::string::npos)
        << "the game type's text (shown by its key while the catalogue has none): " << room.Texts[0];
}

TEST_F(CurrentForestTest, TheAlarmShowsForDueRewardsKeysInPlayAndThePrize)
{
    // The free keys lie in the future here, so only the idle slot can raise the alarm. The next
    // record is the reverse: its free keys are due and it has no slot.
    const std::string idleSlot = R"("free": 1000500, "slot": {"1": {"in_items": []}})";
    const std::string freeKeys = R"("free": 999000)";
    struct Case {
        const char* Name;
        std::string Me;
        std::int64_t PlayLeft;
        std::int64_t Left;
        bool Alarm;
    };
    // The slot and key records each appear twice, with play time left and without, and raise the
    // alarm only in play. When both times are 0 it shows whether "end" is 0 or 1.
    const Case cases[] = {
        {"nothing to do", R"("free": 1000500, "slot": {"1": {"contr_tm": 1000500}})", 100, 200, false},
        {"a due reward", R"("free": 1000500, "thr": {"1": {"cnt": 0, "its": [{"id": 1, "cnt": 1}]}})", 100, 200,
            true},
        {"a key contract can start in play", idleSlot, 100, 200, true},
        {"free keys in play", freeKeys, 100, 200, true},
        {"a key contract can start while counting", idleSlot, 0, 200, false},
        {"free keys while counting", freeKeys, 0, 200, false},
        {"the prize to take", R"("free": 1000500, "end": 0)", 0, 0, true},
        {"the prize taken", R"("free": 1000500, "end": 1)", 0, 0, true},
    };
    for (const Case& c : cases) {
        // Records are merged, and lists that are not sent stay, so each case starts from a freed
        // forest. Otherwise a reward or slot from the case before could raise the alarm.
        Forest->Free();
        Apply(R"("1": )" + Player("me", c.Me), c.PlayLeft, c.Left);
        // The flag is the result of this check, so it has to run after the records are applied and
        // before the flag is read.
        Room().CheckAlarm();
        EXPECT_EQ(Room().NeedAlarm(), c.Alarm) << c.Name;
    }
}

} // namespace
