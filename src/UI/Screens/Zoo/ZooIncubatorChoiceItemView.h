#pragma once
// One family's page of the incubator choice: its two young ones (the boy, then
// the girl), each with its growth time and either a stamp (owned), a start
// button with its price (can be bred now) or a not-available text.

#include "UI/General/ScrollItemViewContent.h"

#include "engine/scene/Handle.h"

#include <array>
#include <cstddef>
#include <functional>
#include <memory>

namespace engine {
class Image;
class Text;
} // namespace engine
class ButtonTextIcon;
class ZooAnimalData;
class ZooAnimalType;

// One page's family and what its start buttons call.
struct ChoicePage {
    std::shared_ptr<ZooAnimalType> zooType;
    std::function<void(const std::shared_ptr<ZooAnimalData>&)> onInitCallback;
};

class ZooIncubatorChoiceItemView : public ScrollItemViewContent {
public:
    static constexpr const char* STAMP_PATH = "img/expedition/incubator_stamp";

    // Adds the view to a copy of the page template.
    static void Attach(engine::GameObject& root);

    engine::Handle<engine::Text> Title;
    // By young one: the boy, then the girl.
    std::array<engine::GameObject*, 2> Animal{};
    std::array<engine::Handle<engine::Text>, 2> AnimalName;
    std::array<engine::Handle<engine::Image>, 2> AnimalBackImage;
    std::array<engine::Handle<engine::Image>, 2> AnimalImage;
    std::array<engine::Handle<engine::Image>, 2> AnimalStamp;
    std::array<engine::GameObject*, 2> Timer{};
    std::array<engine::Handle<engine::Text>, 2> AnimalTimer;
    std::array<engine::Handle<engine::Text>, 2> AnimalTimerText;
    std::array<engine::Handle<ButtonTextIcon>, 2> StartBtn;
    std::array<engine::Handle<engine::Text>, 2> Desc;

    // `data` is a ChoicePage.
    void SetData(const std::shared_ptr<void>& data) override;

private:
    void DrawYoungOne(std::size_t index, const std::shared_ptr<ZooAnimalData>& young, const ChoicePage& page);
    void SetStartButton(std::size_t index, const std::shared_ptr<ZooAnimalData>& animal, const ChoicePage& page);
};
