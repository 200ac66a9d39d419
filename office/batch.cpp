/*
 * Turns a JSON list of recorded steps into calls on one AutomationSession. ParseBatch checks only
 * the outer shape; the content of a step is judged when RunBatch reaches it. Handles that steps
 * produce are kept under their result numbers, and later steps name them by these numbers. A
 * failed step adds a line to the outcome and the loop goes on.
 */
#include "batch.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <com/sun/star/uno/Exception.hpp>
#include <map>

#include "automation_objects.h"
#include "uno_text.h"

using namespace css;

std::optional<QJsonArray> ParseBatch(const QByteArray& bytes) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
    const QJsonValue steps = document.object().value(QStringLiteral("steps"));
    if (!steps.isArray()) return std::nullopt;
    return steps.toArray();
}

BatchOutcome RunBatch(const QJsonArray& steps, const uno::Reference<frame::XDesktop2>& desktop) {
    AutomationSession session(desktop);
    std::map<int, AutomationHandle> objects;
    BatchOutcome outcome;
    for (const QJsonValue& value : steps) {
        const QJsonObject step = value.toObject();
        const QString op = step.value(QStringLiteral("op")).toString();
        const QString member = step.value(QStringLiteral("member")).toString();
        const QJsonArray arguments = step.value(QStringLiteral("args")).toArray();
        const int result = step.value(QStringLiteral("result")).toInt(0);
        // Counted before the attempt, so failed steps are included and the numbers in the failure
        // lines start at 1.
        ++outcome.steps;
        try {
            std::optional<AutomationHandle> made;
            if (op == QLatin1String("create")) {
                made = session.Create(step.value(QStringLiteral("class")).toString());
            } else {
                // A missing object number becomes -1, which is not found because only results
                // above 0 are stored.
                const auto object = objects.find(step.value(QStringLiteral("object")).toInt(-1));
                if (object == objects.end()) throw StepFailed("its object was not made");
                if (op == QLatin1String("set")) {
                    // The value to set is the last argument; with none, null is passed.
                    session.Set(object->second, member,
                                arguments.isEmpty() ? QJsonValue() : arguments.last());
                } else if (op == QLatin1String("call") || op == QLatin1String("get") ||
                           op == QLatin1String("object")) {
                    made = session.Invoke(object->second, member, arguments);
                    // Only "object" insists on a handle; "call" and "get" may yield nothing.
                    if (op == QLatin1String("object") && !made)
                        throw StepFailed("the member gives no object");
                } else {
                    throw StepFailed("no such operation");
                }
            }
            // A missing result or 0 means the handle is dropped. A number used again replaces the
            // earlier handle.
            if (made && result > 0) objects[result] = *made;
        } catch (const StepFailed& failure) {
            outcome.failures << QStringLiteral("step %1 %2 %3: %4")
                                    .arg(outcome.steps)
                                    .arg(op, member, QString::fromStdString(failure.what()));
        } catch (const uno::Exception& failure) {
            outcome.failures << QStringLiteral("step %1 %2 %3: %4")
                                    .arg(outcome.steps)
                                    .arg(op, member, FromUno(failure.Message));
        }
    }
    return outcome;
}
