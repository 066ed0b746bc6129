#include "Application.h"

#include "Boxes.h"
#include "Look.h"
#include "Pictures.h"
#include "Title.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"

#include <QApplication>
#include <QLibraryInfo>

QString ApplicationTitle(const QString& programFile) {
    const TLowerCase lowerCase = [](std::string_view utf8) {
        return Look::Text(utf8).toLower().toStdString();
    };
    return QString::fromStdString(ApplicationTitle(programFile.toStdString(), lowerCase));
}

void PreferX11Platform() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

TTrainerApplication::TTrainerApplication(const QString& title) : title(title) {
    // Qt's own texts that a pupil meets, the boxes' context menu among them, in Ukrainian as the
    // program's own are, whatever language the desktop speaks. Without Debian's Qt translations
    // (qt6-translations-l10n) they stay Qt's English.
    if (qtTexts.load(QStringLiteral("qtbase_uk"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);
    QApplication::setWindowIcon(ApplicationIcon());
    // The design's font for everything the program shows, its message boxes included.
    QApplication::setFont(Look::Font(Design::WindowFontSize));
    form1 = std::make_unique<TForm1>();
    presenter = std::make_unique<TTrainerPresenter>(*form1, *this);
    form1->Attach(*presenter);
    presenter->Present();
    for (Design::TSecondary which : Design::SecondaryWindows)
        secondary[static_cast<std::size_t>(which)] = CreateSecondary(which, form1.get());

    connect(form1.get(), &TForm1::Closed, this, &TTrainerApplication::Finished);
    connect(form1.get(), &TForm1::MinimisedChanged, this, &TTrainerApplication::MinimiseWithMainWindow);
    connect(Form4(), &TForm4::Button1Click, this, [this] { presenter->YesClick(); });
    connect(Form4(), &TForm4::Button2Click, this, [this] { presenter->NoClick(); });
}

TTrainerApplication::~TTrainerApplication() = default;

TSecondaryWindow* TTrainerApplication::CreateSecondary(Design::TSecondary which, TForm1* mainWindow) {
    switch (which) {
    case Design::TSecondary::Form2: return new TForm2(mainWindow);
    case Design::TSecondary::Form3: return new TForm3(mainWindow);
    case Design::TSecondary::Form4: return new TForm4(mainWindow);
    case Design::TSecondary::Form5: return new TForm5(mainWindow);
    case Design::TSecondary::Form6: return new TForm6(mainWindow);
    }
    return nullptr;
}

TForm4* TTrainerApplication::Form4() const {
    return static_cast<TForm4*>(Secondary(Design::TSecondary::Form4));
}

void TTrainerApplication::Start() {
    form1->show();
}

void TTrainerApplication::ShowMessage(const std::string& text) {
    OpenMessageBox(form1.get(), title, QString::fromStdString(text), [this] { presenter->BoxDismissed(); });
}

void TTrainerApplication::ShowError(const std::string& text) {
    OpenErrorBox(form1.get(), title, QString::fromStdString(text), [this] { presenter->BoxDismissed(); });
}

void TTrainerApplication::ShowSecondary(Design::TSecondary window) {
    Secondary(window)->ShowAndActivate();
}

void TTrainerApplication::HideSecondary(Design::TSecondary window) {
    Secondary(window)->close();
}

void TTrainerApplication::ShowMainWindow() {
    form1->show();
    form1->raise();
    form1->activateWindow();
}

void TTrainerApplication::Close() {
    form1->close();
}

void TTrainerApplication::MinimiseWithMainWindow(bool minimised) {
    if (minimised) {
        minimisedWithMainWindow.clear();
        for (TSecondaryWindow* window : secondary) {
            if (window->isVisible() && !window->isMinimized()) {
                window->showMinimized();
                minimisedWithMainWindow << window;
            }
        }
    } else {
        for (const QPointer<TSecondaryWindow>& window : std::as_const(minimisedWithMainWindow))
            if (window && window->isMinimized())
                window->showNormal();
        minimisedWithMainWindow.clear();
    }
}
