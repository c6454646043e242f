// A community's emblem place beside the rating track: it draws the emblem the
// race's record carries as text, and a tap stops the track's fling and opens
// the community's card with its name and emblem.

#include "game/UI/Hints/HintFixture.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/Hints/HintTemplates.h"
#include "UI/Hints/RacingCommunityEmblemHint.h"
#include "UI/Screens/Community/CommunityEmblemView.h"
#include "UI/Screens/Racing/RacingCommunityEmblemPlace.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "User/Communities/CommunitiesEmblem.h"
#include "User/Racing/RacingCommunity.h"

#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <string>

namespace {

// Each test builds one emblem place from its window template under the canvas, hands it a
// community record through Init, and taps its info button. The constructor registers the card's
// hint template first, since the tap has to find it in the list. The second test repeats the first
// one's velocity and frame count without giving the scroll to Init, so the velocity it still finds
// shows that the first test's stop comes from the tap and not from the track slowing down by
// itself.
class RacingCommunityEmblemPlaceTest : public HintFixture {
protected:
    RacingCommunityEmblemPlaceTest()
    {
        const std::optional<engine::Template> hint = HintTemplates::Load(RacingCommunityEmblemPlace::HINT);
        EXPECT_TRUE(hint.has_value()) << "the card is a registered hint";
        if (hint) {
            List->Add(*hint);
        }
        // A constructor can't hold ASSERT_ macros, so a failed load is only recorded here and
        // Place stays null; that is why each test begins by asserting Place.
        const std::optional<engine::Template> made = WindowTemplates::Load(RacingCommunityEmblemPlace::TEMPLATE);
        EXPECT_TRUE(made.has_value());
        if (made) {
            engine::GameObject& node = made->Instantiate(Canvas);
            engine::RectTransform::Ensure(node).SetAnchoredPosition({300, -200});
            Place = RacingCommunityEmblemPlace::On(&node);
        }
        Scroll = &engine::GameObject::Create("otherPlayerScroll", Canvas).AddComponent<engine::ScrollRect>();
    }

    // The emblem goes in as raw text, well formed or not, so a test can check how Init parses it.
    static std::shared_ptr<RacingCommunity> Community(const std::string& emblem)
    {
        auto community = std::make_shared<RacingCommunity>("9");
        community->Name = "Theirs";
        community->emblem = emblem;
        return community;
    }

    RacingCommunityEmblemPlace* Place = nullptr;
    // Created for every test but passed to Init only by the first, so the second can watch a track
    // the place knows nothing of.
    engine::ScrollRect* Scroll = nullptr;
};

TEST_F(RacingCommunityEmblemPlaceTest, ATapStopsTheTrackAndShowsTheCommunitysCard)
{
    ASSERT_NE(Place, nullptr);
    Place->Init(Community("3:2:5:1"), Scroll);
    ASSERT_TRUE(Place->emblem && Place->emblem->Emblem != nullptr);
    EXPECT_EQ(Place->emblem->Emblem->GetServerData(), "3:2:5:1");
    EXPECT_EQ(Place->place->GetText(), "0") << "not in the player's race";

    // A fling in progress, with a nonzero speed so that a stop can be told from a track that never
    // moved.
    Scroll->SetVelocity({0, 900});
    Tap(Place->btnShowInfoPanel->GetGameObject());
    Frames(10);
    EXPECT_FLOAT_EQ(Scroll->Velocity().y, 0.0f);
    // Without its art the emblem's icon is a sign of its own, not a code's letters.
    ASSERT_TRUE(Place->emblem->icon && Place->emblem->icon->GetSprite());
    const auto sign = engine::SpriteStandIn::FromPath(Place->emblem->icon->GetSprite()->PicturePath);
    ASSERT_TRUE(sign);
    EXPECT_FALSE(sign->Label.empty());
    // The lambda takes unsigned char because isalnum is undefined for negative values, which the
    // bytes of a non-ASCII label can be where char is signed.
    EXPECT_TRUE(std::none_of(sign->Label.begin(), sign->Label.end(), [](unsigned char c) { return std::isalnum(c) != 0; }))
        << sign->Label;
    auto* card = dynamic_cast<RacingCommunityEmblemHint*>(Builder->CurrentHint());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Community()->Cid, "9");
    EXPECT_EQ(card->commName->GetText(), "Theirs");
    ASSERT_TRUE(card->emblem && card->emblem->Emblem != nullptr);
    EXPECT_EQ(card->emblem->Emblem->GetServerData(), "3:2:5:1");
}

TEST_F(RacingCommunityEmblemPlaceTest, AMalformedEmblemDrawsTheDefaultOneAndThePlayersOwnPlaceLeavesTheScroll)
{
    ASSERT_NE(Place, nullptr);
    // The second field is not a number, so the emblem falls back whole to a default-constructed
    // one and does not keep the leading 3.
    Place->Init(Community("3:x"), nullptr);
    ASSERT_TRUE(Place->emblem && Place->emblem->Emblem != nullptr);
    EXPECT_EQ(Place->emblem->Emblem->GetServerData(), CommunitiesEmblem().GetServerData());

    Scroll->SetVelocity({0, 900});
    Tap(Place->btnShowInfoPanel->GetGameObject());
    Frames(10);
    EXPECT_FLOAT_EQ(Scroll->Velocity().y, 900.0f) << "no scroll was given";
}

} // namespace
