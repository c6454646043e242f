// Scene 16 over a hen house with two hens done: collecting one egg of two
// does not complete it, the last one does; a scene freed by a reload never
// completes.

#include "game/Tutors/TutorBegin/HenHouseSceneFixture.h"

#include "Tutors/TutorBegin/TutorBegin.h"
#include "Tutors/TutorBegin/TutorScene16.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class EggsSceneProbe : public TutorScene16 {
public:
    using TutorScene16::TutorScene16;
    using TutorScene16::OnUpdateSubscribe;
};

class TutorScene16Test : public test::HenHouseSceneFixture {
protected:
    static void CollectOne() { ASSERT_TRUE(Model().CollectContract(Model().GetCompletedSlots().front().get())); }
};

TEST_F(TutorScene16Test, TheLastEggCompletesTheSceneUnlessItWasFreed)
{
    for (const bool freed : {false, true}) {
        SCOPED_TRACE(freed ? "freed by a reload" : "running");
        HensFed();
        Later(601);
        ASSERT_EQ(Model().GetCompletedSlots().size(), 2u);
        TutorBegin driver{-10};
        auto scene = std::make_shared<EggsSceneProbe>(driver);
        scene->Prepare().Done();
        scene->OnUpdateSubscribe();
        CollectOne();
        Frames(2);
        EXPECT_EQ(driver.PlayingStep(), -10) << "an egg is left";
        if (freed) {
            scene->Dispose().Done();
        }
        CollectOne();
        Frames(2);
        EXPECT_EQ(driver.PlayingStep(), freed ? -10 : -9);
        EXPECT_EQ(Logged("27_egg_get"), freed ? 0 : 1);
    }
}

} // namespace
