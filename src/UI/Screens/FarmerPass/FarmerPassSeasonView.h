#pragma once
// One season card of the farmer pass entry: the season's name and picture,
// and by its state a finished back with a check mark, the collected share of
// a season that can be continued, the active back, or a lock. Its button
// opens the season's track, starting the season first, or offers to continue it.

#include "UI/General/ScrollItemViewContent.h"

#include "engine/scene/Handle.h"

#include <memory>
#include <string>

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine
class BasicButton;
class FarmerPassSeason;

class FarmerPassSeasonView : public ScrollItemViewContent {
public:
    static constexpr const char* PREV_BACK = "img/fp/prev_season";
    static constexpr const char* ACTIVE_BACK = "img/fp/active_season";
    static constexpr const char* BLUE_BUTTON = "img/fp/btn_blue";
    static constexpr const char* GREEN_BUTTON = "img/fp/btn_green";

    // Adds the card to a copy of its template.
    static void Attach(engine::GameObject& root);

    // `data` is a FarmerPassSeason.
    void SetData(const std::shared_ptr<void>& data) override;
    void onClick();
    static bool needInitTutor() { return false; }

    // What the card shows, for the look and its checks.
    float BackFill() const { return _fill; }
    const std::string& BackPicture() const { return _backPicture; }
    const std::string& BtnPicture() const { return _btnPicture; }
    bool Clickable() const { return _clickable; }

    engine::Handle<engine::Image> BackImage;
    engine::Handle<engine::RectTransform> BackFillRect;
    engine::Handle<engine::Image> Icon;
    engine::Handle<BasicButton> Btn;
    engine::Handle<engine::Text> Title;
    engine::Handle<engine::Text> Prc;
    engine::Handle<engine::GameObject> Galka;
    engine::Handle<engine::GameObject> Lock;
    std::shared_ptr<FarmerPassSeason> Season;

private:
    enum class Look { Finished, Continue, IntroFirst, Active, Next, Locked };

    Look LookOf(const FarmerPassSeason& season) const;
    void ShowInactive();
    void ShowLook(Look look, int id);
    void ShowBack(const char* picture, float fill);
    void ShowButton(const char* picture);
    engine::GameObject* ButtonNode() const;
    static void Show(engine::GameObject* node, bool shown);
    static void Show(const engine::Handle<engine::Text>& text, bool shown);

    float _fill = 0;
    std::string _backPicture;
    std::string _btnPicture;
    bool _clickable = false;
};
