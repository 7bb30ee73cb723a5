// The program's entry: the command line, the application, its translations, the four windows
// and the event loop.
#include "app/main.h"

#include <QApplication>
#include <array>
#include <cstdlib>

#include "app/dialogs/config_form.h"
#include "app/dialogs/rozmery.h"
#include "app/dialogs/slovnik.h"
#include "app/given_file.h"
#include "app/platform.h"
#include "app/translations.h"
#include "cli/commandline.h"
#include "io/qtext.h"

namespace {
void NameApplication() {
    // The display name follows the application name; set on its own, Qt would append it
    // to every window title ("Tichopisy [0:00:05] - Tichopisy").
    QApplication::setApplicationName(QStringLiteral("Tichopisy"));
    QApplication::setApplicationVersion(QStringLiteral(TICHOPISY_VERSION));
    // The installed desktop entry's name: a Wayland desktop matches the window to its menu
    // entry and icon by it.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.tichopisy.Tichopisy"));
}

// A job read from the line as given: the application gets none of it, for Qt's platform
// takes options of its own out of the line (X11 takes -title and --title).
int RunJob(char* program, const CommandLine& job) {
    int programOnly = 1;
    std::array<char*, 2> arguments{program, nullptr};
    QApplication app(programOnly, arguments.data());
    NameApplication();
    const SlovakQtTexts slovakDialogs;
    return job.RunWithoutWindow();
}
}  // namespace

int main(int argc, char** argv) {
    PrepareForJobs(argc, argv);
    // A verb needs no window: read before the application exists. A line that reads wrong
    // may still hold Qt's own options (-platform, -style): read again once Qt took them out.
    if (const CommandLine given(ArgumentList(argc, argv), CommandLineVerbs());
        given.job() != CommandLine::Job::Window && given.job() != CommandLine::Job::Error) {
        return RunJob(argv[0], given);
    }
    QApplication app(argc, argv);
    NameApplication();
    const SlovakQtTexts slovakDialogs;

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
        if (const QString told = OpenGivenFile(form1, file); !told.isEmpty()) ErrorLine(told);
    }
    const int result = QApplication::exec();
    form1.SetDimensionsAsker(nullptr);
    return result;
}
