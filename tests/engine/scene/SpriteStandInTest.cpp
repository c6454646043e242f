// A stand-in travels as its sprite's picture path: it reads back whole, label
// in any script included, and no other path reads as one.

#include "engine/scene/SpriteStandIn.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SpriteStandInTest, AStandInReadsBackFromItsPath)
{
    // The label holds bytes outside ASCII and a colon, which is also the separator of the path, so
    // splitting at every colon would cut it.
    const engine::SpriteStandIn tile{engine::Color::FromBytes(230, 153, 51, 255), "\xd0\x9f\xd1\x88: x"};
    const engine::Sprite sprite = tile.ToSprite({128, 128});
    EXPECT_EQ(sprite.Size, (engine::Vector2{128, 128}));
    const auto back = engine::SpriteStandIn::FromPath(sprite.PicturePath);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Fill, tile.Fill);
    EXPECT_EQ(back->Label, tile.Label) << "colons and other scripts in the label are kept";
    // Here the longer name carries the colon, and it must not run into the short label.
    const auto named = engine::SpriteStandIn::FromPath(engine::SpriteStandIn{tile.Fill, "SG", "Submarine: gear"}.Path());
    ASSERT_TRUE(named);
    EXPECT_EQ(named->Label, "SG");
    EXPECT_EQ(named->Name, "Submarine: gear") << "the name the label is short for comes back apart from it";
    EXPECT_EQ(back->Name, "");
    const auto plain = engine::SpriteStandIn::FromPath(engine::SpriteStandIn{}.Path());
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->Label, "");
    EXPECT_EQ(plain->Fill, engine::Color::White());
}

TEST(SpriteStandInTest, OtherPathsAreNoStandIns)
{
    for (const std::string path : {"", "img/icons/Wheat", "standin:", "standin:ffffff:", "standin:ffffffff",
             "standin:gghhiijj:A", "standin:ffffffffA", "/abs/standin:ffffffff:A"}) {
        EXPECT_FALSE(engine::SpriteStandIn::FromPath(path)) << path;
    }
}

} // namespace
