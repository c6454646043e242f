#pragma once
// The controls the money box windows share (texts, buy, help and box buttons,
// the reward counter, the loader and the fill bar) and the small operations on
// them, so that the three kinds differ only in pictures and help.

#include "engine/core/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
} // namespace engine
class BasicButton;
class ButtonTextIcon;
class Item;
class ItemCountView;
class UserBankItem;

class MoneyboxCommonObjects : public engine::Component {
public:
    static constexpr float SLIDER_TWEEN_TIME = 0.5f;

    // The controls found below the window's root by their names.
    static MoneyboxCommonObjects& On(engine::GameObject& root);

    void SetBuyBtnText(const std::string& header, const UserBankItem* bankItem);
    void OnBuyClick(std::function<void()> callback);
    void OnHelpClick(std::function<void()> callback);
    void OnMoneyboxClick(std::function<void()> callback);
    void EnbleHelpBtn(bool enabled);
    void EnableBuyBtn(bool enabled);
    void ShowBuyBtn(bool shown);
    void ShowMoneyboxBtn(bool shown);
    void SetDescription(const std::string& text);
    void ShowDescription(bool shown);
    void SetTopDescription(const std::string& text1, const std::string& text2);
    void ShowTopDescription(bool shown);
    void SetTopDescription2(const std::string& text);
    void ShowTopDescription2(bool shown);
    void ShowLoader(bool shown);
    void SetSliderParams(int max, const std::string& maxText);
    // The slider's ends; where they have no art, both show the box's item's stand-in.
    void SetSliderIcons(const std::string& pathMin, const std::string& pathMax, const Item& item);
    // Anything in the box shows at least a tenth of the bar.
    void SetSliderValue(int value, bool force);
    float SliderValue() const;
    ItemCountView* RewardCounter() const { return rewardCounter.Get(); }

    engine::Handle<engine::Text> btnHeader;
    engine::Handle<engine::Text> desc;
    engine::Handle<engine::Text> desc1;
    engine::Handle<engine::Text> desc2;
    engine::Handle<engine::Text> desc3;
    engine::Handle<ButtonTextIcon> buyBtn;
    engine::Handle<BasicButton> helpBtn;
    engine::Handle<BasicButton> moneyboxBtn;
    engine::Handle<ItemCountView> rewardCounter;
    engine::Handle<engine::GameObject> loader;
    engine::Handle<engine::Slider> _slider;
    engine::Handle<engine::Text> _bubbleMaxText;
    engine::Handle<engine::Image> _itemMin;
    engine::Handle<engine::Image> _itemMax;

private:
    static void Rewire(BasicButton* button, std::function<void()> callback);

    engine::Tween _sliderTween;
};
