// A premium price on a button in the Chinese and Japanese texts: the currency
// drawn inside the text hides the button's icon, every other price shows the
// item's picture there.

#include "game/Static/CatalogueFixture.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Localization/GameLocalization.h"
#include "Localization/GameTextIcons.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "Utils/TextFormatting.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr int CRYSTALS = 2;
constexpr int WHEAT = 10;

class TextFormattingPriceButtonTest : public test::CatalogueFixture {
protected:
    TextFormattingPriceButtonTest()
    {
        Game::Static->LoadWithCrc(*test::SamplePart());
        AssetsManager::Create().Loader = std::make_unique<AssetsLoader>();
    }
    ~TextFormattingPriceButtonTest() override
    {
        AssetsManager::Instance()->Loader.reset();
        GameLocalization::Locale = "en";
    }

    static ButtonTextIcon& Button(bool iconShown)
    {
        engine::GameObject& node = engine::GameObject::Create("price");
        auto& button = node.AddComponent<ButtonTextIcon>();
        button.text = &engine::GameObject::Create("text", &node).AddComponent<engine::Text>();
        engine::GameObject& icon = engine::GameObject::Create("icon", &node);
        button.icon = &icon.AddComponent<engine::Image>();
        icon.SetActive(iconShown);
        return button;
    }
};

TEST_F(TextFormattingPriceButtonTest, TheIconGivesWayOnlyToACurrencyDrawnInTheText)
{
    const std::string tag(GameTextIcons::MONEY_2);
    struct Case {
        const char* Locale;
        int Item;
        bool NeedTextSprite;
        bool IconBefore;
        std::string Text;
        bool IconAfter;
    };
    const Case cases[] = {
        {"zh", CRYSTALS, true, true, "5个 " + tag + " ", false},
        {"ja", CRYSTALS, true, true, "5 " + tag + " ", false},
        {"zh", CRYSTALS, false, true, "5个", true},
        {"zh", CRYSTALS, false, false, "5个", false},
        {"en", CRYSTALS, true, false, "5", true},
        {"zh", WHEAT, true, false, "5", true},
    };
    for (const auto& c : cases) {
        GameLocalization::Locale = c.Locale;
        ButtonTextIcon& button = Button(c.IconBefore);
        TextFormatting::CheckAsianStringPrice(button, ItemCount(c.Item, 5), std::nullopt, c.NeedTextSprite);
        EXPECT_EQ(button.Text(), c.Text) << c.Locale << " item " << c.Item << " " << c.NeedTextSprite;
        EXPECT_EQ(button.Icon()->GetGameObject().ActiveSelf(), c.IconAfter)
            << c.Locale << " item " << c.Item << " " << c.NeedTextSprite << " " << c.IconBefore;
    }
}

} // namespace
