// The dimensions dialog "Rozmery": asks for the grid's new width and height.
#pragma once

#include <QDialog>

#include "model/cross.h"

class QLabel;
class QPushButton;
class QSpinBox;

class TForm2 : public QDialog, public DimensionsAsker {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);

    void SetWidth(int width) override;
    void SetHeight(int height) override;
    bool ShowModalOk() override;
    int Width() const override;
    int Height() const override;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    QSpinBox* SpinEdit2 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;

    void Button1Click();
    void Button2Click();
    void SpinEdit1Change();
    void SpinEdit2Change();

private:
    void BuildControls();
};

// Created by the shell at start-up, which also hands it to the model as dimensionsAsker.
