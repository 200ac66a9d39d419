#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <optional>

#include "model/text_pair.h"
#include "platform/services.h"

// The report window's two office exports, as call sequences on the automation service. Every step
// that fails is skipped and the next one runs; neither export saves or reads anything back.

// The word-processor export: shows the word processor, opens a new document and inserts the text
// (a carriage return starts a paragraph). Gives back the text it was given, unchanged.
QString ExportToWordProcessor(platform::Automation& automation, const QString& text);

// The blank calendar plan of one pair in a new spreadsheet. planLines is the report window's List3:
// line 0 the pair's PlanName, then one line per lesson, a space and the date as "dd.mm".
// dateSeparator is the system's date separator, written before each date.
void ExportPlanTemplate(platform::Automation& automation, const QStringList& planLines, QChar dateSeparator);

// A lesson's date cell: the line's " dd.mm" written with the pattern "/dd.mm." (the separator, the
// two-digit day, a dot, the two-digit month, a dot). Nothing when the line holds no such day.
std::optional<QString> PlanTemplateDate(const QString& line, QChar dateSeparator);

// The texts of the template, the same in both interface languages.
extern const char* const kPlanPrintHint;
QString PlanSaveInstructions();

// Refuses the spreadsheet export while the report window has shown no pair's journal.
extern const TextPair PlanExportGuard;
