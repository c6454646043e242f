#pragma once
// Which HUD widgets show where the player is: the map kind and its owner, the
// main tutorial, the bad-connection sign and the level gates. Recomputed from
// the current state on every run; it keeps nothing between runs.

class MapBase;

class HudButtonsVisibility {
public:
    // The place and the player's state, read fresh for each run.
    struct Inputs {
        bool F = false;  // a farm, of any owner
        bool OF = false; // the current player's farm
        bool Z = false;  // a zoo
        bool OZ = false; // the current player's zoo
        bool S = false;  // a story island, of any owner
        bool P = false;  // the party map, of any owner
        bool E1 = false; // the current player's estate
        bool E2 = false; // the current player's second estate
        bool T = false;  // the main tutorial runs
        bool B = false;  // the bad-connection sign is up
        // The buff button's whole condition: the level gate and one of its reasons.
        bool Buffs = false;
        bool Racing = false;
        bool Community = false;
        // The bomb tutorial was done, or the farm editor runs.
        bool Dynamite = false;
        bool Train = false;
        bool TrainHasWishes = false;
        bool TreeWishes = false;
        bool HelicopterBase = false;
        bool Airship = false;
        bool StoryIslands = false;
        bool News = false;
        // The social network links by a device code ("mm" or "ok").
        bool MobileCodeNetwork = false;
        bool NeedDrawFPButton = false;
    };

    struct Shown {
        bool homeButton, btnBackpack, btnBuffs, shopButton, btnCar, btnRacing, chatButton, friendsButton;
        bool btnPlane, btnDynamite, btnTrain, trainAlarm, btnTree, btnMarket, btnHelicopter, btnAirship;
        // The farmer-pass token counters and the panda cookies.
        bool popInCounters;
        bool btnMap, mapIndicators, ExpDisplay, EstateExpDisplay, btnEstateHelicopter, btnEstateLocations;
        // The second estate's level slider, pass, book and helicopter buttons.
        bool estate2Widgets;
        bool partyHUD, btnNews, btnRating, btnMobileCode, badConnectionText, inviteFriendsLocked;
        bool farmerPassButton, ZooPanel;
    };

    // The game's current state on `map`; the place flags stay clear without a map.
    static Inputs Read(const MapBase& map, bool badConnection, bool needDrawFPButton);
    static Shown Evaluate(const Inputs& in);
};
