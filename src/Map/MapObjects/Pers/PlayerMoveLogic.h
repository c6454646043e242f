#pragma once
// The walk of a character: a random walker without diagonals with a walking
// and a running speed, named walk and stand animations played through its
// object's animation queue, front and back walk animations by direction, and
// a direction rule of four 90-degree sectors.

#include "IsoEngine/IsoRandomMovableLogic.h"

#include "engine/core/Promise.h"

#include <string>

class MapObjectAnimQueueComponent;

class PlayerMoveLogic : public IsoRandomMovableLogic {
public:
    static constexpr const char* GREET_ANIM = "alarm_1";
    static constexpr const char* GIVE_ANIM = "work_1";
    static constexpr const char* TAKE_ANIM = "work_2";
    static constexpr const char* CRASH_ANIM = "crash";
    static constexpr const char* DEF_WALK_ANIM = "walk";
    static constexpr const char* DEF_STAY_ANIM = "stay_1";
    static constexpr int DEF_RUN_SPEED = 80;
    static constexpr int DEF_WALK_SPEED = 75;

    // Both speeds are cut to whole numbers.
    PlayerMoveLogic(float speed, float runSpeed);

    // The base name of the walk animations.
    std::string WalkAnim = DEF_WALK_ANIM;
    // From this speed up the run animations play.
    int RunSpeed = DEF_RUN_SPEED;
    // Random steps are taken at this speed.
    int WalkSpeed = DEF_WALK_SPEED;

    std::string WALK_FRONT() const { return WalkAnim; }
    std::string WALK_FRONT_1() const { return WalkAnim + "_1"; }
    std::string WALK_FRONT_2() const { return WalkAnim + "_2"; }
    std::string WALK_BACK() const { return WalkAnim + "_back"; }
    std::string WALK_BACK_1() const { return WalkAnim + "_back_1"; }
    std::string WALK_BACK_2() const { return WalkAnim + "_back_2"; }

    // An object whose queue has no idle yet stands with StayAnim.
    void SetIsoObject(IsoObject* isoObject) override;
    // Null when the walker is no map object; added when missing.
    MapObjectAnimQueueComponent* AnimQueue() const;
    // Resolves when the queue has played the animation; the idle follows.
    engine::Promise<void> PlayAnim(const std::string& name, bool loop);
    virtual std::string StayAnim() const { return _stayAnim; }
    virtual void SetStayAnim(const std::string& name) { _stayAnim = name; }
    // Back animations for directions 1 and 4, run variants from RunSpeed up.
    virtual std::string GetWalkAnim() const;
    // Sector of 90 degrees around the axes: 1 to 4, 0 exactly on the 1/4 border.
    void SetDirection(IsoCell toPoint) override;
    void SetFlip(bool flip) override;
    // Moving plays the walk in a loop, standing the queue's idle.
    void SetMove(bool move) override;
    bool RandomMove() override;
    // FastMoveByPath, except that a teleport length below 2, which leaves the
    // fast move no cell to reappear on, walks the whole path.
    engine::Promise<void> FastMoveOrWalkByPath(std::optional<PathFinder::Path> path, int tpLength);

private:
    std::string _stayAnim = DEF_STAY_ANIM;
};
