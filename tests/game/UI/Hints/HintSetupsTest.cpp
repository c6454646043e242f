// The builder's ready-made setups through a click on the element: each opens
// its hint class filled with the element's entity or item.

#include "game/UI/Hints/HintFixture.h"

#include "Static/Entities/Entity.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Hints/HintTemplates.h"
#include "UI/Hints/ItemDescriptionHintBubble.h"
#include "UI/Hints/ItemProductionHint.h"
#include "UI/Hints/ItemWhereCanGetHintBubble.h"

#include "engine/json/Mapper.h"
#include "engine/scene/Resources.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Adds three shipped hint resources to the fixture's list, prepares an element with each
// ready-made setup and reads the texts of the hint that a click opens. Opened does the click and
// casts the builder's current hint to the expected class, so a setup that opens another class
// fails there. The expected texts are built from the subject's id, such as "item_40", or are the
// item's own description keys.
class HintSetupsTest : public HintFixture {
protected:
    HintSetupsTest()
    {
        for (const char* name : {"ItemProductionHint", "ItemDescriptionHintBubble", "ItemWhereCanGetHintBubble"}) {
            List->Add(*HintTemplates::Load(name));
        }
    }
    ~HintSetupsTest() override { engine::Resources::Clear(); }

    template <class H>
    H& Opened(engine::GameObject& element)
    {
        Click(element);
        auto* hint = dynamic_cast<H*>(Builder->CurrentHint());
        EXPECT_NE(hint, nullptr);
        return *hint;
    }
    static std::shared_ptr<Item> Bread()
    {
        // The two descriptions differ so that a text read from a hint tells which of them the
        // setup chose.
        return std::make_shared<Item>(
            engine::json::FromText<Item>(R"({"id": 40, "#id": "Bread", "desc_1": "where", "desc_2": "need"})").value());
    }
};

TEST_F(HintSetupsTest, EachSetupOpensItsHintFilledWithTheElementsSubject)
{
    engine::GameObject& mill = Element("mill", {100, 100});
    auto entity = Entity::GetFake("mill");
    entity->Id = 7;
    HintBuilder::EntityNameHint(mill, entity);
    EXPECT_EQ(Opened<TextHint>(mill).text->GetText(), "entity_7");

    engine::GameObject& bread = Element("bread", {300, 100});
    HintBuilder::ItemProductionHint(bread, Bread());
    EXPECT_EQ(Opened<ItemProductionHint>(bread).title->GetText(), "item_40");

    engine::GameObject& described = Element("described", {500, 100});
    // With true the bubble shows desc_1, "where"; without the argument it shows desc_2, "need".
    HintBuilder::ItemDescriptionHintBubble(described, Bread(), true);
    EXPECT_EQ(Opened<ItemDescriptionHintBubble>(described).resultDesc->GetText(), "where");
    HintBuilder::ItemDescriptionHintBubble(described, Bread());
    // Opening the mill's hint replaces the bubble, so the next click on the described element
    // opens a fresh one, filled by the second setup.
    Opened<TextHint>(mill);
    Frames(2);
    EXPECT_EQ(Opened<ItemDescriptionHintBubble>(described).resultDesc->GetText(), "need")
        << "a second setup replaces the show function on the same display";
    EXPECT_EQ(described.GetComponents<HintDisplayClick>().size(), 1u);

    engine::GameObject& source = Element("source", {700, 100});
    HintBuilder::ItemWhereCanGetHintBubble(source, Bread());
    auto& whereHint = Opened<ItemWhereCanGetHintBubble>(source);
    EXPECT_EQ(whereHint.resultDesc->GetText(), "where");
    EXPECT_FALSE(whereHint.button->GetGameObject().ActiveSelf()) << "nothing on this farm makes the bread and no train brings it";
}

} // namespace
