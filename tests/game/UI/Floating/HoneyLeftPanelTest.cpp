// The panel over an active truffle glade: how much is left, refreshed every
// second while the glade is there, and still shown when nothing is left.

#include "game/Map/MapObjects/ProductionSceneFixture.h"

#include "Map/MapObjects/MapObjectTruffelGlade.h"
#include "UI/Floating/FloatingPanelsManager.h"
#include "UI/Floating/HoneyLeftPanel.h"
#include "UI/Floating/VariablePanelLoader.h"
#include "User/Map/AnimalCollectors/UserMapObjectTruffelGlade.h"
#include "Utils/Utils.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

// Puts one truffle glade with ten slots on the farm, opens its panel and compares the slider, the
// bar and the text with the model's count. The model is written directly, once before the panel
// opens and once while it is open, and the clock is then moved by a second so that the panel's own
// refresh has to pick up the second change.
class HoneyLeftPanelTest : public test::ProductionSceneFixture {
protected:
    static constexpr int GLADE_ID = 8;

    HoneyLeftPanelTest()
    {
        CatalogueFixture::Load(
            {{"entity.json", R"({"truffelglade": {"400": {"id": 400, "#id": "glade", "lvls": {"1": {"slots": 10}}}}})"}});
        SetFarm(R"({"map":[[8,400,30,60,0]]})");
        Frames(3);
        Manager = &engine::GameObject::Create("FloatingPanels").AddComponent<FloatingPanelsManager>();
    }

    // Looks the glade up in the farm on each call and hands out a reference, so writes go to the
    // live model that the panel reads.
    static UserMapObjectTruffelGlade& Model() { return dynamic_cast<UserMapObjectTruffelGlade&>(*Farm()[GLADE_ID]); }

    FloatingPanelsManager* Manager = nullptr;
};

TEST_F(HoneyLeftPanelTest, TheTextAndSliderFollowWhatIsLeftEverySecondDownToNothing)
{
    Model().Value = 7;
    Model().Time = 0;
    auto* panel = Manager->VariablePanelInstance()->OpenPanel<HoneyLeftPanel>(PanelType::HoneyLeft, &Shown(GLADE_ID), false);
    ASSERT_NE(panel, nullptr);
    // The expected number is asked of the model and not written as 7, because the count may depend
    // on Time as well as Value.
    const int full = Model().GetCurrentCount();
    // The maximum of 10 comes from the glade's slots in the catalogue.
    EXPECT_EQ(panel->progressSlider->MaxValue(), 10.0f);
    EXPECT_EQ(panel->progressSlider->Value(), static_cast<float>(full));
    EXPECT_EQ(panel->text->GetText(), Utils::Localize("truffels_left", {std::to_string(full)}));
    const engine::RectTransform* fill = panel->progressSlider->FillRect();
    ASSERT_NE(fill, nullptr) << "the bar draws what is left";
    // The bar is drawn by its right anchor, which holds the share that is left: 7 out of 10 would
    // put it at 0.7.
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, static_cast<float>(full) / 10);

    Model().Value = 0;
    Model().Time = 0;
    // One second is enough for a single refresh, and the same panel is read again without being
    // reopened.
    Later(1);
    EXPECT_EQ(panel->progressSlider->Value(), 0.0f);
    EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0.0f);
    EXPECT_EQ(panel->text->GetText(), Utils::Localize("truffels_left", {"0"})) << "an empty glade shows 0";
}

} // namespace
