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

    QLabel* Label1;
    QLabel* Label2;
    QSpinBox* SpinEdit1;
    QSpinBox* SpinEdit2;
    QPushButton* Button1;
    QPushButton* Button2;

    void Button1Click();
    void Button2Click();
    void SpinEdit1Change();
    void SpinEdit2Change();
};

// Created by the shell at start-up, which also hands it to the model as dimensionsAsker.
