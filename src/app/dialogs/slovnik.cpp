// The dictionary window: its components, menu and handlers.
#include "app/dialogs/slovnik.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QSpinBox>
#include <QStatusBar>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

#include "app/dialogs/font_growth.h"
#include "app/platform.h"
#include "design/indexcache.h"
#include "io/outside_file.h"
#include "io/qtext.h"
#include "io/word_list.h"
#include "model/text1250.h"

namespace {

// A search by pattern lists at most this many words; the designer narrows the pattern instead.
constexpr std::size_t kWordLimit = 10;

enum class SearchOutcome {
    Found,     // 1 to kWordLimit - 1 words matched
    NoMatch,   // nothing matched
    AtLimit,   // the limit was reached
    ReadError  // the list could not be read; words is empty
};

struct SearchResult {
    SearchOutcome outcome = SearchOutcome::NoMatch;
    // The matching lines in list order, with their exact bytes.
    std::vector<std::string> words;
};

SearchOutcome OutcomeOf(std::size_t found, bool limited) {
    if (limited && found >= kWordLimit) return SearchOutcome::AtLimit;
    return found == 0 ? SearchOutcome::NoMatch : SearchOutcome::Found;
}

QString StatusOf(const SearchResult& result) {
    switch (result.outcome) {
        case SearchOutcome::AtLimit:
            return QStringLiteral("Našlo sa aspoň 10 slov.");
        case SearchOutcome::NoMatch:
            return QStringLiteral("Nebolo nájdené žiadne slovo.");
        case SearchOutcome::Found:
            return QStringLiteral("Počet slov: ") +
                   QString::number(static_cast<qsizetype>(result.words.size()));
        case SearchOutcome::ReadError:
            break;
    }
    return QStringLiteral("Chyba pri čítaní slovníka.");
}

constexpr int kClientWidth = 167;
constexpr int kClientHeight = 204;
constexpr int kWordRole = Qt::UserRole;
// The rows of the search by legend lie between the field and the list.
constexpr int kModeTop = 36;
constexpr int kLegendTop = 60;
constexpr int kListTop = 88;
constexpr int kRowHeight = 21;
// No crossword has longer words.
constexpr int kLongestWord = 100;

// Every text the status bar shows; the window is made wide enough for the longest.
const char* const kStatusTexts[] = {
    "Anglický slovník nenájdený.",
    "Slovenský slovník nenájdený.",
    "Chyba pri čítaní slovníka.",
    "Hľadám...",
    "Našlo sa aspoň 10 slov.",
    "Nebolo nájdené žiadne slovo.",
    "Počet slov: 10",
};

bool IsEnter(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}
}  // namespace

TForm3::TForm3(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Slovník"));

    auto* client = new QWidget(this);
    Edit1 = new QLineEdit(client);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Button1 = new QPushButton(QStringLiteral("!"), client);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setDefault(true);
    byPattern = new QRadioButton(QStringLiteral("podľa &vzoru"), client);
    byPattern->setObjectName(QStringLiteral("byPattern"));
    byLegend = new QRadioButton(QStringLiteral("podľa &legendy"), client);
    byLegend->setObjectName(QStringLiteral("byLegend"));
    legendLabel = new QLabel(QStringLiteral("Le&genda:"), client);
    legendEdit = new QLineEdit(client);
    legendEdit->setObjectName(QStringLiteral("legendEdit"));
    legendLabel->setBuddy(legendEdit);
    lengthLabel = new QLabel(QStringLiteral("&Dĺžka:"), client);
    lengthSpin = new QSpinBox(client);
    lengthSpin->setObjectName(QStringLiteral("lengthSpin"));
    lengthSpin->setRange(1, kLongestWord);
    lengthSpin->setValue(5);
    lengthLabel->setBuddy(lengthSpin);
    ListBox1 = new QListWidget(client);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Controls with no caption of their own are named for screen readers.
    Edit1->setAccessibleName(QStringLiteral("Vzor slova"));
    Button1->setAccessibleName(QStringLiteral("Hľadaj"));
    ListBox1->setAccessibleName(QStringLiteral("Nájdené slová"));

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    // A label rather than showMessage(): hovering a menu item would wipe a temporary message.
    statusText_ = new QLabel(StatusBar1);
    StatusBar1->addWidget(statusText_, 1);
    setStatusBar(StatusBar1);
    LayOut(client);
    setCentralWidget(client);

    BuildMenu();
    connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
    connect(byLegend, &QRadioButton::toggled, this, &TForm3::SetLegendMode);
    connect(lengthSpin, &QSpinBox::valueChanged, this, &TForm3::LengthChanged);
    connect(Edit1, &QLineEdit::textEdited, this, &TForm3::PatternEdited);
    for (QWidget* control : std::initializer_list<QWidget*>{Edit1, ListBox1, Button1, byPattern,
                                                            byLegend, legendEdit, lengthSpin}) {
        control->installEventFilter(this);
    }
    ListBox1->viewport()->installEventFilter(this);
    byPattern->setChecked(true);
    SetLegendMode(false);

    setFixedSize(sizeHint());
    FormCreate();
}

TForm3::~TForm3() = default;

void TForm3::LayOut(QWidget* client) {
    // The field, "!" and the list keep their places; the two rows of the search by legend
    // come between them. The window is at least 167 wide, wider where a status text or a
    // row of the search by legend needs it; the field, the list and the status bar grow along.
    // A large desktop font grows the rows and the places, as it grows the texts.
    const double growth = FontGrowth(font());
    const auto grown = [growth](int v) { return static_cast<int>(std::lround(v * growth)); };
    const int rowHeight = grown(kRowHeight);
    const int modeTop = grown(kModeTop);
    const int legendTop = grown(kLegendTop);
    const int listTop = grown(kListTop);
    int longest = 0;
    for (const char* text : kStatusTexts) {
        longest = std::max(longest,
                           statusText_->fontMetrics().horizontalAdvance(QString::fromUtf8(text)));
    }
    statusText_->setMinimumWidth(longest);
    // The status bar's own margins come on top of its text.
    const int statusWidth = std::max(StatusBar1->minimumSizeHint().width(), longest + 8);
    const int modesWidth =
        8 + byPattern->sizeHint().width() + 12 + byLegend->sizeHint().width() + 6;
    const int spinWidth = std::max(lengthSpin->sizeHint().width(), 44);
    const int legendWidth = 8 + legendLabel->sizeHint().width() + 4 + 48 + 8 +
                            lengthLabel->sizeHint().width() + 4 + spinWidth + 6;
    const int width = std::max({grown(kClientWidth), statusWidth, modesWidth, legendWidth});
    const int right = width - 6;

    Edit1->setGeometry(8, 8, right - 8 - grown(32), rowHeight);
    Button1->setGeometry(right - grown(25), 8, grown(25), rowHeight);
    const int modeHeight = std::max(byPattern->sizeHint().height(), 19);
    byPattern->setGeometry(8, modeTop, byPattern->sizeHint().width(), modeHeight);
    byLegend->setGeometry(byPattern->geometry().right() + 1 + 12, modeTop,
                          byLegend->sizeHint().width(), modeHeight);
    const auto centred = [legendTop, rowHeight](QWidget* label) {
        return legendTop + (rowHeight - label->sizeHint().height()) / 2;
    };
    legendLabel->setGeometry(8, centred(legendLabel), legendLabel->sizeHint().width(),
                             legendLabel->sizeHint().height());
    lengthSpin->setGeometry(right - spinWidth, legendTop, spinWidth, rowHeight);
    const int lengthLeft = lengthSpin->x() - 4 - lengthLabel->sizeHint().width();
    lengthLabel->setGeometry(lengthLeft, centred(lengthLabel), lengthLabel->sizeHint().width(),
                             lengthLabel->sizeHint().height());
    const int legendLeft = legendLabel->geometry().right() + 1 + 4;
    legendEdit->setGeometry(legendLeft, legendTop, lengthLeft - 8 - legendLeft, rowHeight);
    ListBox1->setGeometry(8, listTop, right - 8, grown(137));

    // The status bar sits at the bottom of the client area, below the list, as it did
    // before the two rows were added.
    const int statusHeight = StatusBar1->sizeHint().height();
    const int added = listTop - grown(40);
    client->setFixedSize(width, std::max(grown(kClientHeight) - statusHeight, grown(177)) + added);
}

void TForm3::BuildMenu() {
    MainMenu1 = menuBar();
    slovnik1 = MainMenu1->addMenu(QStringLiteral("Slovník"));
    choose = slovnik1->addAction(QStringLiteral("Vyber slovo"));
    N1 = slovnik1->addSeparator();
    ang = slovnik1->addAction(QStringLiteral("Anglický"));
    ang->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    slo = slovnik1->addAction(QStringLiteral("Slovenský"));
    slo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    // The mark shows which list a search reads.
    auto* languages = new QActionGroup(this);
    languages->setExclusive(true);
    for (QAction* item : {ang, slo}) {
        item->setCheckable(true);
        languages->addAction(item);
    }
    N2 = slovnik1->addSeparator();
    Koniec1 = slovnik1->addAction(QStringLiteral("Koniec"));
    Koniec1->setShortcut(QKeySequence(Qt::Key_Escape));
    napoveda = MainMenu1->addAction(QStringLiteral("Nápoveda"));
    napoveda->setShortcut(QKeySequence(Qt::Key_F1));

    connect(choose, &QAction::triggered, this, &TForm3::chooseClick);
    connect(ang, &QAction::triggered, this, &TForm3::angClick);
    connect(slo, &QAction::triggered, this, &TForm3::sloClick);
    connect(Koniec1, &QAction::triggered, this, &TForm3::Koniec1Click);
    connect(napoveda, &QAction::triggered, this, &TForm3::napovedaClick);
}

void TForm3::FormCreate() {
    const QString folder = DataFile(QStringLiteral("dictionary/"));
    slovakListPath = folder + QStringLiteral("slovak");
    englishListPath = folder + QStringLiteral("english");
    SetLanguage(1);
}

void TForm3::SetLanguage(int language) {
    listLanguage = language;
    (language == 0 ? ang : slo)->setChecked(true);
}

namespace {
// Ctrl+A, Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+Z in a text field edit the text, whatever menu item
// shares the key: the item keeps it everywhere else in the window.
bool FieldKeepsKey(const QObject* watched, const QEvent* event) {
    if (qobject_cast<const QLineEdit*>(watched) == nullptr &&
        qobject_cast<const QAbstractSpinBox*>(watched) == nullptr) {
        return false;
    }
    const auto* key = static_cast<const QKeyEvent*>(event);
    for (const QKeySequence::StandardKey editing :
         {QKeySequence::SelectAll, QKeySequence::Copy, QKeySequence::Paste, QKeySequence::Cut,
          QKeySequence::Undo}) {
        if (key->matches(editing)) return true;
    }
    return false;
}
}  // namespace

bool TForm3::IsMenuShortcut(const QEvent* event) const {
    const auto* key = static_cast<const QKeyEvent*>(event);
    const QKeySequence pressed(key->keyCombination());
    for (const QAction* action : {ang, slo, Koniec1, napoveda}) {
        if (action->shortcut() == pressed) return true;
    }
    return false;
}

bool TForm3::eventFilter(QObject* watched, QEvent* event) {
    // The window's menu shortcuts come before the field's own keys (Ctrl+A is "select all"
    // to a line edit), as menu shortcuts do in the rest of the program.
    if (event->type() == QEvent::ShortcutOverride && IsMenuShortcut(event) &&
        !FieldKeepsKey(watched, event)) {
        event->ignore();
        return true;
    }
    // Enter searches wherever the keyboard is ("!" is the default button, which takes it by
    // itself). A line edit reports Enter and still passes the key on to the window, which
    // would search a second time: the fields' Enter stops here.
    if ((watched == ListBox1 || watched == Edit1 || watched == legendEdit) && IsEnter(event)) {
        Button1Click();
        return true;
    }
    // A double click anywhere in the list chooses, even below the last item.
    if (watched == ListBox1->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        ListBox1DblClick();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm3::SetStatus(const QString& text) { statusText_->setText(text); }

QString TForm3::StatusText() const { return statusText_->text(); }

std::string TForm3::ItemWord(int row) const {
    const QListWidgetItem* item = ListBox1->item(row);
    if (item == nullptr) return {};
    return item->data(kWordRole).toByteArray().toStdString();
}

bool TForm3::OpenWordList(int language) {
    const QString& path = language == 0 ? englishListPath : slovakListPath;
    const QFileInfo info(path);
    if (!info.exists()) {
        SetStatus(language == 0 ? QStringLiteral("Anglický slovník nenájdený.")
                                : QStringLiteral("Slovenský slovník nenájdený."));
        return false;
    }
    // Looked at through the gate first: a fifo in the list's place must not stop the window.
    if (!info.isDir() && !OutsideFileProblem(path, kWordListByteLimit)) {
        wordList.open(QFile::encodeName(path).toStdString(), std::ios::binary);
    }
    if (!wordList.is_open()) {
        SetStatus(QStringLiteral("Chyba pri čítaní slovníka."));
        return false;
    }
    return true;
}

void TForm3::CloseWordList() {
    if (wordList.is_open()) wordList.close();
    wordList.clear();
}

std::string TForm3::Pattern() const {
    // The lists hold lower-case words; a pattern copied from the upper-case grid must
    // find them too.
    return LowerText(ToCp1250(Edit1->text()));
}

void TForm3::Button1Click() {
    if (LegendMode()) {
        SearchByLegend();
        return;
    }
    const std::string pattern = Pattern();
    if (pattern.empty()) {
        ShowMessageBox(this, QStringLiteral("Nezadali ste žiadne slovo."));
        return;
    }
    // The best-known words first: the ten listed are the ten best of every match.
    RunSearch(
        [&pattern](const design::WordIndex& index) {
            return index.BestFirst(index.Match(pattern, std::numeric_limits<std::size_t>::max()),
                                   kWordLimit);
        },
        true);
}

void TForm3::SearchByLegend() {
    const std::string legend = ToCp1250(legendEdit->text());
    // The key keeps every character but the spaces between the letters ("K L Š"); what the
    // consonant key of the same text drops is a vowel.
    const std::string key = design::KeyOfLegendText(legend);
    if (key.find('*') != std::string::npos) {
        ShowMessageBox(this, QStringLiteral("Slovo tajničky nemá legendu."));
        return;
    }
    if (design::ConsonantKey(key) != key) {
        ShowMessageBox(this, QStringLiteral("V legende môžu byť len spoluhlásky."));
        return;
    }
    std::string pattern = Pattern();
    if (pattern.empty()) pattern.assign(static_cast<std::size_t>(lengthSpin->value()), '*');
    // A solver wants every candidate, and a legend leaves few: no limit here.
    RunSearch(
        [&](const design::WordIndex& index) {
            const std::size_t all = std::numeric_limits<std::size_t>::max();
            return index.BestFirst(index.MatchKey(key, pattern, all), all);
        },
        false);
}

void TForm3::RunSearch(
    const std::function<std::vector<std::uint32_t>(const design::WordIndex&)>& find, bool limited) {
    if (!OpenWordList(listLanguage)) return;
    ListBox1->clear();
    SetStatus(QStringLiteral("Hľadám..."));
    // The search blocks the window; paint the status now so that it is seen meanwhile.
    statusText_->repaint();

    // The list is read once into an index and again only when its file changes; the index
    // answers as the scan of the list would.
    CloseWordList();
    const QString& path = listLanguage == 0 ? englishListPath : slovakListPath;
    SearchResult result;
    try {
        const auto index = LoadWordList(path);
        for (std::uint32_t id : find(*index)) result.words.emplace_back(index->Word(id));
        result.outcome = OutcomeOf(result.words.size(), limited);
    } catch (const design::WordScoreError& error) {
        result.outcome = SearchOutcome::ReadError;
        ShowMessageBox(this, WordListErrorText(error, path));
    } catch (const design::WordListError& error) {
        result.outcome = SearchOutcome::ReadError;
        // A file beside the list that is there but refused is named, with why.
        if (!error.SideFile().empty()) ShowMessageBox(this, WordListErrorText(error, path));
    }

    for (const std::string& word : result.words) {
        auto* item = new QListWidgetItem(FromCp1250(word));
        item->setData(kWordRole, QByteArray(word.data(), static_cast<qsizetype>(word.size())));
        ListBox1->addItem(item);
    }
    SetStatus(StatusOf(result));
}

bool TForm3::LegendMode() const { return byLegend->isChecked(); }

void TForm3::SetLegendMode(bool on) {
    if (byLegend->isChecked() != on) {
        (on ? byLegend : byPattern)->setChecked(true);
        return;  // the radio button's signal comes back here
    }
    for (QWidget* control :
         std::initializer_list<QWidget*>{legendLabel, legendEdit, lengthLabel, lengthSpin}) {
        control->setEnabled(on);
    }
    // The field holds the word's known letters now, and its length is the word's.
    if (on) {
        if (Edit1->text().isEmpty()) {
            LengthChanged(lengthSpin->value());
        } else {
            PatternEdited(Edit1->text());
        }
    }
}

void TForm3::LengthChanged(int length) {
    if (syncing_ || !LegendMode()) return;
    QString pattern = Edit1->text().left(length);
    pattern += QString(length - pattern.size(), QLatin1Char('*'));
    if (pattern == Edit1->text()) return;
    syncing_ = true;
    Edit1->setText(pattern);
    syncing_ = false;
}

void TForm3::PatternEdited(const QString& text) {
    if (syncing_ || !LegendMode() || text.isEmpty()) return;
    syncing_ = true;
    lengthSpin->setValue(static_cast<int>(std::min<qsizetype>(text.size(), kLongestWord)));
    syncing_ = false;
}

void TForm3::sloClick() {
    SetLanguage(1);
    Button1Click();
}

void TForm3::angClick() {
    SetLanguage(0);
    Button1Click();
}

void TForm3::keyPressEvent(QKeyEvent* event) {
    if (IsEnter(event)) {
        Button1Click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void TForm3::ListBox1DblClick() {
    if (ListBox1->count() == 0) {
        ShowMessageBox(this, QStringLiteral("V zozname nie sú žiadne slová."));
        return;
    }
    for (int row = 0; row < ListBox1->count(); ++row) {
        if (!ListBox1->item(row)->isSelected()) continue;
        if (onSelectWord) onSelectWord(ItemWord(row));
        return;
    }
    ShowMessageBox(this, QStringLiteral("Žiadne slovo nie je označené!"));
}

void TForm3::chooseClick() { ListBox1DblClick(); }

void TForm3::napovedaClick() {
    if (LegendMode()) {
        ShowMessageBox(this, QStringLiteral("Do poľa Legenda treba zadať spoluhlásky slova "
                                            "v ľubovoľnom poradí (napríklad KLŠ) a vybrať dĺžku "
                                            "slova. V hornom poli * znamená neznáme písmeno, "
                                            "ostatné písmená musia byť v slove na svojom mieste."));
        return;
    }
    ShowMessageBox(this, QStringLiteral("Do poľa treba zadať slovo, * znamená, že na tom mieste sa "
                                        "môže vyskytovať práve jeden ľubovoľný znak."));
}

void TForm3::Koniec1Click() { hide(); }

void TForm3::zistislovo(const std::string& pattern) {
    SetLegendMode(false);
    Edit1->setText(FromCp1250(pattern));
    show();
    raise();
    activateWindow();
    Button1Click();
}

void TForm3::zistilegendu(const std::string& legend, const std::string& pattern) {
    SetLegendMode(true);
    legendEdit->setText(FromCp1250(legend));
    Edit1->setText(FromCp1250(pattern));
    PatternEdited(Edit1->text());
    show();
    raise();
    activateWindow();
    Button1Click();
}

void TForm3::showEvent(QShowEvent* event) {
    // The first time, stand beside the window that called us instead of wherever the
    // window system puts a new window; afterwards the user's placement is kept.
    if (!placed_) {
        placed_ = true;
        const QWidget* caller = QApplication::activeWindow();
        if (caller != nullptr && caller != this) {
            QPoint at = caller->frameGeometry().topRight() + QPoint(8, 0);
            if (const QScreen* screen = caller->screen()) {
                // Not yet shown, this window knows no frame; the caller's tells its size.
                // A maximised caller may have no side borders, so take at least ours.
                const QSize callerFrame = caller->frameGeometry().size() - caller->size();
                const QSize ownFrame = frameGeometry().size() - size();
                const QSize outer = size() + callerFrame.expandedTo(ownFrame);
                const QRect area = screen->availableGeometry();
                at.setX(std::clamp(at.x(), area.left(),
                                   std::max(area.left(), area.right() + 1 - outer.width())));
                at.setY(std::clamp(at.y(), area.top(),
                                   std::max(area.top(), area.bottom() + 1 - outer.height())));
            }
            move(at);
        }
    }
    QMainWindow::showEvent(event);
}
