// The dictionary window TForm3: looks words up in the Slovak or English list by a pattern or a
// legend.
#pragma once

#include <QMainWindow>
#include <QString>
#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStatusBar;

namespace design {
class WordIndex;
}

class TForm3 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm3(QWidget* parent = nullptr);
    ~TForm3() override;

    // Puts the pattern (Windows-1250) into the field, shows the window and searches.
    void zistislovo(const std::string& pattern);
    // Searches by legend: the legend text (Windows-1250, as a legend cell shows it) and the
    // word's known letters as a pattern, whose length is the word's; shows the window.
    void zistilegendu(const std::string& legend, const std::string& pattern);
    // Receives the chosen word with the exact bytes of its line in the word list.
    std::function<void(const std::string& word)> onSelectWord;

    // Handlers, public so that the menus, the shell and the tests reach the same code.
    void FormCreate();
    void Button1Click();
    void sloClick();
    void angClick();
    void ListBox1DblClick();
    void chooseClick();
    void napovedaClick();
    void Koniec1Click();
    bool OpenWordList(int language);
    void CloseWordList();
    // The field's text as searched: Windows-1250, lower case.
    std::string Pattern() const;
    // Sets the list a search reads and marks it in the menu.
    void SetLanguage(int language);
    // Switches between the search by pattern and the search by legend.
    void SetLegendMode(bool on);
    bool LegendMode() const;

    // The text of the status bar's one panel.
    QString StatusText() const;
    // The bytes of the word list line that item `row` of the list shows.
    std::string ItemWord(int row) const;

    QString slovakListPath;
    QString englishListPath;
    // 0 English, 1 Slovak.
    int listLanguage = 1;

    QLineEdit* Edit1 = nullptr;
    QPushButton* Button1 = nullptr;
    QRadioButton* byPattern = nullptr;
    QRadioButton* byLegend = nullptr;
    QLabel* legendLabel = nullptr;
    QLineEdit* legendEdit = nullptr;
    QLabel* lengthLabel = nullptr;
    QSpinBox* lengthSpin = nullptr;
    QListWidget* ListBox1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    QMenu* slovnik1 = nullptr;
    QAction* choose = nullptr;
    QAction* N1 = nullptr;
    QAction* ang = nullptr;
    QAction* slo = nullptr;
    QAction* N2 = nullptr;
    QAction* Koniec1 = nullptr;
    QAction* napoveda = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildMenu();
    // Places the controls; the field, the list and the status bar grow to the widest need.
    void LayOut(QWidget* client);
    void SetStatus(const QString& text);
    // Lists the words that find picks from the index of the list in use, and reports in the
    // status how many (a limited search stops at the word limit) or that the list is missing.
    void RunSearch(const std::function<std::vector<std::uint32_t>(const design::WordIndex&)>& find,
                   bool limited);
    void SearchByLegend();
    // The pattern field follows the length while searching by legend, and the other way round.
    void LengthChanged(int length);
    void PatternEdited(const QString& text);
    bool IsMenuShortcut(const QEvent* event) const;

    QLabel* statusText_ = nullptr;
    bool placed_ = false;
    bool syncing_ = false;
    // Open only while a search reads it.
    std::ifstream wordList;
};

// The one dictionary window; the shell creates it at start-up.
