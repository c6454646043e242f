// The Facebook adapter: Graph paths through the page, users' names and
// pictures, the request and invite dialogs and the activity-graph address.

#include "game/Platform/Adapter/Implements/WebAdapterFixture.h"

#include "Platform/Adapter/Actions/FBViralGraph.h"
#include "Platform/Adapter/Actions/SocialRequest.h"
#include "Platform/Adapter/Implements/FBSocialAdapter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Value = engine::json::Value;

class FBSocialAdapterTest : public test::WebAdapterFixture {
protected:
    // The default variables carry a viewer_id; a test that passes its own set replaces them
    // completely, without merging.
    std::shared_ptr<FBSocialAdapter> Make(const Value& vars = Value{{"viewer_id", "10"}})
    {
        return AbstractSocialAdapter::Create<FBSocialAdapter>(Params(vars));
    }
};

TEST_F(FBSocialAdapterTest, UsersNamesAndPicturesComeFromTheGraphRecord)
{
    struct Case {
        Value User;
        std::string Profile;
    };
    // A lone name is split at its spaces and the first two words are used, so "Ann Marie Smith"
    // gives Ann and Marie and drops Smith. One word leaves the last name empty. Where first_name
    // is present, name is not split at all, so Bob gets no last name. The picture's address lies
    // two levels down, under data.
    const Case cases[] = {
        {{{"id", "1"}, {"name", "Ann Marie Smith"}}, "1; fn:Ann; ln:Marie; avatar:; email:"},
        {{{"id", "2"}, {"name", "Cher"}}, "2; fn:Cher; ln:; avatar:; email:"},
        {{{"id", "3"}, {"first_name", "Bob"}, {"name", "Robert Jones"}, {"picture", {{"data", {{"url", "u3"}}}}}},
            "3; fn:Bob; ln:; avatar:u3; email:"},
    };
    Value users = Value::array();
    for (const Case& c : cases) {
        users.push_back(c.User);
    }
    AnswerThroughCallback("api", [users](const std::vector<Value>&) -> Value { return {{"data", users}}; });
    auto adapter = Make();
    // The page number 4 neither appears in the Graph path nor cuts the result: the whole list is
    // requested with one large limit.
    auto friends = adapter->GetFriends(4);
    ASSERT_TRUE(friends.IsResolved());
    ASSERT_EQ(friends.Result().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(friends.Result()[i].ToString(), cases[i].Profile);
    }
    EXPECT_EQ(Page.CallsOf("api")[0].Arguments, (std::vector<Value>{"me/invitable_friends?limit=10000", 0}));
    ASSERT_TRUE(adapter->GetAppFriends().IsResolved());
    // Searching backwards from position 0 can match only at the start, so this checks the prefix
    // and leaves the rest of the field list open.
    EXPECT_EQ(Page.CallsOf("api")[1].Arguments.at(0).get<std::string>().rfind("me/friends?limit=10000&fields=id,", 0), 0u);
}

TEST_F(FBSocialAdapterTest, InviteAndRequestOpenTheRequestDialog)
{
    AnswerThroughCallback("ui", [](const std::vector<Value>&) -> Value { return {{"request", "r1"}}; });
    auto adapter = Make();
    struct Case {
        std::optional<Value> Parameters;
        Value Data;
        bool HasTo;
    };
    // Without parameters data is an empty string; with parameters but no request_key it is null;
    // with the key it is the key's value. The dialog gets a "to" entry just when the caller gave
    // one.
    const Case cases[] = {
        {std::nullopt, "", false},
        {Value{{"to", "5"}}, nullptr, true},
        {Value{{"request_key", "k1"}}, "k1", false},
    };
    for (const Case& c : cases) {
        auto invite = adapter->Invite("join", c.Parameters);
        ASSERT_TRUE(invite.IsResolved());
        EXPECT_EQ(invite.Result(), (Value{{"request", "r1"}}));
        const Value dialog = Page.CallsOf("ui").back().Arguments.at(0);
        EXPECT_EQ(dialog.at("method"), "apprequests");
        EXPECT_EQ(dialog.at("data"), c.Data) << dialog;
        EXPECT_EQ(dialog.at("filters"), Value::array({"app_non_users"}));
        EXPECT_EQ(dialog.contains("to"), c.HasTo) << dialog;
    }
    auto request = adapter->Request(std::make_shared<SocialRequest>("gift", "7", std::nullopt, "", ""));
    ASSERT_TRUE(request.IsResolved());
    // Comparing the whole object also shows that a direct request, unlike an invite, carries no
    // filters.
    EXPECT_EQ(Page.CallsOf("ui").back().Arguments.at(0),
        (Value{{"method", "apprequests"}, {"message", "gift"}, {"data", ""}, {"to", "7"}}));
    EXPECT_EQ(Log.Texts(engine::LogLevel::Debug).back(), "[FBSocialAdapter] Request was sent");
}

TEST_F(FBSocialAdapterTest, TheActivityGraphPostNamesTheObjectsAddress)
{
    auto adapter = Make(Value{{"ogurl", "https://og.test/obj"}, {"commun", "123"}, {"communpage", "farm"}});
    auto plain = adapter->Request(std::make_shared<FBViralGraph>("grow", "tree", 5, std::nullopt, "look"));
    ASSERT_TRUE(plain.IsResolved());
    // The address is built from ogurl, then the object, its id and the action, in that order.
    EXPECT_EQ(Page.CallsOf("opengraph")[0].Arguments,
        (std::vector<Value>{"grow", "tree", "https://og.test/obj?obj=tree&id=5&action=grow", "look"}));
    // Extra parameters follow the fixed three, with the number 3 written as plain text:
    // &lvl=3&ref=x.
    adapter->Request(std::make_shared<FBViralGraph>("grow", "tree", 5, Value{{"lvl", 3}, {"ref", "x"}}, "look"));
    EXPECT_EQ(Page.CallsOf("opengraph")[1].Arguments.at(2), "https://og.test/obj?obj=tree&id=5&action=grow&lvl=3&ref=x");
    // The page name comes before the community id in the address, so both variables are needed for
    // it.
    EXPECT_EQ(adapter->CommunityURL(), "https://www.facebook.com/pages/farm/123");
    EXPECT_TRUE(adapter->AppUser());
}

} // namespace
