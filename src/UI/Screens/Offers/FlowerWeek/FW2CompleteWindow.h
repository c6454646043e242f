#pragma once
// The story-completion window of an island that belongs to a flower event:
// the base window with the event character's picture and a text naming the
// island and the event.

#include "UI/Screens/Story/StoryCompleteWindow.h"

#include <string>

namespace engine {
class Image;
}

class FW2CompleteWindow : public StoryCompleteWindow {
public:
    // Every other window closed first; none when refused.
    static FW2CompleteWindow* Of(
        UserStory& story, UserTaskLocation& endTask, const std::string& persIcon, const std::string& windowsName);

    engine::Handle<engine::Image> Pers;
    std::string PersIcon;
    std::string WindowsName;

    void Init(UserStory& story, UserTaskLocation& endTask, const std::string& persIcon, const std::string& windowsName);

protected:
    void OnAwake() override;
    void Draw() override;
    void DrawText() override;
};
