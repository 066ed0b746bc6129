#pragma once

// What the page's script and the module say to each other. The script reads each browser event once,
// into one of these, and makes one call into the module with it; the module answers what the page is
// to do with the event. The same contract, as the script sees it, is declared in
// web/script/trainer-module.d.ts, which the TypeScript compiler checks the script against; main.cpp
// registers these types with embind under the names and fields declared there.

#include "Page.h"
#include "TrainerScreen.h"

#include <string>

// Where on the page an event happened, as the windows' markup names its parts.
struct TPageTarget {
    // The id of the window or box the node is in ("Form1", "MessageBox"), or empty outside them.
    std::string Window;
    // The class of the control at the node ("entry", "step", "menuitem", "button", "close", "ok"),
    // "titlebar" elsewhere on a title bar, "window" for the window's or box's own element, or empty
    // elsewhere.
    std::string Part;
    // That control's id, or its data-name (Form4's "Button1"), or empty.
    std::string Name;
};

struct TKeyPress {
    std::string Key; // the key's value ("7", "Tab"), empty for an event that names none
    bool Ctrl = false;
    bool Alt = false;
    bool Shift = false;
    bool Meta = false;
    TPageTarget Target;
};

// A pointer pressed, at a place in the viewport's CSS pixels.
struct TPointerPress {
    TPageTarget Target;
    int X = 0;
    int Y = 0;
    int Pointer = 0; // the pointer's id
};

struct TPointerAt {
    int X = 0;
    int Y = 0;
};

// A text in an entry box, named by its id: what a keyboard types into it, what an input method
// composed in it, or its whole text after an input.
struct TBoxText {
    std::string Box;
    std::string Text;
};

// An entry box's text on either side of its selection, as an input method begins to compose there.
struct TBoxSelection {
    std::string Box;
    std::string Before;
    std::string After;
};

struct TEventAnswer {
    bool Prevent = false; // the browser's own action on the event is prevented
};

struct TPointerAnswer {
    bool Drags = false; // a window is dragged: the pointer's moves, and its release, follow
};

// The text the box is to show, which is what the model holds: the script writes it into the box
// only where the box shows another.
struct TBoxAnswer {
    std::string Text;
};
