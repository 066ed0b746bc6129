#!/usr/bin/python3
"""What a screen reader finds of the program's windows over AT-SPI: the roles, names and
descriptions of the trainer window's boxes, the help windows and the congratulation dialog.
Started beside show_windows on the same accessibility bus; fails with what it found."""
import sys
import time

import pyatspi

# Roles by AT-SPI's numbers: their names differ between versions ("push button", "button").
EXPECTED = [
    # role, name (None: any), description
    (pyatspi.ROLE_FRAME, 'Тренажер "Кварзин"', ""),
    (pyatspi.ROLE_TEXT, "Чисельник першого неправильного дробу", ""),
    (pyatspi.ROLE_PUSH_BUTTON, "Далі: перевірити неправильні дроби", ""),
    (pyatspi.ROLE_LABEL, None, "Ціла частина першого мішаного числа"),
    (pyatspi.ROLE_FRAME, "Перетворення мішаного числа у неправильний дріб",
     "Приклад: 5 цілих 3 сьомих дорівнює дробу, у чисельнику якого 7 помножити на 5 плюс 3, "
     "а в знаменнику 7; це дорівнює 38 сьомим."),
    (pyatspi.ROLE_FRAME, "Знаходження найменшого спільного кратного чисел",
     "Щоб знайти найменше спільне кратне двох чисел, можна розкласти кожне з них на прості множники, "
     "а потім розклад одного з чисел домножити на ті множники з розкладу другого, яких у ньому немає. "
     "Приклад: 90 дорівнює 2 на 3 на 3 на 5; 210 дорівнює 2 на 3 на 5 на 7; найменше спільне кратне "
     "чисел 90 і 210 дорівнює 2 на 3 на 3 на 5 на 7, тобто 630."),
    (pyatspi.ROLE_DIALOG, "", "Вітаю!   Ви успішно справились  з завданням. Бажаєте спробувати ще раз?"),
    (pyatspi.ROLE_PUSH_BUTTON, "Так", ""),
]


def nodes(accessible):
    yield accessible
    for i in range(accessible.childCount):
        child = accessible.getChildAtIndex(i)
        if child is not None:
            yield from nodes(child)


def program(seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            # The congratulation is the last window shown: once it is there, so are the others.
            if app is not None and any(n.getRole() == pyatspi.ROLE_DIALOG for n in nodes(app)):
                return app
        time.sleep(0.2)
    return None


def main():
    app = program(30)
    if app is None:
        print("atspi: no program with a dialog on the accessibility bus in 30 s")
        return 1
    found = [(n.getRole(), n.name, n.description) for n in nodes(app)]
    missing = [row for row in EXPECTED
               if not any(role == row[0] and (row[1] is None or name == row[1]) and description == row[2]
                          for role, name, description in found)]
    for role, name, description in missing:
        print("atspi: not found:", (str(role), name, description))
    if missing:
        print("atspi: what there is:")
        for role, name, description in found:
            print("   ", (str(role), name, description))
        return 1
    print(f"atspi: {len(EXPECTED)} of {len(EXPECTED)} found among {len(found)} accessible objects")
    return 0


if __name__ == "__main__":
    sys.exit(main())
