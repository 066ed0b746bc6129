#include "PageWindow.h"

using Page::val;

namespace {

// Every window stacks above the one raised before it.
int NextStackLevel() {
    static int level = 0;
    return ++level;
}

Design::TPoint PointerAt(val event) {
    return {event["clientX"].as<int>(), event["clientY"].as<int>()};
}

} // namespace

TPageWindow::TPageWindow(val desk, std::string_view name, std::string_view caption,
                         const Design::TRect& frame, std::string_view iconUrl)
    : place{frame.Left - Design::Form1Frame.Left, frame.Top - Design::Form1Frame.Top} {
    root = Page::Make("section", desk, name, "window");
    Page::Attribute(root, "aria-label", caption);
    root.set("tabIndex", -1); // it takes the focus when it is activated, as a window does
    root.set("hidden", true);
    Page::Place(root, Design::TRect{place.X, place.Y, frame.Width, frame.Height});

    titleBar = Page::Make("div", root, {}, "titlebar");
    val icon = Page::Make("img", titleBar, {}, "icon");
    icon.set("src", Page::Text(iconUrl));
    icon.set("alt", val(""));
    Page::Make("span", titleBar, {}, "caption").set("textContent", Page::Text(caption));
    val close = Page::Make("button", titleBar, {}, "close");
    close.set("tabIndex", -1); // the close box is for the mouse; no window of the program tabs to it
    Page::Attribute(close, "aria-label", "Закрити");
    close.set("textContent", Page::Text("\u00d7"));
    client = Page::Make("div", root, {}, "client");
}

val TPageWindow::AddMenuBar() {
    val menu = Page::Make("div", root, {}, "menubar");
    root.call<void>("insertBefore", menu, client);
    Page::Attribute(menu, "role", "menubar");
    return menu;
}

void TPageWindow::Show() {
    Page::SetVisible(root, true);
    Raise();
}

void TPageWindow::Hide() {
    Page::SetVisible(root, false);
}

void TPageWindow::Raise() {
    Page::Style(root, "zIndex", std::to_string(NextStackLevel()));
}

bool TPageWindow::Contains(val node) const {
    return !node.isNull() && !node.isUndefined() && root.call<bool>("contains", node);
}

void TPageWindow::StartDrag(val pointerEvent) {
    dragStart = PointerAt(pointerEvent);
    placeAtDragStart = place;
    titleBar.call<void>("setPointerCapture", pointerEvent["pointerId"]);
}

void TPageWindow::Drag(val pointerEvent, double scale) {
    const Design::TPoint now = PointerAt(pointerEvent);
    place = {placeAtDragStart.X + int((now.X - dragStart.X) / scale),
             placeAtDragStart.Y + int((now.Y - dragStart.Y) / scale)};
    Page::Place(root, place);
}
