#pragma once

#include "Design.h"
#include "Look.h"

#include <QString>
#include <QWidget>

// The window's object name, "Form2" to "Form6".
inline QString WindowName(Design::TSecondary window) {
    const std::string_view name = Design::WindowDesign(window).Name;
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

// The shared behaviour of the five windows besides the main one: an ordinary top-level window at its
// designed place and outer size, shown and hidden, never created again and never modal. Closing one
// by its close box only hides it, with its contents kept. Caption, place, size and labels are the
// window's design.
class TSecondaryWindow : public QWidget {
    Q_OBJECT
public:
    TSecondaryWindow(QWidget* mainWindow, Design::TSecondary which);

    // Makes the window visible if it is not, brings it to the front and activates it.
    void ShowAndActivate();
    bool IsDialog() const { return design.Dialog; }

protected:
    // Gives the control that shows the window's picture its name and its designed place.
    void PlacePicture(QWidget& picture) const;

    const Design::TWindowDesign& design;
    bool event(QEvent* event) override;

    // Runs once, before the window is first shown: what only a shown window needs, such as
    // decoded pictures, waits until then, so that the program starts sooner.
    virtual void PrepareFirstShow();

private:
    Look::TOuterGeometry outerGeometry;
    bool askForTaskBarState = false; // and for a blank title, where the caption is empty
    bool prepared = false;
};
