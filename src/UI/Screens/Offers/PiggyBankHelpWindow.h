#pragma once
// The piggy bank's help, on pages turned by two buttons: how it fills, the
// tasks that add to it and its thresholds. The energy bank's tutorial starts
// on the player's first look only.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Template.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Image;
class RectTransform;
class Text;
} // namespace engine

class BasicButton;
class UserOfferPiggyBank;
class WindowsController;

class PiggyBankHelpWindow : public AbstractWindow {
public:
    static constexpr const char* PATH = "map_anim/";
    static constexpr const char* ROW_PREFAB = "Windows/PiggyBankHelpWindowRow";
    static constexpr float ROW_SPACING = 10;

    engine::Handle<engine::Text> titleTMP;
    engine::Handle<engine::Text> descTMP;
    std::vector<engine::Handle<engine::RectTransform>> pages;
    std::array<engine::Handle<BasicButton>, 2> navButtons;
    std::vector<engine::Handle<engine::Image>> pageButtons;
    engine::Handle<engine::RectTransform> stepOne;
    engine::Handle<engine::Image> stepTwo;
    engine::Handle<engine::Image> stepThree;
    std::optional<engine::Template> rowPrefab;
    std::optional<engine::Sprite> activePageImage;
    // Without the marks' art the colours alone tell the page shown.
    engine::Color activePageColor;
    engine::Color disactivePageColor;
    engine::Handle<engine::RectTransform> AnimContainer;
    std::optional<engine::Sprite> disactivePageImage;
    int activeIndex = 0;
    std::shared_ptr<UserOfferPiggyBank> userOffer;

    // Opens with the loading indicator, the top window kept as it is.
    static engine::Promise<PiggyBankHelpWindow*> Of(std::shared_ptr<UserOfferPiggyBank> offer);
    static engine::Promise<PiggyBankHelpWindow*> Of(WindowsController& windows, std::shared_ptr<UserOfferPiggyBank> offer);

    void Init(std::shared_ptr<UserOfferPiggyBank> offer);
    void ChangePage(int direction);

protected:
    void OnAwake() override;
    void OnShowPlaySound() override;

private:
    void SetFirstPage();
    void SetSecondPage();
    void InitEnergyTutor();
    void MarkPage(int page, bool active);

    engine::CompositeDisposable _clicks;
};
