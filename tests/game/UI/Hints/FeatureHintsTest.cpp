// The hints of the features: reward rows and the counters beside the
// resource's own, a refill that rebuilds them instead of piling them up, the
// marathon prize's entity picture, the ticket's log lines, the museum's
// progress, the chat player's button and the academy's requirement rows.

#include "game/UI/Hints/HintTypesFixture.h"

#include "Static/AcademyTreeData/AcademyTreeDataNode.h"
#include "Static/Entities/Entities.h"
#include "Static/Museum/Collection.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/General/ItemCountView.h"
#include "UI/General/MaxWidthLayoutElement.h"
#include "UI/Hints/AcademyElementHint.h"
#include "UI/Hints/ChatUserHint.h"
#include "UI/Hints/Estate2RestorerHint.h"
#include "UI/Hints/EstatePostmanRewardBubbleHint.h"
#include "UI/Hints/EstateTreasuryElementHint.h"
#include "UI/Hints/LeaderboardRewardHint.h"
#include "UI/Hints/Marathon2ChestHint.h"
#include "UI/Hints/MuseumCollectionItemHint.h"
#include "UI/Hints/PartyForestChestHint.h"
#include "UI/Hints/QuestItemsHint.h"
#include "UI/Hints/TicketRacingHint.h"
#include "User/Academy/UserAcademy.h"
#include "User/Academy/UserAcademyDataNode.h"
#include "User/Museum/UserCollection.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/UserRegisterData.h"

#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace {

// Fills each feature's hint with small data sets and checks the rows, counters, texts and fades
// that result. Hints come ready wired from Make, and catalogue entries and localized texts have to
// be in place before SetData reads them. Where a refill matters, the locale event is fired and the
// children are counted again, so anything left over from the earlier filling shows up as a
// surplus. A second fixture further down adds a small academy tree for the requirement rows.
class FeatureHintsTest : public HintTypesFixture {
protected:
    static std::vector<ItemCount> Entries(int count)
    {
        std::vector<ItemCount> entries;
        for (int i = 0; i < count; ++i) {
            // The amount is the position plus one, so a counter's number tells which entry it came
            // from.
            entries.emplace_back(EGG, i + 1);
        }
        return entries;
    }
    // Reduces the hint to the number of children in each row, so a whole layout can be compared as
    // one list.
    static std::vector<std::size_t> RowSizes(const PartyForestChestHint& hint)
    {
        std::vector<std::size_t> sizes;
        for (const engine::GameObject* row : hint.Rows()) {
            sizes.push_back(row->ChildCount());
        }
        return sizes;
    }
    static std::shared_ptr<UserData> Player(const std::string& uid)
    {
        auto user = std::make_shared<UserData>();
        // The register data takes a raw pointer to its user, so the user is created first.
        user->RegisterData = std::make_shared<UserRegisterData>(user.get(), uid);
        return user;
    }
};

TEST_F(FeatureHintsTest, ForestChestRewardsFillRowsAndARefillRebuildsThem)
{
    struct Case {
        int entries;
        bool hasMaxRaws;
        int maxRaws;
        std::vector<std::size_t> rows;
    };
    // Without a row limit a row holds three, so 7 entries split into 3, 3 and 1. With at most 2
    // rows the width grows to 7 / 2 rounded up, which is 4, giving 4 and 3. An empty list still
    // has one row, with nothing in it.
    const std::vector<Case> cases{
        {7, false, 5, {3, 3, 1}},
        {7, true, 2, {4, 3}},
        {3, false, 5, {3}},
        {0, false, 5, {0}},
    };
    for (const Case& c : cases) {
        // A new hint for each case, so no rows or limits carry over from the one before.
        auto& hint = Make<PartyForestChestHint>("PartyForestChestHint");
        // The limits go in before SetData, because the rows are laid out while it fills.
        hint.HasMaxRaws = c.hasMaxRaws;
        hint.MaxRaws = c.maxRaws;
        hint.SetData(Entries(c.entries));
        EXPECT_EQ(RowSizes(hint), c.rows) << c.entries << " entries, max rows " << c.maxRaws;
        EXPECT_FALSE(hint.counterPlace) << "the resource's counter only marks the place";

        GameLocalization::OnChangeLocaleEvent.Invoke();
        EXPECT_EQ(RowSizes(hint), c.rows) << "a refill rebuilds the same rows";
        Seconds(0.4f);
        EXPECT_FLOAT_EQ(hint.Group().Alpha(), 1.0f) << "even an empty list fades in";
    }
    auto& hint = Make<PartyForestChestHint>("PartyForestChestHint");
    // Starts from no views, so the seven below all come from this one filling.
    ASSERT_EQ(hint.Views().size(), 0u);
    hint.SetData(Entries(7));
    ASSERT_EQ(hint.Views().size(), 7u);
    EXPECT_EQ(hint.Views()[6]->Count(), 7) << "entries keep their order across the rows";

    // Zero is treated as one item per row, so two entries need two rows; dividing by the raw value
    // would be undefined.
    hint.ItemsInRaw = 0;
    EXPECT_EQ(hint.LayoutOf(2).Rows, 2) << "no row setting below one";
}

TEST_F(FeatureHintsTest, RewardCountersBesideTheResourcesOwnAreReplacedOnARefill)
{
    auto& postman = Make<EstatePostmanRewardBubbleHint>("EstatePostmanRewardBubbleHint");
    // Moved away from the origin before filling, so the position check below can tell a copied
    // place from a default one.
    postman.counter->GetGameObject().GetTransform().SetLocalPosition({12, 5, 0});
    // The first entry goes into the hint's own counter and the other two into copies of it, so
    // Copies()[1] holds the third entry.
    postman.SetData({ItemCount(EGG, 2), ItemCount(COINS, 30), ItemCount(SHELL, 4)});
    EXPECT_EQ(postman.counter->Count(), 2);
    ASSERT_EQ(postman.Copies().size(), 2u);
    EXPECT_EQ(postman.Copies()[1]->Count(), 4);
    EXPECT_EQ(postman.Copies()[0]->GetGameObject().GetTransform().LocalPosition(), (engine::Vector3{12, 5, 0}));
    GameLocalization::OnChangeLocaleEvent.Invoke();
    // The own counter plus two copies. Copies kept from the first filling would make it five.
    EXPECT_EQ(postman.counter->GetGameObject().Parent()->ChildCount(), 3u);

    auto& board = Make<LeaderboardRewardHint>("LeaderboardRewardHint");
    board.SetData({ItemCount(EGG, 1), ItemCount(COINS, 50)});
    EXPECT_EQ(board.counter->Count(), 1);
    ASSERT_EQ(board.Copies().size(), 1u);
    EXPECT_EQ(board.Copies()[0]->Count(), 50);
    GameLocalization::OnChangeLocaleEvent.Invoke();
    // Added after the refill, so the row ends up with one counter, one copy and one entity view.
    board.AddEntity(Building("mill", "factory", 7));
    engine::GameObject* row = board.counter->GetGameObject().Parent();
    ASSERT_EQ(row->ChildCount(), 3u) << "the counter, one copy and the entity";
    EXPECT_FALSE(Shown(board.EntityViews()[0]->count)) << "an entity has no count";

    // An empty list leaves the earlier data and views as they are, so this call can't be used to
    // clear the hint.
    board.SetData({});
    EXPECT_EQ(board.counter->Count(), 1) << "an empty list changes nothing";
    EXPECT_EQ(board.Data().size(), 2u);
    EXPECT_EQ(row->ChildCount(), 3u);
}

TEST_F(FeatureHintsTest, QuestPrizesAreCountedWithAnX)
{
    auto& hint = Make<QuestItemsHint>("QuestItemsHint");
    hint.SetData({ItemCount(EGG, 3), ItemCount(COINS, 9)});
    EXPECT_EQ(hint.title->GetText(), "prize");
    ASSERT_EQ(hint.Views().size(), 2u);
    EXPECT_EQ(hint.Views()[0]->CountStyle, ItemCountStyle::X);
}

TEST_F(FeatureHintsTest, AMarathonPrizeNamingAnEntityShowsItsIconInsteadOfThePicture)
{
    Game::Static->Entities = std::make_shared<Entities>();
    // The entity and the item below meet through the name Mill, which is the item's ModelId; their
    // ids, 7 and 78, differ.
    Game::Static->Entities->All->insert_or_assign(7, Building("Mill", "factory", 7));
    auto millItem = std::make_shared<Item>();
    millItem->Id = 78;
    millItem->ModelId = "Mill";
    Game::Static->Items->All->insert_or_assign(78, millItem);

    auto& hint = Make<Marathon2ChestHint>("Marathon2ChestHint");
    hint.SetData(ItemCount(78, 12));
    EXPECT_EQ(hint.count->GetText(), "12");
    // The picture is only made transparent, since the entity's icon hangs below it as a child, as
    // the child count further down shows.
    EXPECT_FLOAT_EQ(hint.picture->GetColor().a, 0.0f);

    // The same hint is reused, so the icon of the first prize has to be removed when a plain item
    // follows.
    hint.SetData(ItemCount(EGG, 3));
    EXPECT_EQ(hint.count->GetText(), "3");
    EXPECT_EQ(hint.picture->GetGameObject().ChildCount(), 0u) << "the entity's icon goes";

    auto& empty = Make<Marathon2ChestHint>("Marathon2ChestHint");
    empty.SetData(std::nullopt);
    // Longer than the 0.4 seconds in which the forest chest hint reaches full alpha, so a fade
    // that had started would show.
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(empty.Group().Alpha(), 0.0f);
}

TEST_F(FeatureHintsTest, TicketHintLogsBeforeAndAfterItsDataCheck)
{
    std::vector<std::string> lines;
    // The sink writes to a local vector by reference, so it must be removed before this test
    // returns. An ASSERT placed ahead of RemoveSink could return early and leave it registered.
    const int sink = engine::Log::AddSink([&lines](engine::LogLevel, std::string_view line) {
        if (line.find("SET TICKET") != std::string_view::npos) {
            lines.emplace_back(line);
        }
    });
    Texts({{"item_4", "Ticket"}});
    auto& hint = Make<TicketRacingHint>("TicketRacingHint");
    // Null leaves after the first line. The real ticket then adds a line before and a line after
    // the check, which makes three.
    hint.SetData(nullptr);
    EXPECT_EQ(lines.size(), 1u) << "without a ticket only the first line";
    hint.SetData(ItemOf(EGG));
    engine::Log::RemoveSink(sink);
    EXPECT_EQ(lines.size(), 3u);
    EXPECT_EQ(hint.title->GetText(), "Ticket");
}

TEST_F(FeatureHintsTest, EstateBubblesShowTheirTextsWithTheTreasurysOwnWidth)
{
    auto& treasury = Make<EstateTreasuryElementHint>("EstateTreasuryElementHint");
    // An empty header text switches its node off rather than leaving a blank line.
    treasury.SetData(EstateTreasuryElementHintData("", "Coins inside"));
    EXPECT_FALSE(Shown(treasury.header));
    EXPECT_EQ(treasury.description->GetText(), "Coins inside");
    EXPECT_FLOAT_EQ(treasury.description->GetComponent<MaxWidthLayoutElement>()->MaxWidth(), 300.0f);

    auto& restorer = Make<Estate2RestorerHint>("Estate2RestorerHint");
    restorer.SetData({"Restorer", "img/none"});
    EXPECT_EQ(restorer.title->GetText(), "Restorer");
}

TEST_F(FeatureHintsTest, MuseumHintCountsThePartsHeldAndAllOnceTurnedIn)
{
    Texts({{"collection_5", "Shells"}, {"collection_count", "Found: "}});
    // The id 5 also picks the name, through the text key collection_5.
    auto collection = std::make_shared<UserCollection>(5);
    collection->CollectionData = std::make_shared<Collection>();
    collection->CollectionData->Id = 5;
    collection->CollectionData->PartsIds = {EGG, SHELL};
    // One of the two parts is held, hence 1/2 below.
    Items().Set(*ItemOf(EGG), 1, 1);

    auto& hint = Make<MuseumCollectionItemHint>("MuseumCollectionItemHint");
    hint.SetData(collection);
    EXPECT_EQ(hint.collectionName->GetText(), "Shells");
    EXPECT_EQ(hint.progressCount->GetText(), "Found: 1/2");
    EXPECT_FALSE(collection->IsComplete());
    // Three shells still fill a single part, so the progress becomes 2 and not 4.
    Items().Set(*ItemOf(SHELL), 1, 3);
    EXPECT_TRUE(collection->IsComplete()) << "a part counts once however many are held";
    EXPECT_EQ(collection->GetProgress(false), 2);
    collection->IsFinished = true;
    hint.SetData(collection);
    EXPECT_EQ(hint.progressCount->GetText(), "Found: 2/2");
    // No collection data was attached to this one, so both numbers fall back to zero.
    EXPECT_EQ(UserCollection(404).ProgressCountText(), "Found: 0/0") << "an unknown collection has no parts";
}

TEST_F(FeatureHintsTest, ChatHintRefusesAFakePlayerAndLabelsTheButtonForARealOne)
{
    std::vector<std::string> warnings;
    const int sink = engine::Log::AddSink([&warnings](engine::LogLevel level, std::string_view line) {
        if (level >= engine::LogLevel::Warning) {
            warnings.emplace_back(line);
        }
    });
    Texts({{"go_to", "Visit"}});
    auto& fake = Make<ChatUserHint>("ChatUserHint");
    // A negative uid marks a fake player. This call and the null one after it give one warning
    // each, and neither lets the hint fade in.
    fake.SetData(Player("-3"));
    fake.SetData(nullptr);
    // Removed ahead of the ASSERT below, because the sink refers to a local vector and an ASSERT
    // returns on failure.
    engine::Log::RemoveSink(sink);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("Trying to make ChatUserHint for null or fake user"), std::string::npos);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(fake.Group().Alpha(), 0.0f);

    auto& real = Make<ChatUserHint>("ChatUserHint");
    real.SetData(Player("42"));
    EXPECT_EQ(real.button->text->GetText(), "Visit");
}

// Sets up a tree of two nodes: an element for item 91 and the parent it depends on, which has to
// reach level 3 but stands at 1. The item asks for player level 2, so the hint starts out locked,
// and a test unlocks it by lowering that level.
class AcademyElementHintTest : public HintTypesFixture {
protected:
    AcademyElementHintTest()
    {
        Parent->CurrentUpgradeLevel = 1;
        auto parentData = std::make_shared<AcademyTreeDataNode>();
        parentData->Id = 2;
        // The catalogue shares this object with the fixture, so the level set below, and any later
        // change to it, is seen through the catalogue too.
        Game::Static->Items->All->insert_or_assign(91, Gated);
        Gated->Id = 91;
        Gated->NeedLevel = 2;
        auto elementData = std::make_shared<AcademyTreeDataNode>();
        elementData->ItemId = 91;
        elementData->ParentItems.push_back({parentData, 3});
        Element = std::make_shared<UserAcademyDataNode>(1, elementData, Academy);
        // Holds a raw pointer, so the fixture's own Parent has to stay alive as long as Element is
        // used.
        Element->ParentItems = {Parent.get()};
        ParentData = parentData;
    }

    std::shared_ptr<Item> Gated = std::make_shared<Item>();
    // Declared ahead of Parent, because members are initialized in order and Parent's initializer
    // is given this academy.
    UserAcademy Academy{nullptr};
    std::shared_ptr<const AcademyTreeDataNode> ParentData;
    std::shared_ptr<UserAcademyDataNode> Parent = std::make_shared<UserAcademyDataNode>(2, nullptr, Academy);
    std::shared_ptr<UserAcademyDataNode> Element;
};

TEST_F(AcademyElementHintTest, BelowTheLevelItNamesTheLevelAndAboveItListsTheParentsNeeds)
{
    // The @1 and @2 marks are replaced by values, so the second text turns into "1 of 3" below.
    Texts({{"need_level_desc", "From level @1"}, {"level_count_from", "@1 of @2"}});
    auto& hint = Make<AcademyElementHint>("AcademyElementHint");
    hint.SetData(Element);
    EXPECT_EQ(hint.level->GetText(), "From level 2");
    EXPECT_FALSE(Shown(hint.description));
    EXPECT_EQ(hint.rows->ChildCount(), 0u);
    EXPECT_FLOAT_EQ(hint.Group().Alpha(), 1.0f) << "shown at once, without the fade";

    // Only the shared item is changed, and the hint takes notice at the next SetData.
    Gated->NeedLevel = 1;
    hint.SetData(Element);
    EXPECT_TRUE(Shown(hint.description));
    ASSERT_EQ(hint.rows->ChildCount(), 1u);
    // The 1 is the parent's current upgrade level and the 3 the level that the element's data asks
    // of it.
    EXPECT_EQ(hint.rows->GetChild(0).Find("text")->GetComponent<engine::Text>()->GetText(), "1 of 3");
    GameLocalization::OnChangeLocaleEvent.Invoke();
    EXPECT_EQ(hint.rows->ChildCount(), 1u) << "a refill replaces the rows";
}

} // namespace
