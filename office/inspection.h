#pragma once

#include <QByteArray>
#include <QString>
#include <com/sun/star/frame/XDesktop2.hpp>

// What the tests read back through the office: the exports themselves never read anything.

// Every open document as JSON: a text document's text, a spreadsheet's first sheet (column widths,
// the cells of its used rows and one more, their formats and the sheet's comments).
QByteArray DumpDocuments(const css::uno::Reference<css::frame::XDesktop2>& desktop);

// Saves the open spreadsheet as tab-separated text in Windows-1251 over the file, as a user saves the
// template over a plan file. False when no spreadsheet is open or the office cannot write the file.
bool SaveSpreadsheetAsText(const css::uno::Reference<css::frame::XDesktop2>& desktop, const QString& path);

// Closes every open document without saving it.
void CloseDocuments(const css::uno::Reference<css::frame::XDesktop2>& desktop);
