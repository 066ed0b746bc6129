#pragma once

// The table of focus cases as the rows of a QtTest data function, with the column "row".

#include "FocusCases.h"

#include <QTest>

#include <string>

Q_DECLARE_METATYPE(const TFocusCase*)

inline void AddFocusCaseRows() {
    QTest::addColumn<const TFocusCase*>("row");
    for (const TFocusCase& row : FocusCases())
        QTest::newRow(std::string(row.Name).c_str()) << &row;
}
