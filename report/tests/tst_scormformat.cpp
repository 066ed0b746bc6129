#include "ScormFormat.h"

#include <QObject>
#include <QTest>

#include <string>

using namespace std::chrono_literals;

class TestScormFormat : public QObject {
    Q_OBJECT
private slots:
    void timespan_data();
    void timespan();
    void timeOfDay_data();
    void timeOfDay();
    void cut_data();
    void cut();
};

void TestScormFormat::timespan_data() {
    QTest::addColumn<qint64>("milliseconds");
    QTest::addColumn<QString>("written");
    QTest::newRow("nothing") << qint64(0) << "00:00:00";
    QTest::newRow("under a second, cut off") << qint64(999) << "00:00:00";
    QTest::newRow("59:59") << qint64(3599'999) << "00:59:59";
    QTest::newRow("an hour") << qint64(3600'000) << "01:00:00";
    QTest::newRow("100 hours, three digits") << qint64(360'000'000) << "100:00:00";
    QTest::newRow("the longest") << qint64((9999LL * 3600 + 3599) * 1000) << "9999:59:59";
    QTest::newRow("longer, held at the longest") << qint64(10'000LL * 3600 * 1000) << "9999:59:59";
    QTest::newRow("a clock gone back") << qint64(-5000) << "00:00:00";
}

void TestScormFormat::timespan() {
    QFETCH(qint64, milliseconds);
    QFETCH(QString, written);
    QCOMPARE(QString::fromStdString(CmiTimespan(std::chrono::milliseconds(milliseconds))), written);
}

void TestScormFormat::timeOfDay_data() {
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("written");
    QTest::newRow("midnight") << qint64(0) << "00:00:00";
    QTest::newRow("a minute to noon") << qint64(11 * 3600 + 59 * 60) << "11:59:00";
    QTest::newRow("the last second") << qint64(86399) << "23:59:59";
}

void TestScormFormat::timeOfDay() {
    QFETCH(qint64, seconds);
    QFETCH(QString, written);
    QCOMPARE(QString::fromStdString(CmiTime(std::chrono::seconds(seconds))), written);
}

void TestScormFormat::cut_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cut");
    const QString digits255(255, QChar('7'));
    QTest::newRow("short, whole") << "7,3,5,4"
                                  << "7,3,5,4";
    QTest::newRow("255, whole") << digits255 << digits255;
    QTest::newRow("300 digits") << QString(300, QChar('1')) << QString(255, QChar('1'));
    QTest::newRow("Cyrillic, by characters") << QString(300, QChar(u'ж')) << QString(255, QChar(u'ж'));
    const QString astral = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units
    QTest::newRow("a pair of units not split")
        << QString(254, QChar('1')) + astral << QString(254, QChar('1'));
    QTest::newRow("a pair of units that fits")
        << QString(253, QChar('1')) + astral + "1" << QString(253, QChar('1')) + astral;
}

void TestScormFormat::cut() {
    QFETCH(QString, text);
    QFETCH(QString, cut);
    QCOMPARE(QString::fromStdString(CutToCmiString(text.toStdString())), cut);
}

QTEST_APPLESS_MAIN(TestScormFormat)
#include "tst_scormformat.moc"
