#pragma once

#include <QString>
#include <array>

#include "model/text_pair.h"
#include "platform/controls.h"

class Program;

// The calendar-plan window's variables that outlive it: the plan that its close writes back.
struct Form10State {
    // The plan name last taken by ShowPlanStatus.
    QString CurrentPlanName;
};

// The calendar-plan window beside the main window: the plan lines of the current lesson's plan dated
// today in a one-line list, the whole plan editable below it, written back when the window closes.
// Another plan can be chosen from the list of plan files, and a plan file deleted.
class Form10 : public platform::Form {
public:
    explicit Form10(Program& program);

    // The window's height in twips, its title bar and frame included: collapsed (status line, today's
    // lines, plan names) or expanded (the whole plan as well).
    static constexpr double kCollapsedHeight = 1020;
    static constexpr double kExpandedHeight = 3900;
    double WindowHeight() const;
    void SetWindowHeight(double height);

    // The controls, from the bottom of the stack to its top.
    platform::Label Label2{"Label2"};  // the zone that enables the text box again
    platform::ControlArray<platform::Shape> Shape3{"Shape3", 0, 1};
    platform::TextBox Text1{"Text1", platform::TextBox::Lines::Multi};  // the whole plan
    platform::Label Label4{"Label4"};  // the leaving zone of the expand button
    platform::ControlArray<platform::Shape> Shape2{"Shape2", {0, 2}};
    platform::Shape Shape1{"Shape1"};
    platform::Image Image1{"Image1"};  // expand / collapse
    platform::ListBox List1{"List1"};  // today's plan lines
    platform::Shape Shape4{"Shape4"};
    platform::Label Label3{"Label3"};  // the leaving zone of the delete button
    platform::Image Image5{"Image5"};  // delete
    platform::ComboBox Combo1{"Combo1", platform::ComboStyle::DropDownCombo};  // plan names
    platform::Label Label1{"Label1"};                                          // status line

    // The window's texts in both languages, filled at its load.
    std::array<TextPair, 6> PlanTexts;
    // The status line's text while the delete hint is shown.
    QString SavedPlanStatus;

    // Loads the plan of that name into the list and the text box; a name that names no existing plan
    // file changes nothing.
    void LoadPlan(const QString& planName);
    // The status line and the height from what is loaded; the plan named in the combo becomes current.
    void ShowPlanStatus();
    // The main window's day status names the plan to show.
    void ShowCurrentLessonPlan();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    void Form_Save() override;

    // The user's actions.
    void Combo1_Click();
    void Combo1_KeyUp();
    void Image1_Click();
    void Image5_Click();
    void Image5_MouseMove();
    void Image1_MouseMove();
    void Label2_MouseMove();
    void Label3_MouseMove();
    void Label4_MouseMove();
    void Text1_MouseDown();
    void Text1_MouseMove(const platform::MouseEvent& e);

    // The combo's text before the first activation, and after a key was released in it.
    static QString NoPlanChosen() { return QStringLiteral("==============="); }

private:
    void ListPlanFiles();
    // Whether "pl/<name>.txt" is an existing regular file in the current directory.
    bool PlanFileExists(const QString& planName) const;
    QString PlanText(int pair) const;

    Program& program_;
    Form10State& state_;
};
