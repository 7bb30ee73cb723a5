// The dialog of "Vyplň automaticky...": word list, layout, share of legend cells, seed.
#pragma once

#include <QDialog>
#include <QString>

#include "design/fill.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

class FillDialog : public QDialog {
    Q_OBJECT

public:
    explicit FillDialog(QWidget* parent);

    // The chosen list's path.
    QString ListPath() const;
    design::FillOptions Options() const;

private:
    void ListChanged(int index);

    QComboBox* list_ = nullptr;
    QString otherList_;
    QButtonGroup* layout_ = nullptr;
    QSpinBox* legendShare_ = nullptr;
    QCheckBox* unique_ = nullptr;
    QLineEdit* seed_ = nullptr;
};
