#pragma once
// The parents of a zoo aviary, father and mother, with one button: "depart"
// after the aviary is unlocked, "show" for animals the story map cannot give
// yet. However it closes, the caller's departure step runs once.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/scene/Handle.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Image;
class Text;
} // namespace engine
class ButtonText;
class ZooAnimalData;

class StoryAviaryWindow : public AbstractWindow {
public:
    using Animals = std::vector<std::shared_ptr<ZooAnimalData>>;
    using Callback = std::function<void()>;

    static constexpr const char* DAD = "Dad";
    static constexpr const char* MOTHER = "Mother";

    // On top of the others; both resolve when the window closes.
    static engine::Promise<void> OfUnlock(Animals zooAnimalData, Callback OnDepart);
    static engine::Promise<void> OfFakeAnimal(Animals zooAnimalData, Callback OnDepart);

    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::Text> descText;
    engine::Handle<engine::Text> buttonText;
    engine::Handle<ButtonText> buttonOk;
    engine::Handle<engine::Image> dadImage;
    engine::Handle<engine::Image> momImage;

    void Init(const std::string& title, const std::string& desc, const std::string& btnText, Animals zooAnimalData,
        Callback OnDepart);
    // Closes, then runs the departure step once, on the close that happened.
    void Close() override;

protected:
    void OnAwake() override;
    void OnShowPlaySound() override;

private:
    static engine::Promise<void> Open(
        const char* title, const char* desc, const char* button, Animals zooAnimalData, Callback OnDepart);
    void DrawAnimals();

    Animals _zooAnimalData;
    Callback _OnDepart;
};
