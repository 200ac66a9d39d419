#include "model/save_failure.h"

#include "model/program.h"
#include "model/text_pair.h"

void ReportSaveFailure(Program& program, const QString& fileName) {
    static const TextPair kCannotSave{QString::fromUtf8("Не удалось сохранить файл %1. Изменения не записаны."),
                                      QString::fromUtf8("Не вдалося зберегти файл %1. Зміни не записані.")};
    Module1& m = program.module();
    m.MessageText = kCannotSave.pick(m.LanguageFlag).arg(fileName);
    program.services().messages.Show(m.MessageText, platform::MsgBox::OkOnly | platform::MsgBox::Exclamation, "Qm");
}
