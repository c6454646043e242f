// Dressing an avatar: the pack's full outfit with its "def" fallback, garments
// tried on by icon path or group (written over a figure without art), and
// following the pack only when asked to.

#include "game/User/CharacterFixture.h"

#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/Screens/CharacterWindow/PersBuilder.h"
#include "User/Character/UserClothesPack.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SkeletonAnimation.h"
#include "engine/scene/SkeletonData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each skin puts its own attachment into a slot, so the attachment's name tells which skin is
// worn, and "bare" or "bare_head" means none. Full outfits lie under "skins_full". There is no
// skin for "ghost", which the fallback test relies on.
constexpr const char* AvatarSkeleton = R"({
  "bones": [{"name": "root"}],
  "slots": [{"name": "head", "bone": "root", "attachment": "bare_head"},
            {"name": "outfit", "bone": "root", "attachment": "bare"}],
  "skins": [{"name": "default"},
            {"name": "head/def", "attachments": {"head": "head_def"}},
            {"name": "head/5", "attachments": {"head": "head_5"}},
            {"name": "skins_full/def", "attachments": {"outfit": "outfit_def"}},
            {"name": "skins_full/pirate", "attachments": {"outfit": "outfit_pirate"}}],
  "animations": [{"name": "select", "duration": 1}, {"name": "idle", "duration": 1}]
})";

// Builds avatars from the small skeleton above. Tests check both the skin names the builder chose
// and the attachments that ended up in the slots, since a right name alone does not prove that the
// skin was applied.
class PersBuilderTest : public test::CharacterFixture {
protected:
    // Makes a frame with the skeleton as its child and puts the builder on the frame. The skeleton
    // data and needUpdates are set before Init, so the builder starts with both in place.
    PersBuilder& Avatar(bool needUpdates = true)
    {
        engine::GameObject& frame = engine::GameObject::Create("frame");
        engine::GameObject& skeleton = engine::GameObject::Create("skeleton", &frame);
        skeleton.AddComponent<engine::SkeletonAnimation>().SetSkeletonData(
            engine::SkeletonData::Parse(AvatarSkeleton, "avatar"));
        // Remembers the latest avatar only. After a second call Slot reads the new one, so a test
        // with two avatars compares the builders' fields instead.
        _skeleton = &skeleton;
        auto& builder = frame.AddComponent<PersBuilder>();
        builder.needUpdates = needUpdates;
        builder.Init(skeleton);
        return builder;
    }
    std::string Slot(const char* slot) const
    {
        return _skeleton->GetComponent<engine::SkeletonAnimation>()->GetSkeleton()->FindSlot(slot)->Attachment;
    }

private:
    engine::GameObject* _skeleton = nullptr;
};

TEST_F(PersBuilderTest, ThePackPutsOnItsFullOutfitOrTheDefaultOne)
{
    PersBuilder& builder = Avatar();
    auto pack = std::make_shared<UserClothesPack>();
    builder.ResetToPack(pack);
    EXPECT_EQ(builder.fullSkin, "skins_full/def") << "a pack without \"clothes\"";
    EXPECT_EQ(Slot("outfit"), "outfit_def");

    // Set is followed by an explicit ResetToPack here; following a change without that call is
    // tested separately with SetClothesItem.
    pack->Set("clothes", "pirate");
    builder.ResetToPack(pack);
    EXPECT_EQ(Slot("outfit"), "outfit_pirate");

    pack->Set("clothes", "ghost");
    // Recording starts just before the last reset, so the single warning expected below belongs to
    // the missing "ghost" skin.
    LogRecord log;
    builder.ResetToPack(pack);
    EXPECT_EQ(builder.fullSkin, "skins_full/def");
    EXPECT_EQ(Slot("outfit"), "outfit_def");
    ASSERT_EQ(log.Texts(engine::LogLevel::Warning).size(), 1u);
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning)[0], "skin 'skins_full/ghost' not found in skeleton, use def");
}

TEST_F(PersBuilderTest, TryingOnFillsTheSlotOfTheItemsGroup)
{
    PersBuilder& builder = Avatar();
    builder.ResetToPack(std::make_shared<UserClothesPack>());
    struct Case {
        std::string Icon;
        std::string Head;
        std::string Full;
    };
    // The cases build on each other, because the builder is not reset between them. The pirate
    // outfit keeps the "head/def" of the case before it, and the hat, which belongs to neither
    // field, leaves both as they were. An icon path counts by its last part, so
    // "img/clothes/guy_def_head" gives "head/def".
    const std::vector<Case> cases = {
        {"guy_5_head", "head/5", "skins_full/def"},
        {"img/clothes/guy_def_head", "head/def", "skins_full/def"},
        {"girl_pirate_clothes", "head/def", "skins_full/pirate"},
        {"girl_3_hat", "head/def", "skins_full/pirate"},
    };
    for (const Case& item : cases) {
        builder.AddSkin(item.Icon);
        EXPECT_EQ(builder.headSkin, item.Head) << item.Icon;
        EXPECT_EQ(builder.fullSkin, item.Full) << item.Icon;
    }
    EXPECT_EQ(Slot("head"), "head_def");
    EXPECT_EQ(Slot("outfit"), "outfit_pirate") << "the outfit folder, never a \"clothes\" one";
}

TEST_F(PersBuilderTest, OnlyAFollowingBuilderIsReDressedByThePack)
{
    auto pack = std::make_shared<UserClothesPack>();
    PersBuilder& following = Avatar(true);
    following.ResetToPack(pack);
    following.AddSkin("guy_5_head");
    // SetClothesItem announces the change, so the following builder dresses itself again with no
    // call from the test.
    pack->SetClothesItem("clothes", "pirate");
    EXPECT_EQ(following.fullSkin, "skins_full/pirate");
    EXPECT_TRUE(following.headSkin.empty()) << "a pack change drops the garments tried on";

    // This builder takes the pack's present outfit, the pirate one, but does not follow it, so it
    // still wears that when the pack goes back to "def".
    PersBuilder& still = Avatar(false);
    still.ResetToPack(pack);
    pack->SetClothesItem("clothes", "def");
    EXPECT_EQ(still.fullSkin, "skins_full/pirate");
    EXPECT_EQ(following.fullSkin, "skins_full/def");

    following.ResetToPack(std::make_shared<UserClothesPack>());
    pack->SetClothesItem("clothes", "pirate");
    EXPECT_EQ(following.fullSkin, "skins_full/def") << "re-pointed: the old pack is no longer followed";
    // No listener is left: one builder moved to another pack and the other never subscribed.
    EXPECT_EQ(pack->OnUpdate.Count(), 0u);
}

TEST_F(PersBuilderTest, NothingHappensBeforeInitAndTheHeySoundFollowsThePlayer)
{
    engine::GameObject& frame = engine::GameObject::Create("frame");
    auto& builder = frame.AddComponent<PersBuilder>();
    auto pack = std::make_shared<UserClothesPack>();
    // Without Init there is no figure to dress, so the call must neither keep the pack nor
    // subscribe to it.
    builder.ResetToPack(pack);
    EXPECT_EQ(builder.CurrentPack(), nullptr);
    EXPECT_EQ(pack->OnUpdate.Count(), 0u);

    for (bool male : {true, false}) {
        Character().SetIsMale(male);
        // The number in the sound may differ from call to call, so several draws are checked. They
        // show that none leaves the range 1 to 3, not that each number turns up.
        for (int draw = 0; draw < 12; ++draw) {
            const std::string sound = PersBuilder::HeySound();
            const std::string prefix = male ? "men_" : "girl_";
            // Searching back from position 0 matches only at the start, so this is a prefix test.
            // It must stop the test on failure, because the rest is parsed as a number: "men_2"
            // leaves "2".
            ASSERT_EQ(sound.rfind(prefix, 0), 0u) << sound;
            const int number = std::stoi(sound.substr(prefix.size()));
            EXPECT_TRUE(number >= 1 && number <= 3) << sound;
        }
    }
}

TEST_F(PersBuilderTest, AFigureWithoutArtWritesTheGarmentTriedOnOverItsPart)
{
    // The figure a missing skeleton leaves: a head and a body that names whom it stands for.
    engine::GameObject& frame = engine::GameObject::Create("frame");
    engine::GameObject& figure = engine::GameObject::Create("figure", &frame);
    for (const char* part : {"head", "body"}) {
        engine::GameObject::Create(part, &figure).AddComponent<engine::Image>();
    }
    engine::GameObject::Create("caption", figure.Find("body")).AddComponent<engine::Text>().SetText("Boy");
    auto& builder = frame.AddComponent<PersBuilder>();
    builder.Init(figure);
    builder.ResetToPack(std::make_shared<UserClothesPack>());
    // A missing line and an empty one both read as "", so the checks do not depend on whether the
    // builder removes the line or clears it.
    const auto triedOn = [&figure](const char* part) {
        const engine::GameObject* line = figure.Find(std::string(part) + "/triedOn");
        const auto* text = line != nullptr ? line->GetComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->GetText() : std::string();
    };
    struct Case {
        const char* Icon;
        const char* Part;
        std::string Shown;
    };
    // The base head comes right after guy_5_head, so its empty text shows that the earlier name
    // was wiped. A garment of the "clothes" group is written over the body.
    for (const Case& c : {Case{"guy_5_head", "head", Game::Static->Items->Get("guy_5_head")->Name()},
             Case{"img/clothes/guy_def_head", "head", ""}, Case{"girl_pirate_clothes", "body",
             Game::Static->Items->Get("girl_pirate_clothes")->Name()}}) {
        builder.AddSkin(c.Icon);
        EXPECT_EQ(triedOn(c.Part), c.Shown) << c.Icon;
    }
    EXPECT_EQ(figure.Find("body/caption")->GetComponent<engine::Text>()->GetText(), "Boy") << "its own caption stays";
    builder.ResetToPack(std::make_shared<UserClothesPack>());
    EXPECT_EQ(triedOn("body"), "") << "dressed from the pack again";

    // A skeleton with art shows the garment itself.
    PersBuilder& drawn = Avatar();
    drawn.ResetToPack(std::make_shared<UserClothesPack>());
    drawn.AddSkin("guy_5_head");
    // With a real skeleton no text may be added to the avatar, since the slots already show the
    // garment.
    EXPECT_EQ(drawn.GetGameObject().GetComponentInChildren<engine::Text>(true), nullptr);
}

} // namespace
