/*
 * Gives a node a skeleton view and plays animations on it, turning the track entry's completion
 * event into a promise. Attach prepares the view that Play and Current take. Both of those go
 * through the view's animation state and accept a null view.
 */
#include "UI/Utils/SkeletonGraphicPlay.h"

#include "UI/WindowsSystem/Components/WindowTemplates.h"

#include "engine/core/Disposable.h"
#include "engine/scene/AnimationState.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SkeletonData.h"
#include "engine/scene/SkeletonGraphic.h"
#include "engine/scene/TrackEntry.h"

#include <memory>

engine::SkeletonGraphic* SkeletonGraphicPlay::Attach(engine::GameObject* node, const std::string& skeletonPath)
{
    if (node == nullptr) {
        return nullptr;
    }
    auto* view = node->GetComponent<engine::SkeletonGraphic>();
    if (view == nullptr) {
        view = &node->AddComponent<engine::SkeletonGraphic>();
    }
    // A view that already has an animation state keeps its skeleton, and skeletonPath is then
    // ignored; attaching again does not reload the data.
    if (view->GetAnimationState() == nullptr) {
        view->SetSkeletonData(engine::SkeletonData::LoadFile((WindowTemplates::Folder() / skeletonPath).string()));
    }
    return view;
}

engine::Promise<void> SkeletonGraphicPlay::Play(engine::SkeletonGraphic* view, const std::string& animName, bool loop)
{
    engine::AnimationState* state = view != nullptr ? view->GetAnimationState() : nullptr;
    const std::shared_ptr<engine::TrackEntry> entry = state != nullptr ? state->SetAnimation(0, animName, loop) : nullptr;
    // A looping animation has been started by now; its promise is settled here so that a caller
    // waiting on it can go on.
    if (entry == nullptr || loop) {
        return engine::Promise<void>::Resolved();
    }
    engine::Promise<void> completed;
    // The handler has to dispose the subscription that Subscribe returns only after taking the
    // handler, so the two share this holder, filled in by the assignment.
    auto listener = std::make_shared<engine::Disposable>();
    *listener = entry->Complete.Subscribe([listener, completed](engine::TrackEntry&) {
        // Disposing ends this handler's captures: keep copies first.
        const std::shared_ptr<engine::Disposable> held = listener;
        engine::Promise<void> settled = completed;
        // Unsubscribing before resolving means that code run by the promise finds this handler
        // already gone.
        held->Dispose();
        // A caller may have rejected or resolved the promise while the animation was playing.
        if (settled.IsPending()) {
            settled.Resolve();
        }
    });
    return completed;
}

std::string SkeletonGraphicPlay::Current(const engine::SkeletonGraphic* view)
{
    const engine::AnimationState* state = view != nullptr ? view->GetAnimationState() : nullptr;
    const std::shared_ptr<engine::TrackEntry> entry = state != nullptr ? state->GetCurrent(0) : nullptr;
    return entry != nullptr ? entry->AnimationName() : std::string();
}
