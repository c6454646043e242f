#pragma once
// Says that an island's story is complete, with the finished island's pin and
// one button that closes it ("go_to_zoo" when the island sends an animal to
// the zoo); what follows the close is the story controller's.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/scene/Handle.h"

#include <string>

namespace engine {
class Text;
} // namespace engine
class ButtonText;
class StoryMapPipka;
class UserStory;
class UserTaskLocation;

class StoryCompleteWindow : public AbstractWindow {
public:
    // Every other window closed first; none when refused.
    static StoryCompleteWindow* Of(UserStory& userStory, UserTaskLocation& userStoryEndTask);
    // The zoo animal the end task's data names ("prefix:12"); −1 for none.
    static int AnimalIdOf(const UserTaskLocation& endTask);
    // The island of the story on the chapters, else the story itself; hidden for neither.
    static void DrawPipkaOf(StoryMapPipka* pin, UserStory& story);

    engine::Handle<engine::Text> titleTextField;
    engine::Handle<engine::Text> descTextField;
    engine::Handle<ButtonText> okButton;
    engine::Handle<StoryMapPipka> storyMapPipka;

    void Init(UserStory& story, UserTaskLocation& endTask);
    int AnimalId() const { return animalId; }
    bool NeedGoToZoo() const { return needGoToZoo; }

protected:
    void OnAwake() override;
    void OnShowPlaySound() override;

    virtual void Draw();
    virtual void DrawText();
    virtual void DrawButton();
    virtual void DrawPipka();

    UserStory* userStory = nullptr;
    UserTaskLocation* userStoryEndTask = nullptr;
    int animalId = -1;
    bool needGoToZoo = false;

private:
    static const char* RunningEventKey();
    std::string RegularText(const std::string& locationName) const;
};
