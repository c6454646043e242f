#pragma once
// What the field and fish process panels share: the check of the object they
// open over, the contract result they show, the text of a use timer and the
// speed-up sound.

#include <cstdint>
#include <string>

class MapObject;
class MapObjectProductionAbstract;
class UiPanelBase;

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

class ProcessPanelTexts {
public:
    // The object as a production with a model; std::invalid_argument, naming the panel's class, otherwise.
    static MapObjectProductionAbstract& CheckedProduction(const UiPanelBase& panel, MapObject* obj);
    // The running or completed slot's result: its name, picture and "+{count}"; any may be absent.
    static void ShowResult(
        const MapObjectProductionAbstract& obj, engine::Text* name, engine::Image* image, engine::Text* count);
    // "premium_object_timeleft" and the time in letters, or "premium_object_timeleft_end" at 0.
    static std::string UseTimeLeft(std::int64_t left);
    // The plant-collect sound every speed-up of these panels plays.
    static void PlaySoundSpeedUp();
    static void SetText(engine::Text* text, const std::string& value);
    static void Show(engine::GameObject* node, bool shown);
    static void Show(engine::Text* text, bool shown);
};
