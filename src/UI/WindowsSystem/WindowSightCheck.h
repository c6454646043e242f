#pragma once
// What a player would find wrong on a window as it is drawn now: a text that
// shows a key (with "@" or without, as "quest_title_1") or an unfilled marker
// ("@1", "{0}", "%s"), a box left empty where a picture or its stand-in
// belongs (a white or pale box, a button, a picture whose file is not there
// or whose art did not load, a box in its panel's own colour, with nothing
// seen on it), two texts drawn
// over one another (not a text and its shadow, the same words a few pixels
// aside), a picture's stand-in labelled with the words of a text beside it,
// a backdrop or a full-screen window that stops short of the screen's
// edge, a backdrop that spans the screen neither way, a word wider than its text's box (broken between its letters), a
// text standing out from the plain colour under it by less than 3:1, a label past its button's edge, a list's row past the list's panel where no
// mask cuts it, a box of the window with the HUD drawn over it, a tutorial
// hand over a text, a box drawn inside out (a near-empty bar's inset fill).
// Only what the window itself draws counts, as the canvases draw it this
// frame, but for the tutorial hands: what shows through of the windows under
// it, their texts and their own hands, counts for those too.

#include "engine/core/Color.h"

#include <string>
#include <vector>

class AbstractWindow;

class WindowSightCheck {
public:
    WindowSightCheck() = delete;

    // Each fault in words, naming the elements by their path below the window.
    static std::vector<std::string> FaultsOf(const AbstractWindow& window);
    // How far two opaque colours stand apart by relative luminance, 1 to 21.
    static float ContrastOf(engine::Color a, engine::Color b);
};
