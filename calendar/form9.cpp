#include "calendar/form9.h"

#include "model/program.h"

Form9::Form9(Program& program) : Form("Form9"), program_(program) {}
