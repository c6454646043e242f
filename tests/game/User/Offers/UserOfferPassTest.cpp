// The offer pass model over a scripted server: steps in picture groups, the
// track kept strictly in order (taken ids never come back), the wait for a
// long enough track, its time text, and taking a step: only the first, a free
// one claimed with "actionrwrs" and cleared once its items window closes.

#include "game/User/Offers/OfferPassFixture.h"

#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "User/Offers/UserOfferPass.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Apply writes the same number into every record as "id", and the claim test expects it back from
// the client as "aid".
constexpr int PASS = 1406;

class UserOfferPassTest : public test::OfferPassFixture {
protected:
    UserOfferPassTest()
    {
        // Subscribed before a test applies its first record, so that record is counted too. Pass
        // and Updates are declared below but are already initialised when this body runs.
        Pass->OnUpdated.Add([this] { ++Updates; });
    }

    // Open steps 1..count, each one coin per id.
    void Steps(int from, int count)
    {
        // Ids run from "from" to from + count - 1: Steps(3, 2) opens 3 and 4 with rewards of 3 and
        // 4 coins. All go out in a single record, so one call raises one update. No "pos" is
        // written, which leaves the steps free to take.
        std::string data;
        for (int id = from; id < from + count; ++id) {
            // The separator goes in front of each id but the first, since a trailing comma would
            // make the parse throw.
            data += (data.empty() ? "" : ", ") + ("\"" + std::to_string(id) + "\": {\"reward\": [{\"id\": 1, \"cnt\": "
                + std::to_string(id) + "}]}");
        }
        Apply("{" + data + "}");
    }
    void Apply(const std::string& data)
    {
        // The end time lies an hour ahead, so the pass is still running in tests that do not set
        // TimeEnd themselves.
        Pass->Update(nlohmann::ordered_json::parse(R"({"id": 1406, "type": "op", "tm": )" + std::to_string(Now + 3600)
            + R"(, "data": )" + data + "}"));
    }
    std::vector<int> OpenIds() const
    {
        // Ids are listed in the order the container yields them, so comparing the result checks
        // the order of the track as well as its members.
        std::vector<int> ids;
        for (const auto& [id, threshold] : Pass->Thresholds) {
            ids.push_back(id);
        }
        return ids;
    }

    std::shared_ptr<UserOfferPass> Pass = std::make_shared<UserOfferPass>(PASS);
    int Updates = 0;
};

TEST_F(UserOfferPassTest, PrizesSharingAPictureFormOneGroupAndAllItemsSumTheSameItem)
{
    // The two chest prizes are first and third in the list, so grouping goes by picture and not by
    // neighbours. The group stands where its first prize stood, and a prize without a picture
    // stays alone.
    Apply(R"({"4": {"reward": [{"id": 1, "cnt": 10, "icon": "chest"}, {"id": 2, "cnt": 1}, {"id": 2, "cnt": 3, "icon": "chest"},
        {"id": 1, "cnt": 5}], "entities": [{"ent_id": 30, "cnt": 1, "icon": "bag"}, {"id": 30, "cnt": 2}], "pos": 0}})");
    const auto threshold = Pass->Thresholds.at(4);
    struct Group {
        std::string Icon;
        std::vector<std::pair<int, int>> Subjects; // item id (entity id negated), count
    };
    std::vector<Group> groups;
    for (const auto& group : threshold->ItemGroups) {
        Group shown{group.Icon, {}};
        for (const auto& subject : group.Items) {
            EXPECT_TRUE(subject.ReplaceIconPath.empty()) << "the picture moves to the group";
            // Negating entity ids keeps entity 30 apart from an item 30 in the same list of pairs.
            shown.Subjects.emplace_back(subject.EntityId ? -*subject.EntityId : subject.ItemId.value_or(0), subject.Count);
        }
        groups.push_back(shown);
    }
    // An ASSERT, because the indexing below would run past the end of a shorter list.
    ASSERT_EQ(groups.size(), 5u);
    EXPECT_EQ(groups[0].Icon, "chest");
    EXPECT_EQ(groups[0].Subjects, (std::vector<std::pair<int, int>>{{1, 10}, {2, 3}}));
    EXPECT_EQ(groups[1].Subjects, (std::vector<std::pair<int, int>>{{2, 1}}));
    EXPECT_EQ(groups[2].Subjects, (std::vector<std::pair<int, int>>{{1, 5}})) << "no picture, a group of its own";
    EXPECT_EQ(groups[3].Icon, "bag");
    EXPECT_EQ(groups[4].Subjects, (std::vector<std::pair<int, int>>{{-30, 2}})) << "an entity named by \"id\"";
    EXPECT_EQ(threshold->ItemGroups[0].GetIconPath(), "img/icons/chest");
    EXPECT_EQ(threshold->ItemGroups[0].GetSpinePath(), "Spine/offer_pass/chest");
    EXPECT_FALSE(threshold->ItemGroups[1].IsGroup());

    // Summing crosses group borders: coins 10 + 5 = 15, item 2 gives 1 + 3 = 4, and entity 30
    // gives 1 + 2 = 3.
    const std::vector<ItemCount> all = threshold->GetAllItems();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].ItemId, 1);
    EXPECT_EQ(all[0].Count, 15) << "coins from two groups";
    EXPECT_EQ(all[1].ItemId, 2);
    EXPECT_EQ(all[1].Count, 4);
    EXPECT_EQ(all[2].Count, 3) << "the entity once, its counts summed";
}

TEST_F(UserOfferPassTest, TheTrackKeepsItsOrderAndATakenStepNeverComesBack)
{
    Steps(3, 3);
    EXPECT_EQ(Updates, 1);
    EXPECT_EQ(OpenIds(), (std::vector<int>{3, 4, 5}));
    // Held across the removal below, so both checks look at the same step object: its position is
    // 1 while step 3 is ahead of it and 0 once step 3 is gone.
    const auto fourth = Pass->Thresholds.at(4);
    EXPECT_TRUE(Pass->Thresholds.at(3)->IsFirst());
    EXPECT_EQ(fourth->Position(), 1);

    // Clearing a step does three things the checks rely on: it takes the step off the track, puts
    // its id in CompletedThresholdIds and raises OnUpdated.
    Pass->Thresholds.at(3)->ClearFromParent();
    EXPECT_EQ(Updates, 2);
    EXPECT_TRUE(fourth->IsFirst());
    EXPECT_EQ(fourth->Position(), 0);
    EXPECT_EQ(Pass->CompletedThresholdIds, std::vector<int>{3});

    // This record names 3, 4, 5 and 6. Step 3 is dropped because its id is among the completed
    // ones, 4 and 5 are already open, and 6 joins at the end.
    Steps(3, 4);
    EXPECT_EQ(OpenIds(), (std::vector<int>{4, 5, 6})) << "a late record of a taken id changes nothing";
    Apply(R"({"4": {"reward": [{"id": 2, "cnt": 7}], "pos": 0}})");
    EXPECT_EQ(Pass->Thresholds.at(4)->GetAllItems().front().Count, 7) << "an open step takes a new record";
    EXPECT_EQ(OpenIds().size(), 3u) << "steps missing from a record stay open";

    const int before = Updates;
    // A default-built json value is null, unlike an empty object.
    Pass->Update(nlohmann::ordered_json());
    EXPECT_EQ(Updates, before) << "no record, no update";
}

TEST_F(UserOfferPassTest, TheWaitForTheTrackHoldsUntilSixStepsAreOpen)
{
    Steps(1, 5);
    auto wait = Pass->WaitForMinThresholdsCount();
    EXPECT_TRUE(wait.IsPending());
    // Ids 2 to 5 are open already, so the count stays at five. The wait therefore has to follow
    // the number of open steps, not the number of records received.
    Steps(2, 4);
    EXPECT_TRUE(wait.IsPending()) << "still five";
    Steps(6, 1);
    EXPECT_TRUE(wait.IsResolved());
    EXPECT_TRUE(Pass->WaitForMinThresholdsCount().IsResolved()) << "at once once long enough";
}

TEST_F(UserOfferPassTest, TheTimeLeftShowsHoursPastADayOrCompleted)
{
    const struct {
        std::int64_t Left;
        // 90061 seconds are 25 * 3600 + 61, so the hours run on past 24 instead of turning into a
        // day. Zero already counts as completed.
        const char* Text;
    } cases[] = {{90061, "25:01:01"}, {59, "00:00:59"}, {0, "completed"}, {-5, "completed"}};
    for (const auto& c : cases) {
        Pass->TimeEnd = Now + c.Left;
        EXPECT_EQ(Pass->TimeLeftString(), c.Text) << c.Left;
    }
}

TEST_F(UserOfferPassTest, OnlyTheFirstStepIsTakenAndAFreeOneClearsWhenItsItemsWindowCloses)
{
    Steps(1, 3);
    // Created before the refused purchase, so that it is there when the error is logged.
    LogRecord log;
    // Opening the steps raised an update already; from zero, the single one expected below belongs
    // to the refusal.
    Updates = 0;
    Pass->Thresholds.at(2)->BuyThreshold();
    Frames(3);
    EXPECT_EQ(Sent("actionrwrs"), 0);
    EXPECT_EQ(Updates, 1) << "the views resynchronise";
    const auto errors = log.Texts(engine::LogLevel::Error);
    EXPECT_NE(std::find(errors.begin(), errors.end(), "Offer threshold 2 is not first! First is 1 threshold"), errors.end());

    Pass->Thresholds.at(1)->BuyThreshold();
    Frames(3);
    EXPECT_EQ(Sent(R"("action":"actionrwrs")"), 1);
    EXPECT_EQ(Sent(R"("aid":1406)"), 1);
    // Step 1 is at position 0 of the track, so the number sent here is not its position.
    EXPECT_EQ(Sent(R"("p":1)"), 1);
    EXPECT_EQ(Sent(R"("buy":1)"), 1);
    auto* shown = Windows->GetOpenWindow<YouGotItemsWindow>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(OpenIds(), (std::vector<int>{1, 2, 3})) << "open until the window closes";
    // The claim alone leaves step 1 on the track. It goes after the window closes, and step 2
    // becomes first and can be taken.
    shown->Close();
    Frames(30);
    EXPECT_EQ(OpenIds(), (std::vector<int>{2, 3}));
    EXPECT_TRUE(Pass->Thresholds.at(2)->IsFirst());
}

TEST_F(UserOfferPassTest, APaidStepWhosePositionIsNotInTheBankIsNotTaken)
{
    // The offer's "pos" names a bank position that does not exist here. The purchase then stops
    // before the claim: nothing is sent, no window opens and the step stays open for another try.
    Apply(R"({"1": {"reward": [{"id": 1, "cnt": 5}], "pos": 77}})");
    Pass->Thresholds.at(1)->BuyThreshold();
    Frames(3);
    EXPECT_EQ(Sent("actionrwrs"), 0);
    EXPECT_EQ(Windows->GetOpenWindow<YouGotItemsWindow>(), nullptr);
    EXPECT_EQ(OpenIds(), std::vector<int>{1});
}

} // namespace
