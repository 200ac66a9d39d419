#pragma once

#include "model/tagged_value.h"
#include "platform/controls.h"
#include "structure/lesson_parts.h"

class Program;

// The structure window's variables that outlive its unload.
struct Form4State {
    // Twips of the part bar per minute of lesson; set at every load and with the lesson length.
    TaggedValue MinuteScale;
    // The last save of rr.bzd failed: the structure in memory is newer than the file, so the next load
    // keeps it rather than reading the file back.
    bool UnsavedStructure = false;
};

// The structure window: the day's settings with their sliders, the bell times and the part bar.
class Form4 : public platform::Form {
public:
    explicit Form4(Program& program);

    // The window's background, its colour layer and the picture behind the part bar.
    platform::ControlArray<platform::Image> Image2{"Image2", 0, 2};
    platform::Shape Shape7{"Shape7"};

    // The settings frame: start of classes, lesson length, lessons per day and the breaks.
    platform::Frame Frame1{"Frame1"};
    platform::Shape Shape8{"Shape8"};
    platform::ControlArray<platform::Label> Label2{"Label2", 0, 2};
    platform::Label Label13{"Label13"};
    platform::PictureBox Picture5{"Picture5"};
    platform::Shape Shape5{"Shape5"};
    platform::Label Label3{"Label3"};
    platform::PictureBox Picture2{"Picture2"};
    platform::Shape Shape2{"Shape2"};
    platform::Label Label1{"Label1"};
    platform::PictureBox Picture1{"Picture1"};
    platform::Shape Shape1{"Shape1"};
    platform::Label Label11{"Label11"};
    platform::ControlArray<platform::Label> Label5{"Label5", 0, 6};
    platform::ControlArray<platform::Label> Label4{"Label4", 0, 6};
    platform::ControlArray<platform::PictureBox> Picture3{"Picture3", 0, 6};
    platform::ControlArray<platform::Shape> Shape3{"Shape3", 0, 6};

    // The times table.
    platform::Frame Frame3{"Frame3"};
    platform::Image Image1{"Image1"};
    platform::Shape Shape6{"Shape6"};
    platform::Line Line2{"Line2"};
    platform::ControlArray<platform::Line> Line1{"Line1", 0, 1};
    platform::Label Label10{"Label10"};
    platform::ControlArray<platform::Label> Label14{"Label14", 0, 7};
    platform::ControlArray<platform::Label> Label15{"Label15", 0, 7};
    platform::ControlArray<platform::Label> Label16{"Label16", 0, 7};

    // The part bar (LessonBarLength wide) and its segments: part I, part II and part III, their widths
    // the lesson's split in twips; the main window's lesson bar copies them.
    platform::PictureBox Picture4{"Picture4"};
    platform::ControlArray<platform::Shape> Shape4{"Shape4", 0, 2};
    // The captions of the parts and their minutes.
    platform::Label Label6{"Label6"};
    platform::Label Label7{"Label7"};
    platform::Label Label8{"Label8"};
    platform::ControlArray<platform::Label> Label9{"Label9", 0, 2};

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    void Form_Save() override;

    // Reads rr.bzd (or applies the first-run defaults), shows the values, computes the bell times and
    // sets the part bar.
    void LoadDayStructure();
    // Writes rr.bzd; a failure is reported and the structure stays in memory.
    void SaveDayStructure();
    // Recomputes the bell times of n lessons and shows them in the times table.
    void ComputeBellTimes(int n);
    // Recomputes the part minutes from the part bar and shows them.
    void UpdateLessonParts();
    // Shows a slider's bar for a value of v twips.
    void ShowSliderBar(platform::Shape& bar, double v);

    // The pointer handlers of the sliders and the part bar.
    void Picture1_MouseMove(const platform::MouseEvent& e);
    void Picture1_MouseUp(const platform::MouseEvent& e);
    void Picture2_MouseMove(const platform::MouseEvent& e);
    void Picture3_MouseMove(int k, const platform::MouseEvent& e);
    void Picture5_MouseMove(const platform::MouseEvent& e);
    void Picture4_MouseMove(const platform::MouseEvent& e);

private:
    void PlaceSettingsFrame(const QCursor& sliderCursor);
    void PlaceTimesTable();
    void PlacePartBar(const QCursor& sliderCursor);
    void WireHandlers();
    void ApplyLanguageCaptions();
    void ShowLessonsPerDay();
    PartBar CurrentPartBar() const;
    void ShowPartBar(const PartBar& bar);
    // A slider's bar follows the pointer: x twips wide, coloured by its length.
    static void FollowPointer(platform::Shape& bar, float x);

    Program& program_;
    Form4State& state_;
};
