/*
 * Drives the word processor and the spreadsheet program through automation calls. In the
 * spreadsheet export, cells, fonts and borders are reached through Child and written through Set,
 * which both pass over a null object, so a missing object drops just what hangs from it.
 * ExportPlanTemplate builds its sheet from the top: widths, title, two cell notes, the headings in
 * row 3, then one row per lesson. PlanTemplateDate supplies the text of each lesson's date cell.
 */
#include "reports/office_export.h"

#include <QDate>
#include <array>

using platform::AutomationObject;
using Object = std::shared_ptr<AutomationObject>;

const char* const kPlanPrintHint = "Для печати установите необходимые параметры страницы";

const TextPair PlanExportGuard{QStringLiteral("включите фильтр и укажите класс/группу - предмет"),
                               QStringLiteral("ввімкніть фільтр та вкажіть клас/групу - предмет")};

// Tells the user to save the filled plan as tab-separated text over the matching file in the
// program's 'pl' folder, so that the lesson's topic appears in the program window.
QString PlanSaveInstructions() {
    return QStringLiteral("Для отображения темы урока в окне программы, ") +
           QStringLiteral("заполненный план сохраните в папке  'pl' ") +
           QStringLiteral("( в директории программы)  путем замены ") +
           QStringLiteral("подходящего по названию /класс/группа - предмет/ ") +
           QStringLiteral("файла. При этом обязательно!!! выбрать тип файла ") +
           QStringLiteral("в окне 'Сохранение документа ' ") +
           QStringLiteral(" -- 'Текстовые файлы (с разделителями табуляции)'");
}

// The text comes back whether or not the word processor could be created, so the result does not
// tell the caller if the export took place.
QString ExportToWordProcessor(platform::Automation& automation, const QString& text) {
    if (const Object word = automation.CreateObject(QStringLiteral("Word.Basic"))) {
        word->Call(QStringLiteral("AppShow"));
        word->Call(QStringLiteral("FileNew"));
        word->Call(QStringLiteral("Insert"), {text});
    }
    return text;
}

// With '/' as separator, " 05.09" gives "/05.09.". The line must split at its dots into exactly
// two numbers: a plan name without a dot, "05.09.24" and "31.02" all give nothing.
std::optional<QString> PlanTemplateDate(const QString& line, QChar dateSeparator) {
    const QStringList parts = line.trimmed().split(QLatin1Char('.'));
    if (parts.size() != 2) return std::nullopt;
    bool dayRead = false;
    bool monthRead = false;
    const int day = parts[0].toInt(&dayRead);
    const int month = parts[1].toInt(&monthRead);
    // A leap year, so that 29 February is a day as well.
    if (!dayRead || !monthRead || !QDate(2000, month, day).isValid()) return std::nullopt;
    // The separator is joined outside the pattern, so arg never searches it for place markers.
    return QString(dateSeparator) +
           QStringLiteral("%1.%2.").arg(day, 2, 10, QLatin1Char('0')).arg(month, 2, 10, QLatin1Char('0'));
}

namespace {

// A member of an object that may be missing: a missing object skips the step.
Object Child(const Object& object, const char* member, const QVariantList& arguments = {}) {
    return object ? object->Object(QString::fromUtf8(member), arguments) : nullptr;
}

void Set(const Object& object, const char* property, const QVariant& value) {
    if (object) object->Set(QString::fromUtf8(property), value);
}

constexpr int kCentre = 3;
constexpr int kContinuous = 1;
constexpr int kHeadingLine = 9;

}  // namespace

// Line i of planLines goes to row i + 3, so the first lesson stands in row 4, right below the
// headings.
void ExportPlanTemplate(platform::Automation& automation, const QStringList& planLines, QChar dateSeparator) {
    const Object application = automation.CreateObject(QStringLiteral("Excel.Application"));
    if (!application) return;
    const Object book = Child(Child(application, "Workbooks"), "Add");
    const Object sheet = Child(book, "Worksheets", {1});
    // Shown before any cell is written, so the user has the workbook in view even when a later
    // step is passed over.
    Set(Child(sheet, "Application"), "Visible", true);

    constexpr std::array<int, 5> kWidths{7, 7, 75, 25, 10};
    // Columns count from 1 and the array from 0: column 3, the topic, takes kWidths[2], which is
    // 75.
    for (int c = 1; c <= 5; ++c) Set(Child(sheet, "Columns", {c}), "ColumnWidth", kWidths[c - 1]);

    const auto cell = [&sheet](int row, int column) { return Child(sheet, "Cells", {row, column}); };
    // value(0) gives an empty title for an empty list, where planLines[0] would read out of range.
    Set(cell(1, 3), "Value", planLines.value(0));

    const Object instructions = cell(2, 2);
    // A cell has no Comment object until AddComment has run, so this call must come before the two
    // lookups below.
    if (instructions) instructions->Call(QStringLiteral("AddComment"));
    Set(Child(instructions, "Comment"), "Visible", false);
    if (const Object comment = Child(instructions, "Comment")) {
        comment->Call(QStringLiteral("Text"), {PlanSaveInstructions()});
    }

    const Object hint = cell(1, 2);
    if (hint) hint->Call(QStringLiteral("AddComment"));
    if (const Object comment = Child(hint, "Comment")) {
        comment->Call(QStringLiteral("Text"), {QString::fromUtf8(kPlanPrintHint)});
    }

    const Object title = cell(1, 3);
    Set(Child(title, "Interior"), "ColorIndex", 15);
    Set(title, "HorizontalAlignment", kCentre);
    Set(Child(title, "Font"), "Size", 14);
    Set(Child(title, "Borders"), "LineStyle", kContinuous);

    const std::array<const char*, 5> kHeadings{"урок №", "дата", "тема", "Д.Р.", "прим."};
    for (int c = 1; c <= 5; ++c) Set(cell(3, c), "Value", QString::fromUtf8(kHeadings[c - 1]));
    for (int c = 1; c <= 5; ++c) {
        const Object heading = cell(3, c);
        Set(Child(heading, "Borders"), "LineStyle", kHeadingLine);
        Set(heading, "HorizontalAlignment", kCentre);
    }

    for (int i = 1; i < planLines.size(); ++i) {
        const int row = i + 3;
        const Object number = cell(row, 1);
        Set(number, "Value", QStringLiteral("№  %1").arg(i));
        Set(number, "HorizontalAlignment", kCentre);
        const Object date = cell(row, 2);
        // A line that names no day leaves its date cell empty, as the failed step would.
        if (const auto text = PlanTemplateDate(planLines[i], dateSeparator)) Set(date, "Value", *text);
        Set(date, "HorizontalAlignment", kCentre);
        // The topic, homework and remark cells get borders too, though they stay empty for the
        // user to fill in.
        for (int c = 1; c <= 5; ++c) Set(Child(cell(row, c), "Borders"), "LineStyle", kContinuous);
    }
    // The objects go here: the workbook stays open and unsaved in the visible application.
}
