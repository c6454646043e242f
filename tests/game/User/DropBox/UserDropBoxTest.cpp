// The drop boxes: "dbox" flags by kind, and opening an available one.

#include "game/Network/Queries/QueryManagerFixture.h"

#include "User/DropBox/UserDropBox.h"

#include <gtest/gtest.h>

namespace {

// The fixture's base is built first, so the constructor can initialise the user it set up. Boxes()
// follows the global user at every call rather than keeping a reference.
class UserDropBoxTest : public QueryManagerFixture {
protected:
    UserDropBoxTest() { Game::User->Init(); }

    static UserDropBox& Boxes() { return *Game::User->DropBox; }
};

TEST_F(UserDropBoxTest, APartSetsOnlyTheKindsItListsAndIsAnnounced)
{
    int updates = 0;
    // The callback writes to the counter by reference. The handle is declared after the counter
    // and so is destroyed before it.
    auto listening = Boxes().OnUpdate.Subscribe([&updates] { ++updates; });
    const engine::json::OrderedMap<int, bool> first{{1, true}, {3, true}, {4, false}};
    Boxes().Update(&first);
    // The second part lists one kind only. Kinds 1 and 3 still being available afterwards shows
    // that a part is merged into the flags and does not replace them.
    const engine::json::OrderedMap<int, bool> refund{{UserDropBox::AUCTION_BACK, true}};
    Boxes().Update(&refund);
    // A null part raises no update, so three calls leave the counter at 2.
    Boxes().Update(nullptr);

    EXPECT_TRUE(Boxes().IsAvailable(UserDropBox::LEVEL_UP));
    EXPECT_FALSE(Boxes().IsAvailable(2)) << "never listed";
    EXPECT_TRUE(Boxes().IsAvailable(3));
    EXPECT_FALSE(Boxes().IsAvailable(4));
    EXPECT_TRUE(Boxes().IsAvailable(UserDropBox::AUCTION_BACK));
    EXPECT_EQ(updates, 2);
}

TEST_F(UserDropBoxTest, OpeningSendsTheKindAndTheAnswerClearsIt)
{
    EXPECT_TRUE(Boxes().GetDropBox(UserDropBox::LEVEL_UP).IsRejected());
    Settle();
    EXPECT_TRUE(_server.Requests().empty()) << "a kind that is not available sends nothing";

    const engine::json::OrderedMap<int, bool> granted{{UserDropBox::LEVEL_UP, true}};
    Boxes().Update(&granted);
    // The answer is queued before the box is opened, and its 0 for kind 1 is what clears the flag.
    _server.Push({200, R"({"users": {"u42": {"info": {"uid": "u42"}, "dbox": {"1": 0}}}})"});
    engine::Promise<void> opened = Boxes().GetDropBox(UserDropBox::LEVEL_UP);
    EXPECT_TRUE(Boxes().IsAvailable(UserDropBox::LEVEL_UP)) << "until the answer says otherwise";
    // The test stops here if the promise never resolves, because the lines below index the first
    // request.
    ASSERT_TRUE(RunUntil([&] { return opened.IsResolved(); }));

    ASSERT_EQ(_server.Requests().size(), 1U);
    const engine::json::Value sent = SentJson(_server.Requests()[0]);
    EXPECT_EQ(sent["action"], "dropbox");
    EXPECT_EQ(sent["id"], UserDropBox::LEVEL_UP);
    EXPECT_FALSE(Boxes().IsAvailable(UserDropBox::LEVEL_UP));
}

} // namespace
