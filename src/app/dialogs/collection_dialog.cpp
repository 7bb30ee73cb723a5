// The collection dialog: the choices of --collection in a form, the work off the window's thread.
#include "app/dialogs/collection_dialog.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QThread>
#include <QVBoxLayout>
#include <atomic>
#include <optional>

#include "app/platform.h"
#include "io/files.h"
#include "io/fill_fair_options.h"
#include "io/outside_file.h"
#include "render/collection_files.h"

namespace {

// Collects the choices for a collection of puzzles in a form, then makes the collection on a
// worker thread behind a progress dialog. Pressing the accepting button runs ReadJob, which turns
// the fields into job_ or returns a message that keeps the form open. RunCollectionDialog copies
// the finished job, starts the worker and spins a local event loop until the thread ends. The
// worker shares the cancel flag, the report and the progress dialog with that function's stack, so
// the function must not return before the thread has finished.
class CollectionDialog : public QDialog {
public:
    explicit CollectionDialog(QWidget* parent) : QDialog(parent) {
        setWindowTitle(QStringLiteral("Vytvor zbierku"));
        setObjectName(QStringLiteral("collectionDialog"));
        auto* form = new QFormLayout;
        count_ = Spin(1, kMostCollectionPuzzles, 52);
        count_->setObjectName(QStringLiteral("count"));
        form->addRow(QStringLiteral("Počet tichopisov:"), count_);
        rows_ = Spin(4, 30, 15);
        rows_->setObjectName(QStringLiteral("rows"));
        cols_ = Spin(4, 30, 15);
        cols_->setObjectName(QStringLiteral("cols"));
        auto* size = new QHBoxLayout;
        size->addWidget(rows_);
        size->addWidget(cols_);
        form->addRow(QStringLiteral("Riadky a stĺpce:"), size);
        // One label for two fields: each says which it is.
        rows_->setAccessibleName(QStringLiteral("Riadky"));
        cols_->setAccessibleName(QStringLiteral("Stĺpce"));
        if (auto* caption = qobject_cast<QLabel*>(form->labelForField(size))) {
            caption->setBuddy(rows_);
        }
        auto* grades = new QHBoxLayout;
        // The order of the names must match the order array in ReadJob, which pairs box and grade
        // by index.
        for (const char* name : {"ľahká", "stredná", "ťažká"}) {
            auto* box = new QCheckBox(QString::fromUtf8(name), this);
            grades->addWidget(box);
            grades_.push_back(box);
        }
        // One grade is chosen from the start, because ReadJob refuses a form with none.
        grades_[1]->setChecked(true);
        form->addRow(QStringLiteral("Obťažnosti (striedajú sa):"), grades);
        if (auto* caption = qobject_cast<QLabel*>(form->labelForField(grades))) {
            caption->setBuddy(grades_.front());
        }
        title_ = new QLineEdit(QStringLiteral("Tichopisy"), this);
        form->addRow(QStringLiteral("Nadpis:"), title_);
        folder_ = PathRow(form, QStringLiteral("Priečinok:"), true);
        folder_->setObjectName(QStringLiteral("folder"));
        avoid_ = PathRow(form, QStringLiteral("Slová, ktoré nepoužiť:"), false);
        proverbs_ = PathRow(form, QStringLiteral("Príslovia ako tajničky:"), false);
        // A random start from 0 to 999999 gives each opening of the form its own seed, while the
        // visible field lets the user type an earlier one again.
        seed_ = new QLineEdit(QString::number(QRandomGenerator::global()->bounded(1000000)), this);
        seed_->setObjectName(QStringLiteral("seed"));
        form->addRow(QStringLiteral("Semienko:"), seed_);
        blackAndWhite_ = new QCheckBox(QStringLiteral("brožúra čiernobielo"), this);
        form->addRow(QString(), blackAndWhite_);
        AddFormButtons(*this, form, QStringLiteral("Vytvoriť"));
    }

    // Complete only once the dialog was accepted; before that it is empty or holds what the last
    // failed ReadJob got to.
    const CollectionJob& Job() const { return job_; }

    // Only a job without a failure reaches the base class, which closes the dialog. Otherwise the
    // message is shown and the form stays open with the entries as typed.
    void accept() override {
        if (const std::optional<QString> failure = ReadJob()) {
            ShowMessageBox(this, *failure);
            return;
        }
        QDialog::accept();
    }

private:
    QSpinBox* Spin(int low, int high, int value) {
        auto* spin = new QSpinBox(this);
        spin->setRange(low, high);
        spin->setValue(value);
        return spin;
    }

    // Builds a row of an edit field and a "..." button and returns the field, whose text is what
    // ReadJob uses. With folder set the button picks a directory, otherwise a text file; a
    // cancelled choice leaves the field as it was.
    QLineEdit* PathRow(QFormLayout* form, const QString& label, bool folder) {
        auto* edit = new QLineEdit(this);
        auto* choose = new QPushButton(QStringLiteral("..."), this);
        // The rows' buttons look the same; a reader hears which path each one chooses.
        choose->setAccessibleName(QStringLiteral("Vybrať: ") +
                                  QString(label).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
        // The edit and the flag are captured by value, since the handler runs long after PathRow
        // has returned.
        connect(choose, &QPushButton::clicked, this, [this, edit, folder] {
            if (folder) {
                const QString path =
                    QFileDialog::getExistingDirectory(this, QString(), edit->text());
                if (!path.isEmpty()) edit->setText(path);
                return;
            }
            FileDialogRequest request;
            request.filter = QStringLiteral("Text (*.txt)|*.txt|Všetky súbory|*");
            if (const std::optional<QString> path = RunFileDialog(this, request)) {
                edit->setText(*path);
            }
        });
        auto* row = new QHBoxLayout;
        row->addWidget(edit);
        row->addWidget(choose);
        form->addRow(label, row);
        // The label belongs to a layout here, so Qt sets no buddy by itself; the caption is
        // pointed at the edit field by hand.
        if (auto* caption = qobject_cast<QLabel*>(form->labelForField(row))) {
            caption->setBuddy(edit);
        }
        return edit;
    }

    // The same checks as the command line's, before anything is written.
    std::optional<QString> ReadJob() {
        // Start afresh on each attempt: grades are appended below, so a second try after a refused
        // folder would otherwise list them twice.
        job_ = CollectionJob();
        job_.count = count_->value();
        job_.rows = rows_->value();
        job_.cols = cols_->value();
        const design::Grade order[] = {design::Grade::Easy, design::Grade::Medium,
                                       design::Grade::Hard};
        for (std::size_t i = 0; i < grades_.size(); ++i) {
            // Keeps the grades in rising order whatever order they were ticked in: boxes 0 and 2
            // give Easy, Hard.
            if (grades_[i]->isChecked()) job_.grades.push_back(order[i]);
        }
        if (job_.grades.empty()) return QStringLiteral("Zvoľte aspoň jednu obťažnosť.");
        job_.folder = folder_->text().trimmed();
        if (auto failure = CheckCollectionFolder(job_.folder)) return failure;
        bool ok = false;
        // An empty field, letters or a negative number clear ok, and the message then quotes the
        // field as typed.
        job_.seed = seed_->text().trimmed().toULongLong(&ok);
        if (!ok)
            return QStringLiteral("Semienko %1 nie je celé číslo od 0 vyššie.").arg(seed_->text());
        job_.seedGiven = true;
        job_.title = title_->text().trimmed();
        // A title of nothing but spaces is empty after trimming and falls back to the form's
        // initial one.
        if (job_.title.isEmpty()) job_.title = QStringLiteral("Tichopisy");
        job_.blackAndWhite = blackAndWhite_->isChecked();
        job_.wordsPath = DataFile(QStringLiteral("dictionary/slovak"));
        try {
            // The list of avoided words is optional: a blank path skips the reading and leaves
            // job_.avoided as a new job has it.
            if (!avoid_->text().trimmed().isEmpty()) {
                job_.avoided = ReadAvoidedWords(avoid_->text().trimmed());
            }
            return ReadCollectionProverbs(proverbs_->text().trimmed(), job_);
        } catch (const OutsideFileError& error) {
            return QString::fromStdString(error.what());
        }
    }

    QSpinBox* count_ = nullptr;
    QSpinBox* rows_ = nullptr;
    QSpinBox* cols_ = nullptr;
    std::vector<QCheckBox*> grades_;
    QLineEdit* title_ = nullptr;
    QLineEdit* folder_ = nullptr;
    QLineEdit* avoid_ = nullptr;
    QLineEdit* proverbs_ = nullptr;
    QLineEdit* seed_ = nullptr;
    QCheckBox* blackAndWhite_ = nullptr;
    CollectionJob job_;
};

}  // namespace

void RunCollectionDialog(QWidget* parent) {
    CollectionDialog dialog(parent);
    if (dialog.exec() != QDialog::Accepted) return;
    // A copy the worker can read without touching the dialog's widgets.
    const CollectionJob job = dialog.Job();
    // Atomic because the window's thread sets it while the worker may be reading it.
    std::atomic<bool> cancel{false};
    CollectionReport report;
    QProgressDialog progress(QStringLiteral("Vypĺňam prvý tichopis..."), QStringLiteral("Zrušiť"),
                             0, job.count, parent);
    progress.setWindowTitle(QStringLiteral("Vytvor zbierku"));
    FitTitle(progress);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    // Without these two the dialog would reset and hide itself on reaching job.count, although the
    // worker may not have returned yet.
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    // Cancelling only raises the flag. The loop below goes on until the worker itself ends, so a
    // report is still shown.
    QObject::connect(&progress, &QProgressDialog::canceled, &progress,
                     [&cancel] { cancel = true; });
    // The worker tells each finished puzzle through the window's thread.
    QThread* worker = QThread::create([&] {
        report = MakeCollection(job, &cancel, [&progress](const QString& line, int done) {
            // Widgets may be touched only from their own thread, so the call is queued to
            // progress; line and done are copied because the lambda runs after the callback may
            // have returned.
            QMetaObject::invokeMethod(&progress, [&progress, line, done] {
                progress.setValue(done);
                progress.setLabelText(line);
            });
        });
    });
    QEventLoop loop;
    // Connected before the start. The loop lives in this thread, so the signal from the worker
    // arrives as a queued event: even a worker that ends before exec() is entered still quits the
    // loop.
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec();
    // The finished signal comes slightly before the thread is really over. Waiting makes it right
    // to delete the thread and to read report, which the worker writes without a lock.
    worker->wait();
    delete worker;
    progress.reset();
    ShowMessageBox(parent, report.text);
}
