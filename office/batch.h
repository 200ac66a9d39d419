#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QStringList>
#include <com/sun/star/frame/XDesktop2.hpp>
#include <optional>

// A batch: the automation steps of one export, as qm recorded them, in their order.
// {"steps": [{"op": "create", "class": "Excel.Application", "result": 1},
//            {"op": "object", "object": 1, "member": "Workbooks", "args": [], "result": 2},
//            {"op": "call" | "get", "object": 2, "member": "Add", "args": [], "result": 3},
//            {"op": "set", "object": 4, "member": "ColumnWidth", "args": [7]}, ...]}
// A step whose object was never made (its own step failed) fails as well.

struct BatchOutcome {
    int steps = 0;
    QStringList failures;  // one line for each step that failed, in order
};

// The steps of a batch; nothing when the bytes are not one.
std::optional<QJsonArray> ParseBatch(const QByteArray& bytes);

// Runs every step on the office, skipping those that fail.
BatchOutcome RunBatch(const QJsonArray& steps, const css::uno::Reference<css::frame::XDesktop2>& desktop);
