#!/usr/bin/python3
"""What the accessibility bus says has the focus, for a test that drives a browser beside it.

Follows AT-SPI's focus events from its start; for every line read on its standard input it writes one
line of JSON: the focused object and its ancestors up to the document, each with its role, its ARIA
role, its name and its description, read afresh; or null while nothing has had the focus."""
import json
import sys

import pyatspi
from gi.repository import GLib

focused = None


def on_focus(event):
    global focused
    if event.detail1:
        focused = event.source


# The roles the table's words stand for, by AT-SPI's numbers: AT-SPI 2.56 (Debian 13) names some of
# them anew ("button", "notification"), 2.46 (Debian 12) as here.
ROLE_NAMES = {
    pyatspi.ROLE_PUSH_BUTTON: "push button",
    pyatspi.ROLE_ENTRY: "entry",
    pyatspi.ROLE_LANDMARK: "landmark",
    pyatspi.ROLE_ALERT: "alert",
    pyatspi.ROLE_DIALOG: "dialog",
}


def described(accessible):
    try:
        attributes = dict(a.split(":", 1) for a in accessible.getAttributes() if ":" in a)
    except Exception:  # an object gone from the tree answers nothing
        attributes = {}
    role = accessible.getRole()
    return {"role": ROLE_NAMES.get(role) or accessible.getRoleName(), "ariaRole": attributes.get("xml-roles", ""),
            "name": accessible.name or "", "description": accessible.description or ""}


def chain(accessible):
    found = []
    while accessible is not None and len(found) < 40:
        found.append(described(accessible))
        if accessible.getRole() in (pyatspi.ROLE_DOCUMENT_WEB, pyatspi.ROLE_APPLICATION):
            break
        accessible = accessible.parent
    return found


def answer(source, condition):
    line = source.readline()
    if not line:
        pyatspi.Registry.stop()
        return False
    try:
        reply = chain(focused) if focused is not None else None
    except Exception as error:  # the object went away as it was read: the next question asks again
        reply = {"error": str(error)}
    sys.stdout.write(json.dumps(reply, ensure_ascii=False) + "\n")
    sys.stdout.flush()
    return True


pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
GLib.io_add_watch(sys.stdin, GLib.IO_IN | GLib.IO_HUP, answer)
sys.stdout.write("ready\n")
sys.stdout.flush()
pyatspi.Registry.start()
