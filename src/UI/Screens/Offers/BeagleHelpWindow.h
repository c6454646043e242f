#pragma once
// One page of help about the beagle offer: a title, a text, the character and
// the offer's help picture.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <string>
#include <string_view>

namespace engine {
class Image;
class Text;
} // namespace engine
class WindowsController;

class BeagleHelpWindow : public AbstractWindow {
public:
    static constexpr const char* PERS_PATH = "img/dialog_perses/girl_big";
    // The stand-in of the beagle's pictures while their art is missing.
    static constexpr std::string_view STAND_IN_KIND = "beagle_help";

    // `helpPicture` is the offer's file path of its "help" picture.
    static void Of(const std::string& helpPicture);
    static void Of(WindowsController& windows, const std::string& helpPicture);

    void Init(const std::string& helpPicture);

    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> text;
    engine::Handle<engine::Image> pers;
    engine::Handle<engine::Image> image;

protected:
    void OnAwake() override;

private:
    engine::CompositeDisposable _clicks;
};
