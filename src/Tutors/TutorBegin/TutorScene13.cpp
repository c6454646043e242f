/*
 * Waits for the mill's product to be collected, in two stages. A check on every frame looks for a
 * completed slot; once it finds one, it notes the player's count and gives way to a subscription
 * on that count. The first value above the noted one completes the scene.
 */
#include "Tutors/TutorBegin/TutorScene13.h"

#include "Map/MapObjects/MapObjectProduction.h"
#include "Network/Logs/ServerLogs.h"
#include "Static/Items/Item.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Reactive.h"
#include "engine/core/Waits.h"

#include <memory>

namespace {

constexpr float MILL_COLLECT_PREPARE_DELAY = 0.4f;
constexpr int MILL_COLLECT_HOME_AREA = 1;

} // namespace

engine::Promise<void> TutorScene13::Prepare()
{
    mapObjectProductionMill = engine::Handle<MapObjectProduction>(FindProductionOnMap("Mill"));
    // Counted in unscaled time, so a slowed or paused game clock does not stretch the wait.
    return engine::Waits::UnscaledSeconds(MILL_COLLECT_PREPARE_DELAY);
}

void TutorScene13::Play()
{
    PointAtAndRelease(mapObjectProductionMill.Get()).Done(_alive.Wrap([this] {
        everyUpdateSubscribe.Dispose();
        everyUpdateSubscribe = engine::FrameStreams::EveryFrame(_alive.Wrap([this] { OnUpdateSubscribe(); }));
    }));
}

void TutorScene13::OnUpdateSubscribe()
{
    const std::shared_ptr<Item> product = CompletedResultItem(mapObjectProductionMill.Get());
    const std::shared_ptr<engine::ReactiveProperty<int>> count = product != nullptr ? product->UserReactive() : nullptr;
    // No slot has completed yet, so the check simply runs again on the next frame.
    if (count == nullptr) {
        return;
    }
    const int noted = product->UserAmount(MILL_COLLECT_HOME_AREA, false);
    // Without this the next frame would note a newer count and subscribe again, possibly after the
    // product was collected.
    everyUpdateSubscribe.Dispose();
    // The count's present value is the noted one: only a later change can rise above it.
    _productCount = count->SubscribeSkipFirst(_alive.Wrap([this, noted](int value) { OnProductCount(value, noted); }));
}

void TutorScene13::OnProductCount(int count, int noted)
{
    // The mark stays fixed. With 3 noted, a fall to 2 and a return to 3 are both ignored, and 4
    // completes the scene.
    if (count <= noted) {
        return;
    }
    RemoveTutorHand();
    finished = true;
    _productCount.Dispose();
    ServerLogs::TutorStep("24_henfood_get");
    CompleteTutorial();
}

engine::Promise<void> TutorScene13::Free()
{
    everyUpdateSubscribe.Dispose();
    _productCount.Dispose();
    return engine::Promise<void>::Resolved();
}
