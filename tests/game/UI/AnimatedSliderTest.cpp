/*
 * Drives an AnimatedSlider frame by frame and checks the number it displays, its bar and its
 * label. The fixture puts the slider and the widget on one object, hangs the text below it and
 * wires both into the widget by hand. Each test first calls Reset with value, minimum and maximum,
 * then either sets a target through CurrentValue and lets time pass, or jumps with InstantSet. The
 * glide tests treat a move as two halves of about half a second, one speeding up and one slowing
 * down.
 */
#include "UI/AnimatedSlider.h"

#include "game/UI/WidgetFixture.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class AnimatedSliderTest : public WidgetFixture {
protected:
    AnimatedSliderTest()
    {
        engine::GameObject& object = uitest::MakeBox("Energy", *Canvas, {400, 300}, {300, 30});
        Bar = &object.AddComponent<engine::Slider>();
        Label = &uitest::MakeBox("Label", object, {150, 15}, {300, 30}).AddComponent<engine::Text>();
        Widget = &object.AddComponent<AnimatedSlider>();
        Widget->slider = Bar;
        Widget->text = Label;
    }

    float Shown() const { return Widget->DisplayValue().Value(); }
    std::string Text() const { return Label->GetText(); }

    engine::Slider* Bar = nullptr;
    engine::Text* Label = nullptr;
    AnimatedSlider* Widget = nullptr;
};

TEST_F(AnimatedSliderTest, TheTextFollowsItsDisplayType)
{
    struct Case {
        TextDisplayTypeEnum Type;
        float Value;
        const char* Text;
    };
    // The maximum is 10 from the Reset below. 2.5 shows as 3, so the label rounds, and 12345678 is
    // above the maximum yet is printed whole, without clamping or an exponent.
    const Case cases[] = {
        {TextDisplayTypeEnum::CurrentValueOnly, 3, "3"},
        {TextDisplayTypeEnum::CurrentWithMax, 10, "10 / 10"},
        {TextDisplayTypeEnum::CurrentWithMaxWhileLowerThanMax, 10, "10"},
        {TextDisplayTypeEnum::CurrentWithMaxWhileLowerThanMax, 2.5f, "3 / 10"},
        {TextDisplayTypeEnum::CurrentWithMaxWhileLowerThanMax, 12345678, "12345678"},
    };
    Widget->Reset(3, 0, 10);
    EXPECT_EQ(Text(), "3 / 10") << "the default type shows the maximum below it";
    for (const Case& c : cases) {
        Widget->SetTextDisplayType(c.Type);
        Widget->InstantSet(c.Value);
        EXPECT_EQ(Text(), c.Text);
    }
    Widget->InstantSet(4);
    Widget->ChangeMax(20, 0);
    EXPECT_EQ(Text(), "4 / 20") << "a new maximum shows while the value stands still";
    Widget->SetTextDisplayType(TextDisplayTypeEnum::CurrentWithMax);
    EXPECT_EQ(Text(), "4 / 20") << "a new type redraws at once";
}

TEST_F(AnimatedSliderTest, ATargetIsReachedBySpeedingUpThenSlowingDown)
{
    Widget->Reset(0, 0, 10);
    Widget->CurrentValue().SetValue(10);
    Seconds(0.24f);
    EXPECT_LT(Shown(), 1.0f) << "the first half starts slowly";
    Seconds(0.26f);
    EXPECT_NEAR(Shown(), 5, 1.0f) << "half the way after half the time";
    EXPECT_NE(Text().find(" / 10"), std::string::npos);
    Seconds(0.2f);
    EXPECT_GT(Shown(), 8.5f) << "the second half starts fast";
    // The steps add up to 1.05 s, just past both halves, so the exact target is due here.
    Seconds(0.35f);
    EXPECT_FLOAT_EQ(Shown(), 10);
    EXPECT_FLOAT_EQ(Bar->Value(), 10);
    EXPECT_EQ(Text(), "10");
}

TEST_F(AnimatedSliderTest, TargetsAfterASecondHalfGlideWithoutASpeedUp)
{
    Widget->Reset(0, 0, 100);
    Widget->CurrentValue().SetValue(100);
    Seconds(0.7f);
    // Guards the premise: the next target must arrive while the second half is running.
    ASSERT_GT(Shown(), 50);
    Widget->CurrentValue().SetValue(20);
    Seconds(0.52f);
    EXPECT_FLOAT_EQ(Shown(), 20) << "a target set in the second half is reached in one half";

    Widget->CurrentValue().SetValue(100);
    Seconds(0.7f);
    Widget->InstantSet(0);
    EXPECT_FLOAT_EQ(Shown(), 0);
    Widget->CurrentValue().SetValue(60);
    // A speeding-up half covers under a tenth of the way in 0.24 s, which would be less than 6 of
    // 60 here, so passing 20 proves the fast start.
    Seconds(0.12f);
    EXPECT_GT(Shown(), 20) << "still a second half after the jump";
    Seconds(0.4f);
    EXPECT_FLOAT_EQ(Shown(), 60);
}

} // namespace
