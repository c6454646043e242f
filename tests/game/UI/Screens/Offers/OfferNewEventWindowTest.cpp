// The new event's window: its own offer's pictures (two that tell apart
// without their art), a button to the store, and no closing by itself.

#include "game/UI/Screens/Offers/BankPositions/OfferBankPositionsFixture.h"

#include "Platform/Mobile/PlatformMobile.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Screens/Offers/OfferNewEventWindow.h"
#include "User/Offers/UserOfferNewEvent.h"

#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class StorePages : public PlatformMobile {
public:
    void GoToStore(const std::optional<std::string>& packageName) override { Opened.push_back(packageName.value_or("")); }
    std::vector<std::string> Opened;
};

class OfferNewEventWindowTest : public test::OfferBankPositionsFixture {
protected:
    OfferNewEventWindowTest() { Game::Mobile = Store; }
    ~OfferNewEventWindowTest() override { Game::Mobile = nullptr; }

    std::shared_ptr<StorePages> Store = std::make_shared<StorePages>();
};

TEST_F(OfferNewEventWindowTest, ShowsItsOwnPicturesLeadsToTheStoreAndStaysOpen)
{
    auto offer = std::make_shared<UserOfferNewEvent>(57);
    offer->Type = "ne";
    offer->TimeEnd = NOW + 10;
    EXPECT_EQ(offer->LeftImage(), "img/offers/content/ne/57/img_l");
    EXPECT_EQ(offer->RightImage(), "img/offers/content/ne/57/img_r");
    auto* window = OfferNewEventWindow::Of(*Windows, offer, std::nullopt);
    ASSERT_NE(window, nullptr);
    const auto standIn = [](const engine::Image* picture) {
        const std::optional<engine::SpriteStandIn> tile
            = picture->GetSprite() ? engine::SpriteStandIn::FromPath(picture->GetSprite()->PicturePath) : std::nullopt;
        return tile ? tile->Label : std::string("no stand-in");
    };
    EXPECT_EQ(standIn(window->LeftImg.Get()), "stand_in_new_event");
    EXPECT_EQ(standIn(window->RightImg.Get()), "stand_in_prizes");
    EXPECT_EQ(window->btn->Text(), "update_button");
    window->btn->onClick().OnNext(engine::Unit{});
    EXPECT_EQ(Store->Opened, (std::vector<std::string>{""})) << "the game's own page";
    // Fifty seconds past the offer's end of NOW + 10.
    Advance(60);
    Seconds(2);
    EXPECT_FALSE(window->WasClose()) << "the window has no timer";
}

} // namespace
