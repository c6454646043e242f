/*
 * Adds an event character's picture and the event's name to the base story-completion window. Init
 * stores both strings, which Draw and DrawText read later. OnAwake and Draw run the base version
 * first and then add to it, while DrawText replaces the base text entirely.
 */
#include "UI/Screens/Offers/FlowerWeek/FW2CompleteWindow.h"

#include "Game.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Offers/Meta2/Meta2FrameTutor.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Story/UserStory.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Image.h"

FW2CompleteWindow* FW2CompleteWindow::Of(
    UserStory& story, UserTaskLocation& endTask, const std::string& persIcon, const std::string& windowsName)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? windows->ScreenChange<FW2CompleteWindow>(true,
                                    [&](FW2CompleteWindow& window) { window.Init(story, endTask, persIcon, windowsName); })
                              : nullptr;
}

void FW2CompleteWindow::OnAwake()
{
    StoryCompleteWindow::OnAwake();
    Pers = WindowLayout::ImageAt(GetGameObject(), "Pers");
}

void FW2CompleteWindow::Init(UserStory& story, UserTaskLocation& endTask, const std::string& persIcon, const std::string& windowsName)
{
    // Both strings are set ahead of the base Init, so they are ready for any drawing it starts.
    PersIcon = persIcon;
    WindowsName = windowsName;
    StoryCompleteWindow::Init(story, endTask);
}

void FW2CompleteWindow::Draw()
{
    StoryCompleteWindow::Draw();
    if (Pers) {
        IconPlacer::LoadOrStandIn(Pers.Get(), Meta2FrameTutor::PERS_FOLDER + PersIcon, Meta2FrameTutor::PersStandIn(PersIcon))
            .Done();
    }
}

void FW2CompleteWindow::DrawText()
{
    // Needs `userStory` to be set already: the island's title fills the first placeholder and the
    // event's name the second.
    WindowLayout::SetText(descTextField, Game::Localize("story_complete_desc_fw", {userStory->Title(), WindowsName}));
}
