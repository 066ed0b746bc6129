// Qt's own texts that a pupil meets are Ukrainian, as the program's are, in any language of the
// desktop: the CMake file runs this under the C locale and under an English one.

#include "Application.h"
#include "Unit1.h"

#include <QAction>
#include <QFileInfo>
#include <QKeySequence>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// The texts of a menu's items, without the separators.
QStringList Texts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* item : menu.actions())
        if (!item->isSeparator())
            texts << item->text();
    return texts;
}

// Words in Cyrillic letters, the menus' "&" of a shortcut letter aside.
bool IsUkrainian(const QString& text) {
    bool letters = false;
    for (QChar character : text) {
        if (character.isLetter()) {
            if (character.script() != QChar::Script_Cyrillic)
                return false;
            letters = true;
        } else if (character != ' ' && character != '&') {
            return false;
        }
    }
    return letters;
}

} // namespace

class TestQtTexts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void boxContextMenu_data();
    void boxContextMenu();
    void scrollBarContextMenu();

private:
    std::unique_ptr<TTrainerApplication> windows;
};

void TestQtTexts::initTestCase() {
    const QString file = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_uk.qm";
    QVERIFY2(QFileInfo::exists(file), qPrintable(file + " is missing: install qt6-translations-l10n"));
}

void TestQtTexts::init() {
    windows = std::make_unique<TTrainerApplication>("trainer");
    windows->Start();
}

void TestQtTexts::cleanup() {
    windows.reset();
}

void TestQtTexts::boxContextMenu_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("shortcut");
    const auto key = [](QKeySequence::StandardKey standard) {
        return QKeySequence(standard).toString(QKeySequence::NativeText);
    };
    QTest::newRow("undo") << 0 << key(QKeySequence::Undo);
    QTest::newRow("redo") << 1 << key(QKeySequence::Redo);
    QTest::newRow("cut") << 2 << key(QKeySequence::Cut);
    QTest::newRow("copy") << 3 << key(QKeySequence::Copy);
    QTest::newRow("paste") << 4 << key(QKeySequence::Paste);
    QTest::newRow("delete") << 5 << QString();
    QTest::newRow("select all") << 6 << key(QKeySequence::SelectAll);
}

// The menu a right click on an entry box opens, with text in the box. The words are the
// translators', and may change with Qt; Ukrainian they must be, with the shortcut kept.
void TestQtTexts::boxContextMenu() {
    QFETCH(int, item);
    QFETCH(QString, shortcut);
    auto* box = qobject_cast<QLineEdit*>(windows->Form1()->Control(TElement::Edit1));
    QVERIFY(box);
    box->setText("12");
    box->selectAll();
    const std::unique_ptr<QMenu> menu(box->createStandardContextMenu());
    const QStringList texts = Texts(*menu);
    QCOMPARE(texts.size(), 7);
    const QString& text = texts[item];
    QVERIFY2(IsUkrainian(text.section('\t', 0, 0)), qPrintable(text));
    QCOMPARE(text.section('\t', 1), shortcut);
}

// The menu of a scroll bar, which the trainer window shows on a screen smaller than the window.
void TestQtTexts::scrollBarContextMenu() {
    QScrollBar* bar = windows->Form1()->findChild<QScrollArea*>()->horizontalScrollBar();
    QStringList texts;
    QTimer::singleShot(0, this, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        texts = Texts(*menu);
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), bar->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(bar, &event);
    QCOMPARE(texts,
             QStringList({"Прокрутити сюди", "До лівої границі", "До правої границі", "На сторінку вліво",
                          "На сторінку вправо", "Прокрутити вліво", "Прокрутити вправо"}));
}

QTEST_MAIN(TestQtTexts)
#include "tst_qttexts.moc"
