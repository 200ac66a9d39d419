#include <gtest/gtest.h>

#include <QDateEdit>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "platform/controls.h"
#include "support/case_names.h"
#include "support/controls.h"

using namespace platform;

namespace {

using qm_cases::PrintTo;

bool Fits(const QFont& face, int field) {
    return QFontMetrics(face).horizontalAdvance(QStringLiteral("00.00.0000")) + 4 <= field;
}

struct FitCase {
    const char* name;
    double width;  // twips
    double size;   // points
};

class PickerFit : public ::testing::TestWithParam<FitCase> {};

// The face is the widest stretch at which the widest date fits: one step wider would not fit, and a field
// too narrow for any stretch keeps the narrowest.
TEST_P(PickerFit, TheFaceIsTheWidestThatFits) {
    Form window("Window");
    DatePicker picker("DTPicker1");
    picker.Place(&window, 0, 0, GetParam().width, 255);
    picker.SetFontSize(GetParam().size);
    // A picker fits its face when it is shown.
    window.show();
    auto* edit = picker.findChild<QDateEdit*>();
    const int field = FieldWidth(edit);
    QFont face = edit->font();
    const int stretch = face.stretch();
    if (stretch == QFont::Unstretched) {
        EXPECT_TRUE(Fits(face, field));
        return;
    }
    ASSERT_GE(stretch, 60);
    ASSERT_LE(stretch, 99);
    if (stretch > 60) {
        EXPECT_TRUE(Fits(face, field));
    }
    face.setStretch(stretch + 1);
    EXPECT_FALSE(Fits(face, field)) << "stretch " << stretch << " in a field of " << field;
}

INSTANTIATE_TEST_SUITE_P(Widths, PickerFit,
                         ::testing::Values(FitCase{"calendar_year", 1215, 8.25},
                                           FitCase{"calendar_holidays", 1335, 8.25},
                                           FitCase{"narrow", 1050, 8.25}, FitCase{"very_narrow", 700, 8.25},
                                           FitCase{"larger_face", 1335, 9.75}, FitCase{"wide", 2400, 8.25}),
                         [](const auto& info) { return std::string(info.param.name); });

// Colours do not change the fit, and a picker placed again at its width keeps its face.
TEST(PickerFitOnce, ColoursAndTheSamePlaceKeepTheFace) {
    Form window("Window");
    DatePicker picker("DTPicker1");
    picker.Place(&window, 0, 0, 1215, 255);
    window.show();
    auto* edit = picker.findChild<QDateEdit*>();
    const QFont fitted = edit->font();
    picker.SetBackColor(0x00FFFFFF);
    picker.SetForeColor(0x00000000);
    picker.Move(0, 300, 1215, 255);
    EXPECT_EQ(edit->font(), fitted);
    picker.Move(0, 300, 2400, 255);
    EXPECT_EQ(edit->font().stretch(), QFont::Unstretched);
}

}  // namespace
