// The dialog of "Nová krížovka na lúštenie...": size (a preset or rows × columns), grade and
// word list of a new puzzle to solve.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <optional>

#include "design/grade.h"

class QComboBox;
class QSpinBox;

// "Otvor podľa kódu...": the code typed or pasted, nothing when cancelled.
std::optional<QString> AskPuzzleCode(QWidget* parent);

class NewPuzzleDialog : public QDialog {
    Q_OBJECT

public:
    explicit NewPuzzleDialog(QWidget* parent);

    int Rows() const;
    int Cols() const;
    design::Grade ChosenGrade() const;
    // The chosen list's path.
    QString ListPath() const;
    void accept() override;

    // The lists a code may come from, the one last chosen here first: a code names its words'
    // version only, and the puzzle is re-created from the list that has it.
    static QStringList ListsForCodes();

private:
    void PresetChosen(int index);
    void SizeEdited();
    void ListChanged(int index);
    void Restore();

    QComboBox* preset_ = nullptr;
    QSpinBox* rows_ = nullptr;
    QSpinBox* cols_ = nullptr;
    QComboBox* grade_ = nullptr;
    QComboBox* list_ = nullptr;
    QString otherList_;
};
