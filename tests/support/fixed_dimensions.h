// A dimensions dialog that always answers OK with the same width and height.
#pragma once

#include "model/cross.h"

class FixedDimensions : public DimensionsAsker {
public:
    FixedDimensions(int width, int height) : width_(width), height_(height) {}
    void SetWidth(int) override {}
    void SetHeight(int) override {}
    bool ShowModalOk() override { return true; }
    int Width() const override { return width_; }
    int Height() const override { return height_; }

private:
    int width_;
    int height_;
};
