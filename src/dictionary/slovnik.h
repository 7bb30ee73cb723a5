// The dictionary window TForm3: looks words up in the Slovak or English list by a pattern.
#pragma once

#include <QMainWindow>
#include <QString>
#include <fstream>
#include <functional>
#include <string>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QStatusBar;

class TForm3 : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm3(QWidget* parent = nullptr);
    ~TForm3() override;

    // Puts the pattern (Windows-1250) into the field, shows the window and searches.
    void zistislovo(const std::string& pattern);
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
    bool MatchesPattern(const std::string& word) const;
    // The field's text as searched: Windows-1250, lower case.
    std::string Pattern() const;
    // Sets the list a search reads and marks it in the menu.
    void SetLanguage(int language);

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
    void SetStatus(const QString& text);
    bool IsMenuShortcut(const QEvent* event) const;

    QLabel* statusText_ = nullptr;
    bool placed_ = false;
    // Open only while a search reads it.
    std::ifstream wordList;
};

// The one dictionary window; the shell creates it at start-up.
extern TForm3* Form3;
