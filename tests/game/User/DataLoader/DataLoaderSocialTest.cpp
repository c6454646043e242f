// The loading chain's wait for the social network: a page code that no adapter
// serves ends the wait with a clear error instead of holding the load for ever.

#include "Game.h"
#include "GameServices.h"
#include "Platform/Adapter/SocialNetwork.h"
#include "User/DataLoader/DataLoader.h"

#include "engine/io/NetworkPoller.h"
#include "engine/json/Value.h"

#include <gtest/gtest.h>

#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

using Value = engine::json::Value;

class SocialStep : public DataLoader {
public:
    // Only the page variables differ between the cases. The class exists to bring
    // InitSocialNetwork within reach of the test.
    SocialStep(GameServices& services, Value pageVars) : DataLoader(services, false, nullptr, std::move(pageVars)) {}
    using DataLoader::InitSocialNetwork;
};

// Gives the error text of a promise that has already been rejected. The handler writes to a local
// variable, so the promise must be settled before the call; for one that resolved, the text stays
// "not rejected".
std::string Failure(const engine::Promise<void>& promise)
{
    std::string text = "not rejected";
    promise.Catch([&text](const std::exception_ptr& error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            text = e.what();
        }
    });
    return text;
}

TEST(DataLoaderSocialTest, APageCodeWithoutAnAdapterEndsTheWaitWithItsName)
{
    engine::NetworkPoller poller;
    GameServices services(poller, std::filesystem::temp_directory_path());
    struct Case {
        Value PageVars;
        const char* Error;
    };
    // The error repeats the page code as given. Without an "sn" key the code is empty, so the
    // expected text ends in the space after "sn".
    const Case cases[] = {
        {Value{{"sn", "wnds"}}, "No adapter for sn wnds"},
        {Value{{"sn", "nk"}}, "No adapter for sn nk"},
        {Value::object(), "No adapter for sn "},
    };
    for (const Case& c : cases) {
        // The network is a global that the step works with, so it is set before InitSocialNetwork
        // is called and released after the last case.
        Game::Social = SocialNetwork::OnSceneObject();
        SocialStep step(services, c.PageVars);
        const engine::Promise<void> ready = step.InitSocialNetwork();
        EXPECT_EQ(Failure(ready), c.Error);
    }
    Game::Social.reset();
}

} // namespace
