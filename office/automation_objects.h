#pragma once

#include <QJsonArray>
#include <QJsonValue>
#include <QString>
#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

// The automation objects that qm's exports use, played on the office's documents.

// A step that the office cannot carry out; the batch skips it and goes on with the next.
class StepFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class ObjectKind {
    WordBasic,
    ExcelApplication,
    Workbooks,
    Workbook,
    Worksheet,
    Column,
    Cell,
    Comment,
    Interior,
    Font,
    Borders
};

// One automation object: what it is and where in the office it points.
struct AutomationHandle {
    ObjectKind kind;
    int application = 0;  // the application object that it was reached from
    css::uno::Reference<css::lang::XComponent> document;
    css::uno::Reference<css::sheet::XSpreadsheet> sheet;
    int row = 0;  // zero-based, as the office counts
    int column = 0;
};

// What one application object created: its documents, newest last.
struct ApplicationState {
    bool shown = false;
    std::vector<css::uno::Reference<css::lang::XComponent>> documents;
};

class AutomationSession {
public:
    explicit AutomationSession(css::uno::Reference<css::frame::XDesktop2> desktop)
        : desktop_(std::move(desktop)) {}

    AutomationHandle Create(const QString& className);
    // A member called or a property read; an object when the member yields one.
    std::optional<AutomationHandle> Invoke(const AutomationHandle& object, const QString& member,
                                           const QJsonArray& arguments);
    void Set(const AutomationHandle& object, const QString& property, const QJsonValue& value);

private:
    // Word.Basic
    std::optional<AutomationHandle> InvokeWord(const AutomationHandle& object, const QString& member,
                                               const QJsonArray& arguments);
    // Excel.Application and the objects reached from it
    std::optional<AutomationHandle> InvokeExcel(const AutomationHandle& object, const QString& member,
                                                const QJsonArray& arguments);
    void SetExcel(const AutomationHandle& object, const QString& property, const QJsonValue& value);
    void ShowDocuments(ApplicationState& application, bool visible);
    css::uno::Reference<css::lang::XComponent> NewDocument(const char* factory);

    struct CommentState {
        bool visible = true;
    };
    CommentState* FindComment(const AutomationHandle& cell);

    css::uno::Reference<css::frame::XDesktop2> desktop_;
    std::vector<ApplicationState> applications_;
    std::map<std::tuple<css::sheet::XSpreadsheet*, int, int>, CommentState> comments_;
};
