/*
 * Sets the captions in the chosen language and passes the window's layers and backgrounds to the
 * main window's theme, both on every activation.
 */
#include "mainwindow/main_window_theme.h"
#include "model/program.h"
#include "structure/form4.h"
#include "structure/form4_texts.h"

void Form4::ApplyLanguageCaptions() {
    Module1& m = program_.module();
    // Each text goes through the shared MessageText, which ends up holding the caption of part
    // III.
    const auto apply = [&m](platform::Label& label, const TextPair& pair, const QString& prefix = {}) {
        m.MessageText = prefix + pair.pick(m.LanguageFlag);
        label.SetCaption(m.MessageText);
    };
    apply(Label2[0], form4_texts::LessonsPerDayCaption);
    apply(Label2[1], form4_texts::LessonLengthCaption);
    apply(Label2[2], form4_texts::StartCaption);
    apply(Label11, form4_texts::BreaksHeading);
    // The prefix numbers the rows from 1.
    for (int k = 0; k <= 6; ++k) apply(Label5[k], form4_texts::BreakRowCaption, QString::number(k + 1));
    apply(Label6, form4_texts::PartICaption);
    apply(Label7, form4_texts::PartIICaption);
    apply(Label8, form4_texts::PartIIICaption);
}

void Form4::Form_Activate() {
    ApplyLanguageCaptions();
    ApplyMainWindowTheme(program_, {&Shape7, &Shape8}, {&Image2[0], &Image2[2]});
}
