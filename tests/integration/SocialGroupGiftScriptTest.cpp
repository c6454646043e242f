// The social group's gift queued by the server against the development
// server, played by an input script: the offers-social-group-gift player has
// joined the group (offer 1442, 10 crystals) and the start-up window list
// names the offer, then the newspaper. The gift's reward window belongs to
// the offer, so the list waits for it: the newspaper opens only once the gift
// is taken and its window has closed.

#include "integration/ScreenScriptFixture.h"

#include "Game.h"
#include "GameInputScriptView.h"
#include "UI/Screens/Newspaper/NewspaperWindow.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsNewWindow.h"
#include "User/Offers/UserOffer.h"

#include "engine/render/EngineHost.h"
#include "engine/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* TAKE = "YouGotItemsNewWindow/Content/Panel/getRwdBtn";

class SocialGroupGiftScriptTest : public ScreenScriptFixture {
protected:
    static constexpr int CRYSTALS = 2;
    static constexpr int SOCIAL_GROUP = 1442;

    SocialGroupGiftScriptTest() : ScreenScriptFixture("social-group-gift", "offers-social-group-gift") {}
};

TEST_F(SocialGroupGiftScriptTest, TheQueueWaitsForTheGiftsWindowBeforeTheNewspaper)
{
    std::unique_ptr<engine::EngineHost> host = render_test::StartHeadlessHost(_application, 1280, 720);
    Load();
    ASSERT_TRUE(RunUntil([] { return Open<YouGotItemsNewWindow>(); })) << "the queued gift shows its reward";
    const YouGotItemsNewWindow* gift = Open<YouGotItemsNewWindow>();
    ASSERT_NE(gift->Offer(), nullptr);
    EXPECT_EQ(gift->Offer()->Id, SOCIAL_GROUP);
    const int saved = Saved(CRYSTALS);

    GameInputScriptView view;
    ASSERT_TRUE(Play(*host, view, "wait 2\n"));
    EXPECT_FALSE(Open<NewspaperWindow>()) << "the newspaper waits while the gift's window is open";
    const auto take = view.UiElementScreenRect(TAKE);
    ASSERT_TRUE(take.has_value());
    EXPECT_NEAR(take->x + take->width / 2, 640, 1) << "with no advert the take button stands alone in the middle";

    ASSERT_TRUE(Play(*host, view, "tap-ui " + std::string(TAKE) + "\n"));
    EXPECT_TRUE(UntilAnswered([&] { return Saved(CRYSTALS) == saved + 10; })) << "the server pays the gift";
    const std::vector<engine::json::Value> claims = Sent("actionrwrs");
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].value("aid", 0), SOCIAL_GROUP);
    EXPECT_TRUE(RunUntil([] { return Open<YouGotItemsNewWindow>() == nullptr && Open<NewspaperWindow>() != nullptr; }))
        << "the newspaper follows once the gift's window has closed";
}

} // namespace
