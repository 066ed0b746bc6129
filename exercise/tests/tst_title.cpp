#include "Title.h"

#include <QtTest>

namespace {

// Unicode's case mapping, as Qt has it; the page's toLowerCase maps the same.
std::string UnicodeLowerCase(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())).toLower().toStdString();
}

} // namespace

class TestTitle : public QObject {
    Q_OBJECT
private slots:
    void applicationTitle_data();
    void applicationTitle();
};

void TestTitle::applicationTitle_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    // The name's part and its letters.
    QTest::newRow("a program in a folder") << "/usr/bin/trainer"
                                           << "trainer";
    QTest::newRow("upper case with an extension") << "C:/PROGRAMS/TRAINER.EXE"
                                                  << "Trainer";
    QTest::newRow("cut at the first of several full stops") << "/opt/Trainer.v2.bin"
                                                            << "Trainer";
    QTest::newRow("a full stop in a folder's name") << "/home/pupil/my.files/TRAINER"
                                                    << "Trainer";
    QTest::newRow("no folder, the first letter kept small") << "tRAINER"
                                                            << "trainer";
    QTest::newRow("digits and signs") << "/x/ABC-12_Q"
                                      << "Abc-12_q";
    QTest::newRow("one letter") << "Z"
                                << "Z";
    // The page hands over its file's name with the address's %-escapes decoded: a "%" left is the name's.
    QTest::newRow("a per cent sign") << "/x/100%.html"
                                     << "100%";
    // Beyond ASCII the first character is one code point, whatever its length in UTF-8: Deseret's
    // capital long I takes four bytes, and its small letter is U+10428.
    QTest::newRow("Cyrillic") << "/home/учень/ТРЕНАЖЕР.EXE"
                              << "Тренажер";
    QTest::newRow("Cyrillic first letter kept small") << "дРОБИ"
                                                      << "дроби";
    QTest::newRow("a first character outside the Basic Multilingual Plane")
        << "/x/\U00010400\U00010400\U00010400.html"
        << "\U00010400\U00010428\U00010428";
    // Nothing left of the name: the program's own.
    QTest::newRow("a leading full stop") << "/x/.hidden"
                                         << "trainer";
    QTest::newRow("a folder's index page") << "/lessons/"
                                           << "trainer";
    QTest::newRow("empty") << ""
                           << "trainer";
}

void TestTitle::applicationTitle() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(QString::fromStdString(ApplicationTitle(path.toStdString(), UnicodeLowerCase)), title);
}

QTEST_APPLESS_MAIN(TestTitle)
#include "tst_title.moc"
