#include "Application.h"
#include "WindowTesting.h"

#include <QStyle>
#include <QStyleFactory>

#include <memory>

// The program's windows under the palette a dark desktop theme hands the program from outside, here
// qt6ct's "darker" colours or GTK's dark Adwaita (the test's environment sets either up): every
// colour a control of the six windows draws with is the one it has in the light look.
class TestTheme : public QObject {
    Q_OBJECT
private slots:
    void theThemeIsDark();
    void everyColourIsTheLightLooks();
};

void TestTheme::theThemeIsDark() {
    // Otherwise this test would prove nothing.
    QVERIFY2(QApplication::palette().color(QPalette::Base).lightness() < 100,
             qPrintable(QApplication::palette().color(QPalette::Base).name()));
    QVERIFY(QApplication::palette().color(QPalette::ButtonText).lightness() > 200);
}

void TestTheme::everyColourIsTheLightLooks() {
    const QStringList themed = DrawnColoursUnder(QApplication::palette());
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    const QStringList light = DrawnColoursUnder(fusion->standardPalette());
    QVERIFY(light.size() > 100);
    QCOMPARE(themed, light);
}

QTEST_MAIN(TestTheme)
#include "tst_theme.moc"
