/*
 * Talks to the X server over Qt's own XCB connection, for window state and properties that the
 * window manager sets or reads. Apart from Snapped, the public functions first ask ConnectionOf
 * for the connection and give up quietly when it is null, then name the property by its atom and
 * send or fetch. Those that change something end with a flush, since they wait for no reply; those
 * that read block until the reply comes and copy its values out before freeing it. Snapped is
 * plain arithmetic on the base and step that SizeSteps reads.
 */
#include "WindowManager.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// Waits for the server's answer, so each call costs a round trip. The 0 is only_if_exists: a name
// the server does not know yet gets a new atom, and XCB_ATOM_NONE comes back when the request
// itself fails.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

// The X11 connection of a shown window, or null. Other platforms may offer the X11 interface too
// (offscreen does), without a connection.
xcb_connection_t* ConnectionOf(const QWidget& window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != "xcb" || !x11 || !window.isVisible())
        return nullptr;
    return x11->connection();
}

} // namespace

void SetSkipTaskBar(QWidget& window, bool skip) {
    xcb_connection_t* connection = ConnectionOf(window);
    if (!connection)
        return;
    const xcb_atom_t state = Atom(connection, "_NET_WM_STATE");
    const xcb_atom_t skipTaskBar = Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skipTaskBar == XCB_ATOM_NONE)
        return;

    // EWMH: a mapped window asks the window manager through a message to the root window.
    xcb_client_message_event_t message{};
    // The message starts zeroed, so data32[2] stays 0, which tells the window manager that there
    // is no second state to change.
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = xcb_window_t(window.winId());
    message.type = state;
    message.data.data32[0] = skip ? 1 : 0; // _NET_WM_STATE_ADD or _NET_WM_STATE_REMOVE
    message.data.data32[1] = skipTaskBar;
    message.data.data32[3] = 1; // from a normal application
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // The window manager is the client that selects substructure redirection on the root window,
    // so this mask is what brings the event to it.
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

std::optional<QMargins> FrameExtents(const QWidget& window) {
    xcb_connection_t* connection = ConnectionOf(window);
    if (!connection)
        return std::nullopt;
    const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
    if (extents == XCB_ATOM_NONE)
        return std::nullopt;
    // The length counts 32-bit units: 4 of them, hence the 16 bytes checked below.
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, xcb_window_t(window.winId()), extents, XCB_ATOM_CARDINAL, 0, 4);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    if (!reply)
        return std::nullopt;
    std::optional<QMargins> margins;
    if (reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
        const auto* value = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        // left, right, top, bottom
        margins = QMargins(int(value[0]), int(value[2]), int(value[1]), int(value[3]));
    }
    // The values lie inside the reply, so they are copied into margins before this.
    std::free(reply);
    return margins;
}

// Rounds down to a whole number of steps above the base: 107 with base 10 and step 4 gives 10 + 97
// / 4 * 4 = 106. A step of 0 or 1, or a length not above the base, returns the length unchanged,
// which also keeps a zero step out of the division.
int Snapped(int length, int base, int step) {
    return step > 1 && length > base ? base + (length - base) / step * step : length;
}

std::optional<TSizeSteps> SizeSteps(const QWidget& window) {
    xcb_connection_t* connection = ConnectionOf(window);
    if (!connection)
        return std::nullopt;
    // WM_SIZE_HINTS: flags, x, y, width, height, the minimum, the maximum, the step, two aspects,
    // the base and the gravity, 18 cardinals in all.
    constexpr std::uint32_t minimumGiven = 1U << 4, stepGiven = 1U << 6, baseGiven = 1U << 8;
    const xcb_get_property_cookie_t cookie = xcb_get_property(
        connection, 0, xcb_window_t(window.winId()), XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 0, 18);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    if (!reply)
        return std::nullopt;
    std::optional<TSizeSteps> steps;
    if (reply->format == 32 && xcb_get_property_value_length(reply) == 18 * 4) {
        const auto* value = static_cast<const std::int32_t*>(xcb_get_property_value(reply));
        const auto flags = std::uint32_t(value[0]);
        // From here there is a result even if no flag is set; its zero base and step make Snapped
        // return lengths unchanged.
        steps = TSizeSteps{};
        if (flags & stepGiven)
            steps->Step = QSize(value[9], value[10]);
        // Without a base, the minimum is the base (ICCCM 4.1.2.3); without either, nothing.
        if (flags & baseGiven)
            steps->Base = QSize(value[15], value[16]);
        else if (flags & minimumGiven)
            steps->Base = QSize(value[5], value[6]);
    }
    std::free(reply);
    return steps;
}

void BlankTitle(QWidget& window) {
    xcb_connection_t* connection = ConnectionOf(window);
    if (!connection)
        return;
    const auto id = xcb_window_t(window.winId());
    const char blank[] = " ";
    // Both names are replaced: _NET_WM_NAME in UTF-8 for window managers that follow EWMH, and the
    // older WM_NAME below. The length of 1 leaves out the string's terminating zero.
    if (const xcb_atom_t utf8 = Atom(connection, "UTF8_STRING"); utf8 != XCB_ATOM_NONE)
        if (const xcb_atom_t name = Atom(connection, "_NET_WM_NAME"); name != XCB_ATOM_NONE)
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, name, utf8, 8, 1, blank);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 1,
                        blank);
    xcb_flush(connection);
}
