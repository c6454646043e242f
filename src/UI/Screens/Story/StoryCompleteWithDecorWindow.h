#pragma once
// The decorations a completed story still sells: a strip of them with their
// own prices and a discounted purchase of all that remain. The first try to
// close shows a warning; the second closes. Buying the last one closes too.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
} // namespace engine
class ButtonTextIcon;
class StoryCompleteWithDecorItemClip;
class UserDecorAreaProgress;
class UserStory;

class StoryCompleteWithDecorWindow : public AbstractWindow {
public:
    static constexpr const char* PERS_PATH = "img/perses/";
    static constexpr const char* FULL_LENGTH_PERS_PATH = "img/perses/full_length/heroine_terrified";
    static constexpr const char* PORTRAIT_PERS_PATH = "img/perses/portrait/heroine_portrait";
    static constexpr const char* BACK_PATH = "img/story/decor/complete_back";
    static constexpr const char* CLIP_TEMPLATE = "Windows/Story/StoryCompleteWithDecorItemClip";

    // Always true: at once without a locked decoration, else once the window has closed.
    static engine::Promise<bool> Of(UserStory& userStory);

    void Init(UserStory& userStory);
    void Redraw();
    void DrawBtns();
    void DrawSale();
    void DrawList();
    void DrawBottom();
    void OnBuyDecor(StoryCompleteWithDecorItemClip& clip);
    void OnBuyAll();
    void Close() override;

    engine::Handle<engine::Image> CirclePers;
    engine::Handle<engine::Text> Desc;
    engine::Handle<engine::Image> BackImage;
    engine::Handle<ButtonTextIcon> BtnBuy;
    engine::Handle<engine::GameObject> Sale;
    engine::Handle<engine::Text> SaleText;
    engine::Handle<engine::RectTransform> ScrollContent;
    engine::Handle<engine::ScrollRect> ScrollRect;
    engine::Handle<engine::GameObject> BottomContainer;
    engine::Handle<engine::Image> BottomPers;
    engine::Handle<engine::Text> BottomText;

protected:
    void OnAwake() override;
    void OnShowPlaySound() override;

private:
    UserDecorAreaProgress* StoryDecor() const;
    bool HasLocked() const;

    UserStory* _userStory = nullptr;
    bool _wasHideClick = false;
};
