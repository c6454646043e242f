#pragma once
// The paged help of the treasury's cups: how the postman, the helicopter and
// the treasury itself bring cups. Opened at its first page by the treasury's
// help button and at the treasury page by the cup buttons.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/scene/Handle.h"

#include <string>
#include <vector>

class EstateTreasuryHelpPage;
class TutorCarousel;
class WindowsController;

namespace engine {
class GameObject;
class Image;
} // namespace engine

class EstateTreasuryHelpWindow : public AbstractWindow {
public:
    static constexpr int PAGE_POSTMAN = 0;
    static constexpr int PAGE_HELICOPTER = 1;
    static constexpr int PAGE_TREASURY = 2;
    static constexpr const char* TREASURY_HELP_PATH = "img/estate2/treasury/help_window/";
    static constexpr const char* TREASURY_PERS_PATH = "img/estate2/";
    static constexpr const char* PERS_IMAGE_PATH = "img/estate2/dvoreckiy_ulibka";

    // Over the other windows, which stay as they are; null when it cannot open.
    static EstateTreasuryHelpWindow* Of(int page);
    static EstateTreasuryHelpWindow* Of(WindowsController& windows, int page);

    void Init(int page);

    std::string ClassName() const override { return "EstateTreasuryHelpWindow"; }

    TutorCarousel* Carousel() const { return _tutorCarousel.Get(); }
    const std::vector<engine::Handle<EstateTreasuryHelpPage>>& HelpPages() const { return _helpPages; }

protected:
    void OnAwake() override;

private:
    void BindCarousel(engine::GameObject& root);

    engine::Handle<engine::Image> _persImage;
    engine::Handle<TutorCarousel> _tutorCarousel;
    std::vector<engine::Handle<EstateTreasuryHelpPage>> _helpPages;
    std::string _infoTextFormat = "estate_treasury_help_tutor_{0}";
    std::string _helpInfoImagePathFormat = "img/estate2/treasury/help_window/tutor_{0}_pic";
};
