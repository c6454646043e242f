// The network holder: the code from the page or the phone's default, the
// adapter the factory's table gives for it, the switches, and freeing.

#include "game/Platform/Adapter/AdapterFixture.h"

#include "Platform/Adapter/Actions/Payment.h"
#include "Platform/Adapter/Implements/FBSocialAdapter.h"
#include "Platform/Adapter/Implements/GMRSocialAdapter.h"
#include "Platform/Adapter/Implements/LocalAdapter.h"
#include "Platform/Adapter/Implements/MMSocialAdapter.h"
#include "Platform/Adapter/Implements/MobileAdapter.h"
#include "Platform/Adapter/Implements/OKSocialAdapter.h"
#include "Platform/Adapter/Implements/VKSocialAdapter.h"
#include "Platform/Adapter/SocialAdapterFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {

using Value = engine::json::Value;

// Checks which adapter the network holder builds for a start code, and how the holder announces
// and releases it. Start makes a fresh holder, puts it into the global Game::Social and collects
// in Ready the adapters passed to the Init callback; KindOf turns an adapter into a Kind that a
// table row can name. The table test reads the holder right after Init and then runs one frame,
// because the ready callback is not expected earlier. The other tests cover codes without an
// adapter, arguments that throw, freeing, and the locale switches.
enum class Kind { Mobile, Local, VK, OK, MM, GMR, FB, Base, Nothing };

// Two matching rules are mixed here. The dynamic_cast checks also accept derived classes, while
// the web table compares exact dynamic types. Exactness matters for the Base entry: every adapter
// is an AbstractSocialAdapter, so a cast to that class would report Base for all of them. A type
// outside the table gives Nothing, the same answer as a null pointer.
Kind KindOf(const AbstractSocialAdapter* adapter)
{
    if (adapter == nullptr) {
        return Kind::Nothing;
    }
    if (dynamic_cast<const MobileAdapter*>(adapter) != nullptr) {
        return Kind::Mobile;
    }
    if (dynamic_cast<const LocalAdapter*>(adapter) != nullptr) {
        return Kind::Local;
    }
    // std::type_info cannot be copied, so the pairs hold references; the objects that typeid names
    // live until the program ends.
    const std::pair<const std::type_info&, Kind> web[] = {{typeid(VKSocialAdapter), Kind::VK},
        {typeid(OKSocialAdapter), Kind::OK}, {typeid(MMSocialAdapter), Kind::MM}, {typeid(GMRSocialAdapter), Kind::GMR},
        {typeid(FBSocialAdapter), Kind::FB}, {typeid(AbstractSocialAdapter), Kind::Base}};
    for (const auto& [type, kind] : web) {
        if (typeid(*adapter) == type) {
            return kind;
        }
    }
    return Kind::Nothing;
}

class SocialNetworkTest : public test::AdapterFixture {
protected:
    // A holder as the scene makes it, started with the page's variables.
    void Start(const std::optional<Value>& vars)
    {
        // Cleared on each start, so that a table row does not see the adapter reported for the row
        // before it.
        Ready.clear();
        Game::Social = SocialNetwork::OnSceneObject();
        Game::Social->Init("en", vars, [this](const std::shared_ptr<AbstractSocialAdapter>& adapter) {
            Ready.push_back(adapter.get());
        });
    }

    // Plain pointers that own nothing; they are compared for identity and do not keep an adapter
    // alive.
    std::vector<AbstractSocialAdapter*> Ready;
};

// The count lives outside the adapter, so a test can still read it after the adapter is destroyed.
// The int must outlive the adapter.
class CountingAdapter : public AbstractSocialAdapter {
public:
    explicit CountingAdapter(int& frees) : AbstractSocialAdapter(nullptr), _frees(frees) {}
    void Free() override { ++_frees; }

private:
    int& _frees;
};

TEST_F(SocialNetworkTest, TheCodeChoosesTheAdapterOfTheTable)
{
    struct Case {
        const char* Name;
        std::optional<Value> Vars;
        std::string Network;
        Kind Adapter;
        std::string Sn;
        bool Facebook;
        bool Local;
    };
    // Network and SN() are separate expectations because they can differ: "fb_2" stays in Network
    // while its adapter answers "fb", and a local start with "vk" keeps "vk" while its adapter
    // answers "local". The isLocal rows cover a bool, a text and a number.
    const Case cases[] = {
        {"the phone app", std::nullopt, "and_ru", Kind::Mobile, "vk", false, false},
        {"Facebook", Value{{"sn", "fb_2"}}, "fb_2", Kind::FB, "fb", true, false},
        {"Facebook's first code", Value{{"sn", "fb"}}, "fb", Kind::FB, "fb", true, false},
        {"OK", Value{{"sn", "ok"}, {"api_server", "http://127.0.0.1:9/"}}, "ok", Kind::OK, "ok", false, false},
        {"My World", Value{{"sn", "mm"}}, "mm", Kind::MM, "mm", false, false},
        {"the games portal", Value{{"sn", "gmr"}}, "gmr", Kind::GMR, "gmr", false, false},
        {"a local start", Value{{"sn", "vk"}, {"isLocal", true}}, "vk", Kind::Local, "local", false, true},
        {"isLocal as false text", Value{{"sn", "vk"}, {"isLocal", "False"}}, "vk", Kind::VK, "vk", false, false},
        {"isLocal as 1", Value{{"sn", "ok"}, {"isLocal", 1}}, "ok", Kind::Local, "local", false, true},
        {"none", Value{{"sn", "none"}}, "none", Kind::Base, "Abstract", false, false},
        {"a phone store code", Value{{"sn", "ios"}}, "ios", Kind::Mobile, "vk", false, false},
    };
    for (const Case& c : cases) {
        Start(c.Vars);
        EXPECT_EQ(Game::Social->Network, c.Network) << c.Name;
        AbstractSocialAdapter* adapter = Game::Social->Adapter.get();
        // Fatal on a mismatch, because the lines below dereference the adapter and, for the phone,
        // static_cast it to MobileAdapter.
        ASSERT_EQ(KindOf(adapter), c.Adapter) << c.Name;
        EXPECT_EQ(adapter->SN(), c.Sn) << c.Name;
        EXPECT_EQ(SocialNetwork::IsFacebook(), c.Facebook) << c.Name;
        EXPECT_EQ(SocialNetwork::IsLocal(), c.Local) << c.Name;
        EXPECT_TRUE(Ready.empty()) << c.Name << ": ready only on the next frame";
        // Measured just before the frame, so the check below asks for exactly one new page call
        // and ignores those of earlier rows.
        const std::size_t pageInits = Page.CallsOf("onAdapterInit").size();
        Frame();
        // The phone's adapter is ready when its login kind is, and that kind reports.
        AbstractSocialAdapter* reporter =
            c.Adapter == Kind::Mobile ? static_cast<MobileAdapter*>(adapter)->ChildAdapter().get() : adapter;
        EXPECT_EQ(Ready, std::vector<AbstractSocialAdapter*>{reporter}) << c.Name;
        EXPECT_EQ(Page.CallsOf("onAdapterInit").size(), pageInits + 1) << c.Name;
        // Each adapter announces itself under its own tag, the login kind too.
        const std::vector<std::string> debug = Log.Texts(engine::LogLevel::Debug);
        for (const AbstractSocialAdapter* made : {adapter, reporter}) {
            EXPECT_TRUE(std::ranges::find(debug, made->TAG() + "Create") != debug.end()) << c.Name << ": " << made->TAG();
        }
    }
}

TEST_F(SocialNetworkTest, ACodeWithoutAnAdapterWarnsAndEveryRequestIsRejected)
{
    for (const char* code : {"wnds", "nk", ""}) {
        Start(Value{{"sn", code}});
        EXPECT_EQ(Game::Social->Network, code);
        EXPECT_EQ(Game::Social->Adapter, nullptr) << code;
        EXPECT_EQ(Log.Texts(engine::LogLevel::Warning).back(), std::string("No adapter for sn ") + code);
        // The request must come back already rejected: the checks on it run before the next frame.
        auto request = Game::Social->Request(std::make_shared<Payment>("n", "d", "1", 1.0f, Value::object()));
        EXPECT_TRUE(request.IsRejected()) << code;
        EXPECT_EQ(request.Error(), nullptr) << code << ": an error without text";
        Frame();
        EXPECT_TRUE(Ready.empty()) << code;
    }
}

TEST_F(SocialNetworkTest, BadArgumentsRaiseTheirErrors)
{
    Start(std::nullopt);
    // Freed first, so that the null check after the failed Init shows that the throw left no
    // adapter behind.
    Game::Social->Free();
    EXPECT_THROW(Game::Social->Init("en", Value{{"sn", "vk"}, {"isLocal", "maybe"}}, nullptr), std::invalid_argument);
    EXPECT_EQ(Game::Social->Adapter, nullptr);
    // A key that is present with a null value is refused too; it does not count as an absent key.
    EXPECT_THROW(Game::Social->Init("en", Value{{"sn", "vk"}, {"isLocal", nullptr}}, nullptr), std::invalid_argument);
    // Written as try and catch instead of EXPECT_THROW because the message is compared as well.
    try {
        SocialAdapterFactory::Create("vk", nullptr);
        ADD_FAILURE() << "no error without arguments";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "No arguments");
    }
}

TEST_F(SocialNetworkTest, FreeFreesTheAdapterOnceAndSoDoesTheHoldersEnd)
{
    int frees = 0;
    auto holder = std::make_shared<SocialNetwork>();
    EXPECT_EQ(holder->Network, "none") << "before its scene object exists";
    holder->Adapter = std::make_shared<CountingAdapter>(frees);
    holder->Free();
    // The first Free has dropped the adapter, so the second finds none and the count stays at 1.
    holder->Free();
    EXPECT_EQ(frees, 1);
    EXPECT_EQ(holder->Adapter, nullptr);

    holder->Adapter = std::make_shared<CountingAdapter>(frees);
    // This drops the only reference to the holder, so its destructor runs here and has to free the
    // new adapter, taking the count from 1 to 2.
    holder.reset();
    EXPECT_EQ(frees, 2);
}

TEST_F(SocialNetworkTest, TheRussianNetworksFollowTheLocale)
{
    for (const auto& [locale, russian] : {std::pair{"en", false}, std::pair{"ru", true}, std::pair{"pt", false}}) {
        GameLocalization::Locale = locale;
        EXPECT_EQ(SocialNetwork::NeedRusSoc(), russian) << locale;
        EXPECT_EQ(SocialNetwork::NeedVK(), russian) << locale;
    }
}

} // namespace
