/*
 * Both Of overloads return promises, and the one without arguments rejects when there is no
 * windows controller. Init relies on the handles that OnAwake looks up, and skips the character if
 * its holder wasn't found.
 */
#pragma once
// How the dynamic bank offer works: a text beside the bank's animated character.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine
class WindowsController;

class OfferDynBank3HelpWindow : public AbstractWindow {
public:
    static constexpr const char* CHARACTER_PATH = "map_anim/offer_bank_SkeletonData";

    static engine::Promise<OfferDynBank3HelpWindow*> Of();
    static engine::Promise<OfferDynBank3HelpWindow*> Of(WindowsController& windows);

    void Init();

    engine::Handle<engine::RectTransform> _character;
    engine::Handle<engine::Text> desc;
    engine::Handle<engine::Image> _image;

protected:
    void OnAwake() override;
    void OnShowPlaySound() override;

private:
    // Holds the close button's subscription made in OnAwake.
    engine::CompositeDisposable _clicks;
};
