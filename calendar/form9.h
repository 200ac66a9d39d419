#pragma once

#include "platform/controls.h"

class Program;

// The calendar window: the school year, the holidays and the public holidays, kept in param.txt.
class Form9 : public platform::Form {
public:
    explicit Form9(Program& program);

private:
    Program& program_;
};
