/*
 * Plays a small set of Word.Basic and Excel automation members on office documents through UNO.
 * Create makes a root handle and a state slot for its application; Invoke then walks from one
 * handle to a narrower one, and Set writes a property at the place the handle points to. Handles
 * are plain values carrying document, sheet and zero-based position, while the document lists and
 * the comment visibility live in the session. Members outside the supported set end in StepFailed.
 * UNO exceptions pass on to the caller, except in CharacterUnitHmm, which falls back to a default
 * size.
 */
#include "automation_objects.h"

#include <com/sun/star/awt/XTopWindow.hpp>
#include <com/sun/star/awt/XWindow.hpp>
#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/sheet/XSheetAnnotationAnchor.hpp>
#include <com/sun/star/sheet/XSheetAnnotationsSupplier.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/style/XStyleFamiliesSupplier.hpp>
#include <com/sun/star/table/BorderLine2.hpp>
#include <com/sun/star/table/BorderLineStyle.hpp>
#include <com/sun/star/table/CellHoriJustify.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/text/ControlCharacter.hpp>
#include <com/sun/star/text/XTextDocument.hpp>
#include <com/sun/star/text/XTextViewCursorSupplier.hpp>
#include <com/sun/star/util/Color.hpp>

#include <QRegularExpression>
#include <cmath>

#include "uno_text.h"

using namespace css;

namespace {

// Automation names are not case-sensitive.
bool Is(const QString& member, const char* name) {
    return member.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// Being noreturn, it can end a function that returns a value without a dummy return after it. The
// text travels as UTF-8, which RunBatch turns back with fromStdString, so non-ASCII names survive
// in the failure line.
[[noreturn]] void Fail(const QString& why) {
    throw StepFailed(why.toStdString());
}

// A missing argument fails with the same message as one of the wrong type.
int IntegerArgument(const QJsonArray& arguments, int index) {
    if (index >= arguments.size() || !arguments[index].isDouble()) Fail("a number is expected");
    const double value = arguments[index].toDouble();
    // JSON has one number type, so a whole number is told by its value: 2 and 2.0 pass, while 2.5
    // fails because its floor is 2.
    if (value != std::floor(value)) Fail("a whole number is expected");
    return int(value);
}

// Numbers are not converted: "5" in quotes passes, a bare 5 fails.
QString TextArgument(const QJsonArray& arguments, int index) {
    if (index >= arguments.size() || !arguments[index].isString()) Fail("a text is expected");
    return arguments[index].toString();
}

// Refuses an indexed form such as Workbooks(1) instead of ignoring the index and returning the
// whole collection.
void RequireNoArguments(const QJsonArray& arguments) {
    if (!arguments.isEmpty()) Fail("the member takes no arguments");
}

// Also serves Interior, Font and Borders handles, because they keep the position of the cell they
// came from. Note the order of the UNO call: column first, then row.
uno::Reference<beans::XPropertySet> CellProperties(const AutomationHandle& cell) {
    return uno::Reference<beans::XPropertySet>(cell.sheet->getCellByPosition(cell.column, cell.row),
                                               uno::UNO_QUERY_THROW);
}

// The first sixteen colours of the spreadsheet's classic default palette, as 0xRRGGBB.
constexpr sal_Int32 kClassicPalette[16] = {0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00,
                                           0xFF00FF, 0x00FFFF, 0x800000, 0x008000, 0x000080, 0x808000,
                                           0x800080, 0x008080, 0xC0C0C0, 0x808080};
// Means "none" both as a ColorIndex and as a border LineStyle, which is why BorderLine tests it
// too.
constexpr int kNoColour = -4142;

// Each listed number returns directly, so the Fail at the end is reached only by a number outside
// the switch, such as 7.
table::CellHoriJustify HorizontalAlignment(int value) {
    // The classic numbering (1 general ... 6 justify) and the named constants of the same meaning.
    switch (value) {
        case 1:
            return table::CellHoriJustify_STANDARD;
        case 2:
        case -4131:
            return table::CellHoriJustify_LEFT;
        case 3:
        case -4108:
            return table::CellHoriJustify_CENTER;
        case 4:
        case -4152:
            return table::CellHoriJustify_RIGHT;
        case 5:
            return table::CellHoriJustify_REPEAT;
        case 6:
        case -4130:
            return table::CellHoriJustify_BLOCK;
    }
    Fail(QStringLiteral("no horizontal alignment %1").arg(value));
}

// A thin line of the given style, or no line.
table::BorderLine2 BorderLine(int lineStyle) {
    // 0.75 * 2540 / 72 is 26.46, cut to 26.
    constexpr sal_Int16 kThin = 26;  // 0.75 pt in hundredths of a millimetre
    table::BorderLine2 line;
    line.Color = 0;
    switch (lineStyle) {
        case 1:  // continuous
            line.LineStyle = table::BorderLineStyle::SOLID;
            break;
        case 9:  // the file format's thin dash-dot
            line.LineStyle = table::BorderLineStyle::DASH_DOT;
            break;
        // Returns before the widths are set, so a removed border has width 0 as well as the style
        // NONE.
        case kNoColour:  // none
            line.LineStyle = table::BorderLineStyle::NONE;
            return line;
        default:
            Fail(QStringLiteral("no line style %1").arg(lineStyle));
    }
    // LineWidth belongs to BorderLine2 and OuterLineWidth to the older BorderLine it extends; both
    // get the same value so that the two descriptions of the line agree.
    line.LineWidth = kThin;
    line.OuterLineWidth = kThin;
    return line;
}

// One character unit of a column width: the width of a digit in the document's default cell font.
// The default font is Liberation Sans (Arial's metrics), whose digits are 0.556 of the font's height.
double CharacterUnitHmm(const uno::Reference<lang::XComponent>& document) {
    // Stays in force when the default style cannot be read, so a column width is still set, from
    // 10 pt, rather than the step failing.
    double points = 10;
    try {
        uno::Reference<style::XStyleFamiliesSupplier> families(document, uno::UNO_QUERY_THROW);
        uno::Reference<container::XNameAccess> cellStyles(
            families->getStyleFamilies()->getByName("CellStyles"), uno::UNO_QUERY_THROW);
        uno::Reference<beans::XPropertySet> standard(cellStyles->getByName("Default"), uno::UNO_QUERY_THROW);
        float height = 0;
        // The extraction gives false when the property holds another type, and the test for a
        // positive height keeps a zero from making every column zero wide.
        if ((standard->getPropertyValue("CharHeight") >>= height) && height > 0) points = height;
    } catch (const uno::Exception&) {
    }
    // An inch is 72 points or 2540 hundredths of a millimetre. At 10 pt the unit is 0.556 * 10 *
    // 2540 / 72, about 196.14, so a width of 7 characters comes to 1373.
    return 0.556 * points * 2540.0 / 72.0;
}

// Gives null as soon as a link from model to controller to frame is absent; ShowDocuments passes
// over such documents.
uno::Reference<awt::XWindow> DocumentWindow(const uno::Reference<lang::XComponent>& document) {
    uno::Reference<frame::XModel> model(document, uno::UNO_QUERY);
    if (!model.is() || !model->getCurrentController().is()) return nullptr;
    const auto frame = model->getCurrentController()->getFrame();
    return frame.is() ? frame->getContainerWindow() : nullptr;
}

}  // namespace

// An unknown class fails before a slot is added. Slots are not removed during the session, so the
// index in a handle stays valid, whereas a pointer into the vector could dangle once it grows.
AutomationHandle AutomationSession::Create(const QString& className) {
    AutomationHandle handle;
    if (Is(className, "Word.Basic")) {
        handle.kind = ObjectKind::WordBasic;
    } else if (Is(className, "Excel.Application")) {
        handle.kind = ObjectKind::ExcelApplication;
    } else {
        Fail("no automation class " + className);
    }
    // The size before the append is the index of the new slot: 0 for the first application, 1 for
    // the second.
    handle.application = int(applications_.size());
    applications_.emplace_back();
    return handle;
}

// Method calls and property reads take the same path, so Workbooks or Font is resolved just as Add
// is. The result is empty for members that only act.
std::optional<AutomationHandle> AutomationSession::Invoke(const AutomationHandle& object,
                                                          const QString& member,
                                                          const QJsonArray& arguments) {
    if (object.kind == ObjectKind::WordBasic) return InvokeWord(object, member, arguments);
    return InvokeExcel(object, member, arguments);
}

// Word.Basic is turned away here, so SetExcel sees only the Excel kinds.
void AutomationSession::Set(const AutomationHandle& object, const QString& property,
                            const QJsonValue& value) {
    if (object.kind == ObjectKind::WordBasic) Fail("Word.Basic has no property " + property);
    SetExcel(object, property, value);
}

uno::Reference<lang::XComponent> AutomationSession::NewDocument(const char* factory) {
    // "_default" takes the place of the office's start centre when it is showing, else a new window.
    uno::Sequence<beans::PropertyValue> arguments;
    auto document =
        desktop_->loadComponentFromURL(rtl::OUString::createFromAscii(factory), "_default", 0, arguments);
    // Stops an empty reference from entering an application's document list, where later steps
    // would use it.
    if (!document.is()) Fail("the office opened no document");
    return document;
}

// Reaches the documents that the application holds at the time of the call. They are raised in
// list order, so the newest is raised last.
void AutomationSession::ShowDocuments(ApplicationState& application, bool visible) {
    application.shown = visible;
    for (const auto& document : application.documents) {
        if (const auto window = DocumentWindow(document); window.is()) {
            window->setVisible(visible);
            uno::Reference<awt::XTopWindow> top(window, uno::UNO_QUERY);
            if (visible && top.is()) top->toFront();
        }
    }
}

// Word.Basic yields no further objects, so each member it knows returns nothing; an unknown one
// falls through to the Fail at the end.
std::optional<AutomationHandle> AutomationSession::InvokeWord(const AutomationHandle& object,
                                                              const QString& member,
                                                              const QJsonArray& arguments) {
    // The reference holds for the whole call because only Create makes this vector grow.
    ApplicationState& application = applications_[object.application];
    if (Is(member, "AppShow")) {
        ShowDocuments(application, true);
        return std::nullopt;
    }
    if (Is(member, "FileNew")) {
        // Appending makes the new document the last in the list, which is the one Insert writes
        // to.
        application.documents.push_back(NewDocument("private:factory/swriter"));
        return std::nullopt;
    }
    if (Is(member, "Insert")) {
        const QString text = TextArgument(arguments, 0);
        // Must come before back(), which is undefined on an empty vector.
        if (application.documents.empty()) Fail("no document is open");
        uno::Reference<text::XTextDocument> document(application.documents.back(), uno::UNO_QUERY_THROW);
        // At the insertion point of the document's view, or at the end of its text when it has no view.
        uno::Reference<text::XText> body = document->getText();
        // Stays empty when the document has no view; the choice of insertion point and the final
        // move of the view cursor both depend on that.
        uno::Reference<text::XTextViewCursor> view;
        const uno::Reference<text::XTextViewCursorSupplier> controller(document->getCurrentController(),
                                                                       uno::UNO_QUERY);
        if (controller.is()) view = controller->getViewCursor();
        // A separate text cursor does the writing. It starts at the start of the view's selection
        // without spanning it, so selected text is not replaced.
        uno::Reference<text::XTextCursor> cursor =
            view.is() ? view->getText()->createTextCursorByRange(view->getStart())
                      : body->createTextCursorByRange(body->getEnd());
        // The view may stand in a text other than the body, such as a table cell or a header.
        // Insertions have to go to the text that owns the cursor, so it is asked for here instead
        // of using the body.
        const uno::Reference<text::XText> target = cursor->getText();
        // A carriage return (or a line end) makes a new paragraph, as typing it would.
        const QStringList paragraphs = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
        // The pattern tries CR LF before a lone CR, so the pair gives one break. A break precedes
        // each piece but the first: "a", CR LF, "b", CR splits into "a", "b" and an empty piece,
        // and writes a, break, b, break. The loop relies on the cursor standing behind what was
        // just inserted, which keeps the pieces in order.
        for (qsizetype i = 0; i < paragraphs.size(); ++i) {
            const uno::Reference<text::XTextRange> at(cursor, uno::UNO_QUERY_THROW);
            if (i > 0) target->insertControlCharacter(at, text::ControlCharacter::PARAGRAPH_BREAK, false);
            if (!paragraphs[i].isEmpty()) target->insertString(at, ToUno(paragraphs[i]), false);
        }
        // Moves the view behind the new text, so that the next Insert, which starts from the view
        // cursor, continues there. The false collapses any selection.
        if (view.is()) view->gotoRange(cursor->getEnd(), false);
        return std::nullopt;
    }
    Fail("Word.Basic has no member " + member);
}

// Knows the comments that AddComment recorded in this session; it does not ask the office. Handles
// match when they hold the same sheet pointer, row and column. The result points into a std::map,
// so it stays valid while other entries are added.
AutomationSession::CommentState* AutomationSession::FindComment(const AutomationHandle& cell) {
    const auto it = comments_.find({cell.sheet.get(), cell.row, cell.column});
    return it == comments_.end() ? nullptr : &it->second;
}

// Each branch narrows the handle by one step, for example application, Workbooks, Add,
// Worksheets(1), Cells(2, 3), Font. A member that a kind does not know breaks out of the switch to
// the common Fail.
std::optional<AutomationHandle> AutomationSession::InvokeExcel(const AutomationHandle& object,
                                                               const QString& member,
                                                               const QJsonArray& arguments) {
    // Starting from a copy lets the child inherit application, document, sheet and position; a
    // branch sets only what changes.
    AutomationHandle child = object;
    switch (object.kind) {
        case ObjectKind::ExcelApplication:
            if (Is(member, "Workbooks")) {
                RequireNoArguments(arguments);
                child.kind = ObjectKind::Workbooks;
                return child;
            }
            break;
        case ObjectKind::Workbooks:
            if (Is(member, "Add")) {
                RequireNoArguments(arguments);
                child.kind = ObjectKind::Workbook;
                child.document = NewDocument("private:factory/scalc");
                // The workbook is listed with its application as well as held in the handle,
                // because setting Visible on the application works through that list.
                applications_[object.application].documents.push_back(child.document);
                return child;
            }
            break;
        case ObjectKind::Workbook:
            if (Is(member, "Worksheets")) {
                const int index = IntegerArgument(arguments, 0);
                uno::Reference<sheet::XSpreadsheetDocument> book(object.document, uno::UNO_QUERY_THROW);
                uno::Reference<container::XIndexAccess> sheets(book->getSheets(), uno::UNO_QUERY_THROW);
                // Worksheets count from 1 and the office from 0: index 1 reads sheet 0, while 0
                // and count + 1 are refused.
                if (index < 1 || index > sheets->getCount()) Fail("no such worksheet");
                child.kind = ObjectKind::Worksheet;
                child.sheet.set(sheets->getByIndex(index - 1), uno::UNO_QUERY_THROW);
                return child;
            }
            break;
        case ObjectKind::Worksheet:
            if (Is(member, "Application")) {
                RequireNoArguments(arguments);
                // The application index was carried along in the copy, so this leads back to the
                // same state slot.
                child.kind = ObjectKind::ExcelApplication;
                return child;
            }
            if (Is(member, "Columns")) {
                child.kind = ObjectKind::Column;
                // Column 1 is stored as 0. Only the lower bound is checked here; the sheet is not
                // touched until a property is set, and a column beyond its edge makes the office
                // throw then.
                child.column = IntegerArgument(arguments, 0) - 1;
                if (child.column < 0) Fail("no such column");
                return child;
            }
            if (Is(member, "Cells")) {
                child.kind = ObjectKind::Cell;
                // The automation order is row, then column, the reverse of getCellByPosition.
                // Cells(2, 3) becomes row 1, column 2, which is cell C2.
                child.row = IntegerArgument(arguments, 0) - 1;
                child.column = IntegerArgument(arguments, 1) - 1;
                if (child.row < 0 || child.column < 0) Fail("no such cell");
                return child;
            }
            break;
        case ObjectKind::Cell:
            if (Is(member, "AddComment")) {
                // A second AddComment on the same cell is refused; the text of an existing comment
                // is changed through the Text member.
                if (FindComment(object)) Fail("the cell has a comment already");
                // The text is optional, and a missing one is passed on as an empty string.
                const QString text = arguments.isEmpty() ? QString() : TextArgument(arguments, 0);
                uno::Reference<sheet::XSheetAnnotationsSupplier> notes(object.sheet, uno::UNO_QUERY_THROW);
                // CellAddress takes sheet, column and row, in that order.
                notes->getAnnotations()->insertNew(
                    table::CellAddress(0, sal_Int32(object.column), sal_Int32(object.row)), ToUno(text));
                // Recorded only after the insertion returned, so an exception from the office
                // leaves no entry for a note that was not made.
                comments_[{object.sheet.get(), object.row, object.column}] = CommentState{};
                child.kind = ObjectKind::Comment;
                return child;
            }
            if (Is(member, "Comment")) {
                if (!FindComment(object)) Fail("the cell has no comment");
                // The handle carries only the cell's position; text and visibility are looked up
                // again when it is used.
                child.kind = ObjectKind::Comment;
                return child;
            }
            if (Is(member, "Interior")) {
                // Interior, Font and Borders differ from the cell handle in kind alone, so a
                // property set on them lands on the cell itself.
                child.kind = ObjectKind::Interior;
                return child;
            }
            if (Is(member, "Font")) {
                child.kind = ObjectKind::Font;
                return child;
            }
            if (Is(member, "Borders")) {
                child.kind = ObjectKind::Borders;
                return child;
            }
            break;
        case ObjectKind::Comment:
            if (Is(member, "Text")) {
                // The note is written anew with its text; its visibility is kept.
                const QString text = TextArgument(arguments, 0);
                CommentState* state = FindComment(object);
                // Checked before the insertion, so that Text cannot create a note on a cell that
                // has no recorded comment.
                if (!state) Fail("the cell has no comment");
                const table::CellAddress address(0, sal_Int32(object.column), sal_Int32(object.row));
                uno::Reference<sheet::XSheetAnnotationsSupplier> notes(object.sheet, uno::UNO_QUERY_THROW);
                notes->getAnnotations()->insertNew(address, ToUno(text));
                // The replaced note does not carry the old visibility over, so the recorded value
                // is applied again through the Visible branch of SetExcel. The state pointer is
                // still good, as the map was not changed in between.
                Set(object, QStringLiteral("Visible"), state->visible);
                return std::nullopt;
            }
            break;
        // Kinds such as Column and Font have properties to set but no members to call, so they go
        // on to Fail.
        default:
            break;
    }
    Fail("the object has no member " + member);
}

// A branch that knows the property writes it and returns; the others break out to the common Fail
// at the end.
void AutomationSession::SetExcel(const AutomationHandle& object, const QString& property,
                                 const QJsonValue& value) {
    switch (object.kind) {
        case ObjectKind::ExcelApplication:
            if (Is(property, "Visible")) {
                // Only a JSON true shows the windows; a value of another type reads as false.
                ShowDocuments(applications_[object.application], value.toBool());
                return;
            }
            break;
        case ObjectKind::Column:
            if (Is(property, "ColumnWidth")) {
                // Both ends are allowed, 0 and 255, the range Excel gives a column width in
                // characters.
                if (!value.isDouble() || value.toDouble() < 0 || value.toDouble() > 255)
                    Fail("no such width");
                uno::Reference<table::XColumnRowRange> range(object.sheet, uno::UNO_QUERY_THROW);
                uno::Reference<beans::XPropertySet> column(range->getColumns()->getByIndex(object.column),
                                                           uno::UNO_QUERY_THROW);
                const double width = value.toDouble() * CharacterUnitHmm(object.document);
                // The office stores the width as a whole number of hundredths of a millimetre, so
                // the product is rounded and passed as sal_Int32.
                column->setPropertyValue("Width", uno::Any(sal_Int32(std::lround(width))));
                return;
            }
            break;
        case ObjectKind::Cell:
            // An empty name stands for the default property, as when a value is assigned straight
            // to Cells(1, 1).
            if (property.isEmpty() || Is(property, "Value")) {
                const auto cell = object.sheet->getCellByPosition(object.column, object.row);
                // Because strings are not parsed, "007" keeps its zeros and "=A1" does not become
                // a formula.
                if (value.isString()) {
                    // Text stays text, as the user would see it typed with a leading apostrophe.
                    uno::Reference<text::XTextRange>(cell, uno::UNO_QUERY_THROW)
                        ->setString(ToUno(value.toString()));
                } else if (value.isDouble() || value.isBool()) {
                    // A cell value is a number, so true is stored as 1 and false as 0.
                    cell->setValue(value.isBool() ? (value.toBool() ? 1 : 0) : value.toDouble());
                } else {
                    // Reached by null, which RunBatch passes for a set step without arguments, and
                    // by arrays and objects.
                    Fail("no such value");
                }
                return;
            }
            if (Is(property, "HorizontalAlignment")) {
                // A fractional number gets past this test, but toInt then gives 0, which
                // HorizontalAlignment refuses.
                if (!value.isDouble()) Fail("a number is expected");
                CellProperties(object)->setPropertyValue("HoriJustify",
                                                         uno::Any(HorizontalAlignment(value.toInt())));
                return;
            }
            break;
        case ObjectKind::Comment:
            if (Is(property, "Visible")) {
                CommentState* state = FindComment(object);
                if (!state) Fail("the cell has no comment");
                // The session's copy is updated along with the note because the Text member reads
                // it to restore the visibility.
                state->visible = value.toBool();
                uno::Reference<sheet::XSheetAnnotationAnchor> anchor(
                    object.sheet->getCellByPosition(object.column, object.row), uno::UNO_QUERY_THROW);
                anchor->getAnnotation()->setIsVisible(state->visible);
                return;
            }
            if (Is(property, "Text")) {
                // Assigning Text and calling it share one path: the value becomes the only
                // argument, and a value that is not a string fails there.
                InvokeExcel(object, property, QJsonArray{value});
                return;
            }
            break;
        case ObjectKind::Interior:
            if (Is(property, "ColorIndex")) {
                // A value that is not a whole number reads as 0, which is neither the "none" value
                // nor a valid index, so it is refused below.
                const int index = value.toInt(0);
                const auto cell = CellProperties(object);
                // Tested before the range check, which would otherwise refuse this negative value.
                if (index == kNoColour) {
                    cell->setPropertyValue("IsCellBackgroundTransparent", uno::Any(true));
                    return;
                }
                if (!value.isDouble() || index < 1 || index > 16) Fail("no such colour index");
                // Indexes count from 1: index 3 takes entry 2, 0xFF0000, which is red.
                cell->setPropertyValue("CellBackColor", uno::Any(kClassicPalette[index - 1]));
                // Without this the colour could stay hidden on a cell that was made transparent
                // earlier.
                cell->setPropertyValue("IsCellBackgroundTransparent", uno::Any(false));
                return;
            }
            break;
        case ObjectKind::Font:
            if (Is(property, "Size")) {
                // The size must be above 0 and may reach 409 points, Excel's largest.
                if (!value.isDouble() || value.toDouble() <= 0 || value.toDouble() > 409)
                    Fail("no such size");
                const auto cell = CellProperties(object);
                // The height properties hold a float, so the double is narrowed before it goes
                // into the Any.
                const float size = float(value.toDouble());
                // The office keeps separate heights for Western, Asian and complex scripts;
                // setting only the first would leave text in the others at its old size.
                for (const char* name : {"CharHeight", "CharHeightAsian", "CharHeightComplex"}) {
                    cell->setPropertyValue(rtl::OUString::createFromAscii(name), uno::Any(size));
                }
                return;
            }
            break;
        case ObjectKind::Borders:
            if (Is(property, "LineStyle")) {
                if (!value.isDouble()) Fail("a number is expected");
                // Built before an edge is written, so an unknown style leaves the borders as they
                // were.
                const table::BorderLine2 line = BorderLine(value.toInt());
                const auto cell = CellProperties(object);
                for (const char* edge : {"TopBorder", "BottomBorder", "LeftBorder", "RightBorder"}) {
                    cell->setPropertyValue(rtl::OUString::createFromAscii(edge), uno::Any(line));
                }
                return;
            }
            break;
        default:
            break;
    }
    Fail("the object has no property " + property);
}
