#pragma once
// The zoo incubator breeding one young animal: the cradle with the time left
// and a speed-up priced in crystals while it grows, then the hatched animal
// with an OK that ends the breeding and, on the zoo map, opens its family's
// aviary, where it is revealed.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class Image;
class Text;
} // namespace engine
class ButtonText;
class ButtonTextIcon;
class UserExpedition;
class ZooAnimalData;

class ZooIncubatorWindow : public AbstractWindow {
public:
    // Over the top window, which is minimised; resolved when it closes.
    static engine::Promise<void> Of(std::shared_ptr<ZooAnimalData> zooAnimal);

    engine::Handle<engine::Text> Title;
    engine::Handle<engine::Image> TitleBack;
    engine::GameObject* CradleObj = nullptr;
    engine::Handle<engine::Image> Back;
    engine::Handle<engine::Image> CradleBack;
    engine::Handle<engine::Image> CradleFront;
    engine::Handle<engine::Image> CradleAnimal;
    engine::Handle<engine::Text> AnimalCradleName;
    engine::Handle<engine::Text> Timer;
    engine::Handle<ButtonTextIcon> BtnStart;
    engine::GameObject* CompleteObj = nullptr;
    engine::Handle<engine::Image> CompleteBack;
    engine::Handle<engine::Text> Desc;
    engine::Handle<engine::Text> AnimalCompleteName;
    engine::Handle<engine::Image> CompleteAnimal;
    engine::Handle<engine::Image> CompleteAnimalBack;
    engine::Handle<ButtonText> BtnOk;

    void Init(std::shared_ptr<ZooAnimalData> animal);
    void Draw();
    void DrawProcess();
    void DrawComplete();
    void AddListeners();
    void OnTimer();
    // After the double-tap confirmation: the price computed anew.
    void OnForce();
    // Resolved once the answer is applied.
    engine::Promise<void> ZooSpeedUpProduction(int money2);
    void onOkClick();

protected:
    void OnAwake() override;

private:
    std::shared_ptr<ZooAnimalData> zooAnimal;
    std::shared_ptr<UserExpedition> userExpedition;
    engine::Disposable TimerListener;
};
