/*
 * Exercises a loading overlay over passing frames: when it is up, how far its back image fades and
 * when a tap runs its action. The fixture builds one loader on an inactive object with its two
 * images wired in. Each test then drives it through promises, Show or Hide, lets time pass with
 * Seconds and reads IsShowing or the back's alpha.
 */
#include "UI/ControlElements/Loader.h"

#include "game/SceneUiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

namespace {

class LoaderTest : public SceneUiFixture {
protected:
    LoaderTest()
    {
        engine::GameObject& object = engine::GameObject::Create("Loader", Canvas);
        TheLoader = &object.AddComponent<Loader>();
        TheLoader->back = &object.AddComponent<engine::Image>();
        TheLoader->image = &engine::GameObject::Create("image", &object).AddComponent<engine::Image>();
        object.SetActive(false);
    }

    float BackAlpha() const { return TheLoader->back->GetColor().a; }

    Loader* TheLoader = nullptr;
};

} // namespace

TEST_F(LoaderTest, NestedWaitsKeepTheLoaderUpUntilTheLastSettles)
{
    engine::Promise<void> first;
    engine::Promise<void> second;
    TheLoader->ShowByPromise(first, 0, true);
    TheLoader->ShowByPromise(second, 0, true);
    EXPECT_TRUE(TheLoader->IsShowing());
    first.Resolve();
    EXPECT_TRUE(TheLoader->IsShowing()) << "the first hide must not unlock input while the other wait runs";
    second.Reject(std::make_exception_ptr(std::runtime_error("failed")));
    EXPECT_FALSE(TheLoader->IsShowing()) << "a rejected wait hides it like a resolved one";

    TheLoader->ShowByPromise(std::nullopt);
    EXPECT_FALSE(TheLoader->IsShowing()) << "no wait, nothing shown";
}

TEST_F(LoaderTest, AShortWaitBeforeTheDelayShowsNothing)
{
    engine::Promise<void> wait;
    TheLoader->ShowByPromise(wait, 1.0f);
    Seconds(0.5f);
    wait.Resolve();
    // Together with the first half second this reaches 1.5 s, past the 1 s delay, so a show that
    // was still scheduled would be seen.
    Seconds(1.0f);
    EXPECT_FALSE(TheLoader->IsShowing());
}

TEST_F(LoaderTest, ShowFadesTheBackToItsAlphaAndHideFadesOut)
{
    TheLoader->Show(nullptr, false, 0.8f);
    // The extra 0.1 s carries the clock past the end of the fade, so the alpha is read at rest.
    Seconds(TheLoader->FadeTime + 0.1f);
    EXPECT_NEAR(BackAlpha(), 0.8f, 1e-3f);
    // A plain Show goes to 0.4 and does not keep the 0.8 of the call before.
    TheLoader->Show();
    Seconds(TheLoader->FadeTime + 0.1f);
    EXPECT_NEAR(BackAlpha(), 0.4f, 1e-3f);
    TheLoader->Hide();
    Seconds(TheLoader->FadeTime / 2);
    EXPECT_TRUE(TheLoader->IsShowing()) << "still fading out";
    Seconds(TheLoader->FadeTime);
    EXPECT_FALSE(TheLoader->IsShowing());
}

TEST_F(LoaderTest, ATapRunsTheActionOnceAndFadesTheLoaderOut)
{
    int taps = 0;
    TheLoader->Show([&] { ++taps; }, true);
    auto* button = TheLoader->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    button->OnClick().OnNext({});
    Seconds(TheLoader->FadeTime + 0.1f);
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(TheLoader->IsShowing());
    // The click is pushed into the button's stream directly, so it arrives although the loader is
    // already hidden.
    button->OnClick().OnNext({});
    EXPECT_EQ(taps, 1) << "the hide dropped the action";
}
