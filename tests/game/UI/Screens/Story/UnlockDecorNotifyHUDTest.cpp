// The decor toast: queued toasts play strictly one after another, each
// caller's promise settling with its own toast; a tap ends a hold early, an
// empty entity is refused at once, and the toast hides after the last.

#include "game/GameLoopFixture.h"

#include "Static/Entities/Entity.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Story/UnlockDecorNotifyHUD.h"

#include "engine/core/Log.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Builds a toast's object tree by hand, queues four notices and follows them frame by frame. Each
// promise writes its time into one list, so the list gives both the order of endings and, by
// subtraction, how long a toast played. The first toast runs untouched and sets the measure, the
// second is cut short by a tap, and the last must take the full time again.
class UnlockDecorNotifyHUDTest : public GameLoopFixture {
protected:
    UnlockDecorNotifyHUDTest()
    {
        engine::GameObject& root = engine::GameObject::Create("UnlockDecorNotifyHUD");
        engine::RectTransform::Ensure(root);
        // The width of 440 is what the toast must remember as its default size, while the strip
        // itself starts at width 0 once Init is done.
        engine::GameObject& strip = Child(root, "notifyBG", {440, 110});
        strip.AddComponent<engine::Image>();
        strip.AddComponent<engine::Button>();
        Child(strip, "msgTextField", {420, 100}).AddComponent<engine::Text>();
        Child(root, "entityIconHolder", {140, 140});
        Child(root, "shopIcon", {110, 110}).AddComponent<engine::Image>();
        Toast = UnlockDecorNotifyHUD::Attach(&root);
        Toast->Init();
    }
    static engine::GameObject& Child(engine::GameObject& parent, const char* name, engine::Vector2 size)
    {
        engine::GameObject& child = engine::GameObject::Create(name);
        child.SetParent(&parent, false);
        engine::RectTransform::Ensure(child).SetSizeDelta(size);
        return child;
    }
    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds / FRAME))); }
    // Time here is the count of Step calls times the frame length. Frames run by other means, such
    // as Seconds, are not counted, so the timed parts must go through Step.
    float Now() const { return static_cast<float>(Steps) * FRAME; }
    void Step()
    {
        Frame();
        ++Steps;
    }

    UnlockDecorNotifyHUD* Toast = nullptr;
    int Steps = 0;
};

TEST_F(UnlockDecorNotifyHUDTest, ToastsPlayInTurnATapEndsAHoldAndAnEmptyEntityIsRefused)
{
    EXPECT_FALSE(Toast->GetGameObject().ActiveSelf()) << "hidden until a toast comes";
    EXPECT_FLOAT_EQ(Toast->notifyBG->SizeDelta().x, 0) << "the strip starts rolled up";
    EXPECT_FLOAT_EQ(Toast->defaultNotifyBGSizeDelta.x, 440);

    LogRecord log;
    std::vector<float> ended;
    for (int i = 0; i < 4; ++i) {
        // Entry 1 has no entity and is refused, which leaves 0, 2 and 3 in the queue. That is why
        // the second toast to play reads "Unlocked 2".
        auto entity = i == 1 ? nullptr : Entity::GetFake("decor_" + std::to_string(i));
        Toast->AddNotif(entity, "Unlocked " + std::to_string(i)).Done([this, &ended] { ended.push_back(Now()); });
    }
    ASSERT_EQ(ended.size(), 1u) << "the empty entity is refused at once";
    EXPECT_FLOAT_EQ(ended[0], 0);
    EXPECT_EQ(log.Texts(engine::LogLevel::Error), std::vector<std::string>{"entity is null UnlockDecorNotifyHUD"});
    EXPECT_EQ(Toast->InQueue(), 3);
    EXPECT_TRUE(Toast->GetGameObject().ActiveSelf());

    // The limit of 1000 steps ends the wait if a promise never settles. Steps is not reset, so the
    // loops below share the same limit.
    while (ended.size() < 2 && Steps < 1000) {
        Step();
    }
    const float first = ended[1];
    EXPECT_GT(first, 3.0f) << "appear, hold a second, roll back, fly";
    EXPECT_TRUE(Toast->GetGameObject().ActiveSelf());
    // Into the second toast's hold: a tap ends it, a second tap after it does nothing.
    const int holdFrom = Steps + static_cast<int>(std::lround(1.3f / FRAME));
    // The target is 1.3 seconds after the first toast ended, counted in steps, when the second has
    // appeared and is holding.
    while (Steps < holdFrom) {
        Step();
    }
    EXPECT_EQ(Toast->msgTextField->GetText(), "Unlocked 2");
    Toast->notifyBGButton->onClick().OnNext(engine::Unit{});
    Step();
    // This tap comes one step later, when the hold is already over. It must not carry over to the
    // last toast, whose full length is checked below.
    Toast->notifyBGButton->onClick().OnNext(engine::Unit{});
    while (ended.size() < 3 && Steps < 1000) {
        Step();
    }
    // The second toast starts when the first ends, so the difference is its own playing time.
    const float second = ended[2] - first;
    EXPECT_LT(second, first - 0.6f) << "the tap cut the hold short";
    EXPECT_TRUE(Toast->GetGameObject().ActiveSelf()) << "one more to play";
    while (ended.size() < 4 && Steps < 1000) {
        Step();
    }
    ASSERT_EQ(ended.size(), 4u);
    EXPECT_NEAR(ended[3] - ended[2], first, 0.1f) << "an untouched toast holds its full second";
    EXPECT_FALSE(Toast->GetGameObject().ActiveSelf()) << "hidden after the last";
    // The icons of played toasts must not pile up in the holder.
    EXPECT_EQ(Toast->entityIconHolder->GetGameObject().ChildCount(), 0u);
}

} // namespace
