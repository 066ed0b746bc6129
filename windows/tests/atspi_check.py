#!/usr/bin/python3
"""What a screen reader finds of the program's windows over AT-SPI: the roles, names and
descriptions of the trainer window's boxes, the help windows and the congratulation dialog.
Started beside show_windows on the same accessibility bus; fails with what it found."""
import sys
import time

import pyatspi

EXPECTED = [
    # role, name, description
    ("frame", 'Тренажер "Кварзин"', ""),
    ("text", "Чисельник першого неправильного дробу", ""),
    ("push button", "Далі: перевірити неправильні дроби", ""),
    ("label", None, "Ціла частина першого мішаного числа"),
    ("frame", "Перетворення мішаного числа у неправильний дріб",
     "Приклад: 5 цілих 3 сьомих дорівнює дробу, у чисельнику якого 7 помножити на 5 плюс 3, "
     "а в знаменнику 7; це дорівнює 38 сьомим."),
    ("frame", "Знаходження найменшого спільного кратного чисел",
     "Щоб знайти найменше спільне кратне двох чисел, можна розкласти кожне з них на прості множники, "
     "а потім розклад одного з чисел домножити на ті множники з розкладу другого, яких у ньому немає. "
     "Приклад: 90 дорівнює 2 на 3 на 3 на 5; 210 дорівнює 2 на 3 на 5 на 7; найменше спільне кратне "
     "чисел 90 і 210 дорівнює 2 на 3 на 3 на 5 на 7, тобто 630."),
    ("dialog", "", "Вітаю!   Ви успішно справились  з завданням. Бажаєте спробувати ще раз?"),
    ("push button", "Так", ""),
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
            if app is not None and any(n.getRoleName() == "dialog" for n in nodes(app)):
                return app
        time.sleep(0.2)
    return None


def main():
    app = program(30)
    if app is None:
        print("atspi: no program with a dialog on the accessibility bus in 30 s")
        return 1
    found = [(n.getRoleName(), n.name, n.description) for n in nodes(app)]
    missing = [row for row in EXPECTED
               if not any(role == row[0] and (row[1] is None or name == row[1]) and description == row[2]
                          for role, name, description in found)]
    for row in missing:
        print("atspi: not found:", row)
    if missing:
        print("atspi: what there is:")
        for row in found:
            print("   ", row)
        return 1
    print(f"atspi: {len(EXPECTED)} of {len(EXPECTED)} found among {len(found)} accessible objects")
    return 0


if __name__ == "__main__":
    sys.exit(main())
