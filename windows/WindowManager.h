#pragma once

#include <QMargins>
#include <QSize>

#include <optional>

class QWidget;

// What the program asks of an X11 window manager that Qt has no call for. On other platforms, and
// for a window that is not shown, these do nothing.

// The program has one task-bar entry, its main window's: the secondary windows ask for
// _NET_WM_STATE_SKIP_TASKBAR. The state is dropped when a window is hidden, so it is asked for again
// at every show, once the window manager has mapped the window; and a minimised window gives it up,
// so that its task-bar button can bring it back.
void SetSkipTaskBar(QWidget& window, bool skip);

// A blank title for a window whose caption is empty: Qt's X11 layer would name the window after the
// application, and the title bar would read "trainer"; a window manager shows a name of nothing as
// a name of its own ("Unnamed Window"). A single space shows as nothing everywhere.
void BlankTitle(QWidget& window);

// The borders the window manager draws round a framed window, in the screen's own pixels
// (_NET_FRAME_EXTENTS); none before it has framed the window, or off X11. Qt gives them only rounded
// to logical pixels, a pixel or more off at a fractional scale.
std::optional<QMargins> FrameExtents(const QWidget& window);

// The sizes the window manager gives a window's client area, in the screen's own pixels: the base
// plus a whole number of steps (WM_NORMAL_HINTS). At a fractional scale Qt announces a step of the
// scale rounded, 2 at 150 %, and a size asked for between two steps is cut to the smaller.
struct TSizeSteps {
    QSize Base{0, 0};
    QSize Step{0, 0};
};
std::optional<TSizeSteps> SizeSteps(const QWidget& window);

// The length the window manager gives for one asked for, on one axis.
int Snapped(int length, int base, int step);
