#include "Map/Story/StoryController.h"

#include <stdexcept>

engine::Promise<void> StoryController::LoadLocationData(UserStory&, Progress onProgress)
{
    if (onProgress) {
        onProgress(1.0f);
    }
    return engine::Promise<void>::Resolved();
}

engine::Promise<UserMap*> StoryController::EditorLoad(const std::string&)
{
    return engine::Promise<UserMap*>::Rejected(
        std::make_exception_ptr(std::runtime_error("[StoryController] Editor location data needs the story subsystem")));
}

void StoryController::OnEndTaskComplete(UserStory&, UserTaskLocation&) {}
