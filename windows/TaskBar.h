#pragma once

class QWidget;

// The program has one task-bar entry, its main window's. Qt sets no skip-task-bar state, so on X11
// the window manager is asked for _NET_WM_STATE_SKIP_TASKBAR directly; elsewhere this does nothing.
// The state is dropped when a window is hidden, so it is asked for again at every show, once the
// window manager has mapped the window.
void KeepOffTaskBar(QWidget& window);
