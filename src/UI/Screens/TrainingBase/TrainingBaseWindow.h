#pragma once
// The training base: a row of bookmarks, one per racing animal the player may
// see, a row of sport tabs and the state view for the selected animal and
// sport (lock, buy, train or speed-up), redrawn after every selection and
// every answer its buttons caused. In choose mode it hands the animal the
// player picks back to the race's join. It raises OnTimerUpdate each second.

#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/core/Event.h"
#include "engine/core/Promise.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class AnimalData;
class AnimalLevel;
class BasicButton;
class SportType;
class TrainingBaseAbstractState;
class TrainingBaseBookmark;
class TrainingBaseBookmarks;
class TrainingBaseBubble;
class TrainingBaseClothes;
class TrainingBaseSports;
class TrainingBaseTutor;
class TrainingBaseTutorBonus;
class UserRacingAnimal;

class TrainingBaseWindow : public AbstractWindow {
public:
    static constexpr const char* AnimalsPath = "img/training_base/animals/";
    // The animal's picture into the image: a tile with its name while it has no art.
    static void LoadAnimal(engine::Image* image, const AnimalData& animal);
    static constexpr const char* BacksPath = "img/training_base/backs/";
    static constexpr const char* HeadsPath = "img/training_base/heads/";
    static constexpr const char* SportsPath = "img/training_base/sports/";

    // Opens it, closing all other windows; null when refused.
    static TrainingBaseWindow* OfWindow();
    // Plain (false): resolved at once with no animal. Choose mode (true): the
    // animal picked, rejected by any other close.
    static engine::Promise<std::shared_ptr<UserRacingAnimal>> Of(bool forChoose);

    std::string ClassName() const override { return "TrainingBaseWindow"; }
    void Close() override;

    void InitChoose();
    // Its bookmark and its longest sport; nothing for an animal without either.
    void OpenOnAnimal(const std::shared_ptr<UserRacingAnimal>& animal);
    TrainingBaseBookmark* GetBookmarkByAnimal(const std::shared_ptr<UserRacingAnimal>& animal) const;
    // Both are list positions.
    void OpenByBookmarkIdAndSportId(int bookmarkId, int sportElementId);
    void CloseWithChoose();

    void OnChangedSelectedSport();
    void OnChangedSelectedBookmark();
    void InitContent();
    void OnBuyAnimalUpdateState();
    void OnTrainUpdateState();
    void OnSpeedUpUpgradeState();
    void OnCancelUpgradeState();
    void OnTrainStateUpdateSportTabs();

    std::shared_ptr<UserRacingAnimal> SelectedAnimal() const;
    std::shared_ptr<const SportType> CurrentSportType() const;
    const AnimalLevel* CurrentAnimalLevel() const;
    const AnimalLevel* NextAnimalLevel() const;

    engine::Handle<engine::Text> titleField;
    engine::Handle<TrainingBaseBookmarks> trainingBaseBookmarks;
    engine::Handle<TrainingBaseSports> trainingBaseSports;
    engine::Handle<TrainingBaseBubble> trainingBaseBubble;
    engine::Handle<TrainingBaseClothes> trainingBaseClothes;
    engine::Handle<TrainingBaseAbstractState> trainingBaseStateTrain;
    engine::Handle<TrainingBaseAbstractState> trainingBaseStateBuy;
    engine::Handle<TrainingBaseAbstractState> trainingBaseStateLock;
    engine::Handle<TrainingBaseAbstractState> trainingBaseStateSpeedUp;
    engine::Handle<BasicButton> helpButton;
    engine::Handle<TrainingBaseTutor> trainingBaseTutor;
    engine::Handle<TrainingBaseTutorBonus> trainingBaseTutorBonus;

    engine::Handle<TrainingBaseAbstractState> currentTrainingBaseState;
    std::string CurrentBackImagePath;
    std::string CurrentAnimalAnimationPath;
    engine::Event<> OnTimerUpdate;
    engine::Disposable timerSubscribe;
    engine::Promise<std::shared_ptr<UserRacingAnimal>> ChoosePromise;
    // Resolved once the window's own tutorials have ended or were skipped.
    engine::Promise<void> TutorPromise;
    bool ForChoose = false;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void BindLayout();
    void Init();
    void InitTutors();
    void OnTimer();
    void CalculateCurrentState(bool changedBookmark);
    void UpdateCurrentState();
    void RefreshAfter(bool changedBookmark, bool badges);

    bool _inited = false;
};
