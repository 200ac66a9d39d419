#pragma once

#include "platform/controls.h"

class Program;

// The structure window: the day's settings with their sliders, the bell times and the part bar.
class Form4 : public platform::Form {
public:
    explicit Form4(Program& program);

    // The part bar's segments: part I, part II and part III, their widths the lesson's split in twips.
    platform::ControlArray<platform::Shape> Shape4{"Shape4", 0, 2};

private:
    Program& program_;
};
