#pragma once
// Step 5: the first car order sent from the board. The board's window shows
// its tutorial panel; the hand leads from the first card to the send button,
// and the window cannot be closed meanwhile. The car of this order drives to
// the tutorial's tile; its usual destination comes back with the scene's end.

#include "Tutors/TutorBegin/TutorSceneBase.h"

#include "engine/core/Disposable.h"

class AbstractWindow;
class MapObjectOrdersBoard;
class MapObjectOrdersBoardCar;
class OrdersBoardWindow;

class TutorScene5 : public TutorSceneBase {
public:
    static constexpr const char* BubbleThoughtsText = "tutor_scene_5";
    static constexpr IsoCell playerTargetPos{24, 67};
    static constexpr IsoCell cameraTargetPos{25, 69};
    static constexpr IsoCell TutorCarToPosition{12, 73};

    explicit TutorScene5(TutorBegin& tutorBegin) : TutorSceneBase(tutorBegin) {}

    engine::Promise<void> Prepare() override;
    void Play() override;
    engine::Promise<void> Free() override;

protected:
    void OnOpenWindow(AbstractWindow* window);

private:
    void ProcessTutor();
    void OnCloseWindow(AbstractWindow* window);
    void OnCardClick(OrdersBoardWindow& window);
    void OnSendClick(OrdersBoardWindow& window);

    engine::Handle<MapObjectOrdersBoard> mapObjectOrdersBoard;
    engine::Handle<MapObjectOrdersBoardCar> mapObjectOrdersBoardCar;
    IsoCell MapObjectOrdersBoardCarDefaultToPosition;
    engine::Disposable _windowOpened;
    engine::Disposable _windowClosed;
    engine::Disposable _cardClick;
    engine::Disposable _sendClick;
};
