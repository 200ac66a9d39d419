/*
 * Reads back, exports and closes the documents open in the office. Each entry point starts from
 * Documents, which gathers the open components into a list, and then asks every one which
 * interfaces it supports to tell texts from spreadsheets. The dump turns the office's zero-based
 * rows and columns into numbers from 1, as the automation steps count them.
 */
#include "inspection.h"

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XSheetAnnotation.hpp>
#include <com/sun/star/sheet/XSheetAnnotationsSupplier.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/sheet/XUsedAreaCursor.hpp>
#include <com/sun/star/table/BorderLine2.hpp>
#include <com/sun/star/table/CellHoriJustify.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/text/XSimpleText.hpp>
#include <com/sun/star/text/XTextDocument.hpp>
#include <com/sun/star/util/XCloseable.hpp>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <vector>

#include "uno_text.h"

using namespace css;

namespace {

// The list is complete before a caller acts on it, so CloseDocuments can close documents without
// disturbing a running enumeration. Elements that are not XComponent are left out.
std::vector<uno::Reference<lang::XComponent>> Documents(const uno::Reference<frame::XDesktop2>& desktop) {
    std::vector<uno::Reference<lang::XComponent>> documents;
    const auto enumeration = desktop->getComponents()->createEnumeration();
    while (enumeration->hasMoreElements()) {
        uno::Reference<lang::XComponent> document(enumeration->nextElement(), uno::UNO_QUERY);
        if (document.is()) documents.push_back(document);
    }
    return documents;
}

// SOLID has the value 0, the same as an untouched style field, so a style of 0 means a visible
// solid line only together with a width above 0.
QJsonObject Border(const uno::Reference<beans::XPropertySet>& cell, const char* edge) {
    table::BorderLine2 line;
    cell->getPropertyValue(rtl::OUString::createFromAscii(edge)) >>= line;
    return QJsonObject{{"style", int(line.LineStyle)}, {"width", int(line.LineWidth)}};
}

// Covers the first sheet of the book. Widths and cells are limited to its first six columns, A to
// F; comments are listed wherever they stand on the sheet.
QJsonObject Sheet(const uno::Reference<sheet::XSpreadsheetDocument>& book) {
    uno::Reference<container::XIndexAccess> sheets(book->getSheets(), uno::UNO_QUERY_THROW);
    uno::Reference<sheet::XSpreadsheet> sheet(sheets->getByIndex(0), uno::UNO_QUERY_THROW);

    QJsonArray columns;
    uno::Reference<table::XColumnRowRange> range(sheet, uno::UNO_QUERY_THROW);
    for (int c = 0; c < 6; ++c) {
        uno::Reference<beans::XPropertySet> column(range->getColumns()->getByIndex(c), uno::UNO_QUERY_THROW);
        sal_Int32 width = 0;
        // In hundredths of a millimetre, the unit in which SetExcel writes ColumnWidth.
        column->getPropertyValue("Width") >>= width;
        columns.append(int(width));
    }

    uno::Reference<sheet::XUsedAreaCursor> used(sheet->createCursor(), uno::UNO_QUERY_THROW);
    // With false the cursor shrinks to the last used cell instead of extending to it, so the end
    // row of its range is the last used row, counted from 0.
    used->gotoEndOfUsedArea(false);
    const int lastRow = int(
        uno::Reference<sheet::XCellRangeAddressable>(used, uno::UNO_QUERY_THROW)->getRangeAddress().EndRow);
    QJsonArray cells;
    // Goes one row past the used area. With a last used row of 4, r runs from 0 to 5 and gives 6 *
    // 6 = 36 cells; an empty sheet, with a last row of 0, still gives two rows.
    for (int r = 0; r <= lastRow + 1; ++r) {
        for (int c = 0; c < 6; ++c) {
            const auto cell = sheet->getCellByPosition(c, r);
            uno::Reference<beans::XPropertySet> properties(cell, uno::UNO_QUERY_THROW);
            table::CellHoriJustify justify = table::CellHoriJustify_STANDARD;
            properties->getPropertyValue("HoriJustify") >>= justify;
            // -1 stands for no fill. The colour is read only when the cell is not transparent, so
            // a black fill, 0, stays distinct from none.
            sal_Int32 background = -1;
            bool transparent = true;
            properties->getPropertyValue("IsCellBackgroundTransparent") >>= transparent;
            if (!transparent) properties->getPropertyValue("CellBackColor") >>= background;
            float height = 0;
            properties->getPropertyValue("CharHeight") >>= height;
            cells.append(QJsonObject{
                {"row", r + 1},
                {"column", c + 1},
                {"text", FromUno(uno::Reference<text::XTextRange>(cell, uno::UNO_QUERY_THROW)->getString())},
                {"horizontal", int(justify)},
                {"background", int(background)},
                {"height", double(height)},
                {"borders", QJsonArray{Border(properties, "TopBorder"), Border(properties, "BottomBorder"),
                                       Border(properties, "LeftBorder"), Border(properties, "RightBorder")}},
            });
        }
    }

    QJsonArray comments;
    uno::Reference<sheet::XSheetAnnotationsSupplier> notes(sheet, uno::UNO_QUERY_THROW);
    const auto annotations = notes->getAnnotations();
    // Not bound by the six columns above: a note in column H is listed with column 8.
    for (sal_Int32 i = 0; i < annotations->getCount(); ++i) {
        uno::Reference<sheet::XSheetAnnotation> note(annotations->getByIndex(i), uno::UNO_QUERY_THROW);
        const auto position = note->getPosition();
        comments.append(QJsonObject{
            {"row", int(position.Row) + 1},
            {"column", int(position.Column) + 1},
            {"text", FromUno(uno::Reference<text::XSimpleText>(note, uno::UNO_QUERY_THROW)->getString())},
            {"visible", bool(note->getIsVisible())},
        });
    }
    return QJsonObject{
        {"kind", "spreadsheet"}, {"columns", columns}, {"cells", cells}, {"comments", comments}};
}

}  // namespace

// Documents that are neither text nor spreadsheet are left out. A text document gives only its
// plain text, a spreadsheet the full record made by Sheet.
QByteArray DumpDocuments(const uno::Reference<frame::XDesktop2>& desktop) {
    QJsonArray documents;
    for (const auto& document : Documents(desktop)) {
        const uno::Reference<text::XTextDocument> text(document, uno::UNO_QUERY);
        const uno::Reference<sheet::XSpreadsheetDocument> book(document, uno::UNO_QUERY);
        if (text.is()) {
            documents.append(QJsonObject{{"kind", "text"}, {"text", FromUno(text->getText()->getString())}});
        } else if (book.is()) {
            documents.append(Sheet(book));
        }
    }
    return QJsonDocument(QJsonObject{{"documents", documents}}).toJson(QJsonDocument::Compact);
}

// Only the first spreadsheet in the list is stored, and the result tells whether that worked;
// later ones are not tried after a failure. Also false when no spreadsheet is open.
bool SaveSpreadsheetAsText(const uno::Reference<frame::XDesktop2>& desktop, const QString& path) {
    for (const auto& document : Documents(desktop)) {
        if (!uno::Reference<sheet::XSpreadsheetDocument>(document, uno::UNO_QUERY).is()) continue;
        uno::Reference<frame::XStorable> storable(document, uno::UNO_QUERY_THROW);
        // As the office's text export dialog saves by default: TAB (9) between fields, '"' (34) around a text
        // only where needed, Windows-1251 (34), from line 1, text not quoted unless it must be, cells as
        // shown.
        uno::Sequence<beans::PropertyValue> arguments(3);
        arguments.getArray()[0] =
            beans::PropertyValue("FilterName", 0, uno::Any(rtl::OUString("Text - txt - csv (StarCalc)")),
                                 beans::PropertyState_DIRECT_VALUE);
        arguments.getArray()[1] =
            beans::PropertyValue("FilterOptions", 0, uno::Any(rtl::OUString("9,34,34,1,,0,false,true,true")),
                                 beans::PropertyState_DIRECT_VALUE);
        // Lets the export replace a file that already exists at the path.
        arguments.getArray()[2] =
            beans::PropertyValue("Overwrite", 0, uno::Any(true), beans::PropertyState_DIRECT_VALUE);
        try {
            // storeToURL writes a copy and leaves the document's own location and modified state
            // alone, unlike storeAsURL. It needs a URL, and full encoding escapes spaces and
            // non-ASCII letters: a space in the path becomes %20.
            storable->storeToURL(ToUno(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)), arguments);
            return true;
        } catch (const uno::Exception&) {
            return false;
        }
    }
    return false;
}

// Each document has its own try, so one that refuses to close does not keep the rest open.
void CloseDocuments(const uno::Reference<frame::XDesktop2>& desktop) {
    for (const auto& document : Documents(desktop)) {
        try {
            const uno::Reference<util::XCloseable> closeable(document, uno::UNO_QUERY);
            if (closeable.is()) {
                // True hands over ownership: whoever vetoes the close now becomes responsible for
                // closing the document later.
                closeable->close(true);
            } else {
                // Components without XCloseable have no close to call, so they are disposed of
                // directly.
                document->dispose();
            }
        } catch (const uno::Exception&) {
        }
    }
}
