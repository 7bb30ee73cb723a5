// The dialog of "Vyplň automaticky...": word list, layout, share of legend cells, grade,
// lowest word score, words to avoid, seed.
#pragma once

#include <QDialog>
#include <QString>
#include <string>
#include <unordered_set>

#include "design/fill.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;

// The settings file where the dialog keeps its answers between uses: "vyplnenie.ini" in the
// user's settings folder.
QString DefaultFillSettings();

class FillDialog : public QDialog {
    Q_OBJECT

public:
    explicit FillDialog(QWidget* parent);

    // The chosen list's path.
    QString ListPath() const;
    design::FillOptions Options() const;
    // The lowest score of a word the fill may use.
    int MinScore() const;

    void accept() override;
    // The share of legend cells a failed fill suggested, kept for the next use as well.
    void SetLegendPercent(int percent);

private:
    void Restore(QRadioButton* free);
    void Remember() const;
    void ListChanged(int index);
    void ChooseAvoidFile();

    QComboBox* list_ = nullptr;
    QString otherList_;
    QButtonGroup* layout_ = nullptr;
    QSpinBox* legendShare_ = nullptr;
    QCheckBox* unique_ = nullptr;
    QLineEdit* seed_ = nullptr;
    QComboBox* grade_ = nullptr;
    QSpinBox* minScore_ = nullptr;
    QLineEdit* avoidFile_ = nullptr;
    std::unordered_set<std::string> avoided_;
};
