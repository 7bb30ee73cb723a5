// The program's entry: the command line, the application, its translations, the four windows
// and the event loop.
#include "app/main.h"

#include <QApplication>
#include <QFileInfo>
#include <cstdlib>

#include "app/dialogs/config_form.h"
#include "app/dialogs/rozmery.h"
#include "app/dialogs/slovnik.h"
#include "app/platform.h"
#include "app/translations.h"
#include "cli/commandline.h"
#include "io/qtext.h"

int main(int argc, char** argv) {
    PrepareForJobs(argc, argv);
    QApplication app(argc, argv);
    // The display name follows the application name; set on its own, Qt would append it
    // to every window title ("Tichopisy [0:00:05] - Tichopisy").
    QApplication::setApplicationName(QStringLiteral("Tichopisy"));
    QApplication::setApplicationVersion(QStringLiteral(TICHOPISY_VERSION));
    // The installed desktop entry's name: a Wayland desktop matches the window to its menu
    // entry and icon by it.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.tichopisy.Tichopisy"));

    const SlovakQtTexts slovakDialogs;

    // Parsed after the application has taken its own options (-platform, -style) out.
    const CommandLine commandLine(QApplication::arguments(), CommandLineVerbs());
    if (commandLine.job() != CommandLine::Job::Window) return commandLine.RunWithoutWindow();

    TForm1 form1;
    if (!form1.StartedUp()) return EXIT_FAILURE;
    form1.Doc().SetMessageSink([&form1](const std::string& text) {
        form1.FollowCursor();
        ShowMessageBox(&form1, FromCp1250(text));
    });
    TForm2 form2(&form1);
    form1.SetDimensionsAsker(&form2);
    TForm3 form3;
    form1.SetDictionaryWindow(&form3);
    form3.onSelectWord = [&form1](const std::string& word) {
        form1.Guarded([&form1, &word] { form1.SlovnikSelectWord(word); });
    };
    TForm4 form4(form1.Look(), &form1);
    form1.SetSettingsDialog(&form4);

    // Closing the main window ends the program, whatever other window is still open.
    QObject::connect(&form1, &TForm1::Closed, &app, &QApplication::quit);
    form1.show();
    form1.Guarded([&form1] { form1.OfferRecovery(); });
    if (const QString& file = commandLine.FileToOpen(); !file.isEmpty()) {
        const QString path = QFileInfo(file).absoluteFilePath();
        form1.Guarded([&form1, &path] {
            if (!form1.OpenCrosswordFile(path)) {
                ErrorLine(CannotOpenText(path, QStringLiteral("súbor neexistuje")));
            }
        });
    }
    const int result = QApplication::exec();
    form1.SetDimensionsAsker(nullptr);
    return result;
}
