/*
 * Stands in for the platform services under test by recording requests in public containers and
 * answering from settings that a test fills in beforehand. Message boxes take scripted answers in
 * order, while automation answers are looked up by path. Automation objects write to the log of
 * the RecordingAutomation that created them, so one list keeps the order of calls across objects,
 * and that owner must outlive them.
 */
#include "platform/testing/fakes.h"

#include <QLocale>
#include <QWidget>
#include <algorithm>

namespace platform::testing {

QString FakeRegional::WeekdayName(const QDate& date) const {
    // The locale is fixed, so the name does not depend on the machine's language settings.
    return QLocale(QLocale::Ukrainian, QLocale::Ukraine).toString(date, QStringLiteral("dddd"));
}

int FakeMessageBoxes::Show(const QString& prompt, int flags, const QString& title) {
    shown.push_back({prompt, flags, title});
    if (!answers.empty()) {
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // The low three bits hold the button set; the default-button flag is tested separately.
    const int buttons = flags & 0x7;
    if (buttons == MsgBox::YesNo || buttons == MsgBox::YesNoCancel) {
        return (flags & MsgBox::DefaultButton2) ? MsgBox::No : MsgBox::Yes;
    }
    return MsgBox::Ok;
}

bool FakeSound::Play(const QString& path, unsigned flags) {
    // A refused play returns before the recording, so played holds accepted sounds only.
    if (busy && (flags & SoundFlags::NoStop)) return false;
    played.push_back({path, flags});
    return true;
}

namespace {
QString Arguments(const QVariantList& arguments) {
    QStringList parts;
    for (const QVariant& a : arguments) {
        // Quotes tell text from numbers in the log: the string 3 and the number 3 give "3" and 3.
        parts << (a.typeId() == QMetaType::QString ? '"' + a.toString() + '"' : a.toString());
    }
    return parts.join(", ");
}

class RecordingObject : public AutomationObject {
public:
    RecordingObject(RecordingAutomation& owner, QString path) : owner_(owner), path_(std::move(path)) {}
    QVariant Call(const QString& member, const QVariantList& arguments) override {
        owner_.calls.push_back(path_ + "." + member + "(" + Arguments(arguments) + ")");
        return Answer(member);
    }
    QVariant Get(const QString& property) override {
        owner_.calls.push_back(path_ + "." + property);
        return Answer(property);
    }
    void Set(const QString& property, const QVariant& value) override {
        owner_.calls.push_back(path_ + "." + property + " = " + Arguments({value}));
    }
    std::shared_ptr<AutomationObject> Object(const QString& member, const QVariantList& arguments) override {
        // Nothing is logged here; the step shows in the child's path. From X, Object("Cells", {1,
        // 2}) and then Get("Value") logs X.Cells(1, 2).Value.
        const QString child =
            path_ + "." + member + (arguments.isEmpty() ? "" : "(" + Arguments(arguments) + ")");
        return std::make_shared<RecordingObject>(owner_, child);
    }

private:
    QVariant Answer(const QString& member) const {
        // The key leaves out this call's own arguments, but keeps those already in the path.
        const auto it = owner_.answers.find(path_ + "." + member);
        return it == owner_.answers.end() ? QVariant() : it->second;
    }
    RecordingAutomation& owner_;
    QString path_;
};
}  // namespace

std::shared_ptr<AutomationObject> RecordingAutomation::CreateObject(const QString& className) {
    // Logged before the availability check, so failed attempts show too.
    calls.push_back("CreateObject(\"" + className + "\")");
    if (std::find(unavailable.begin(), unavailable.end(), className) != unavailable.end()) return nullptr;
    return std::make_shared<RecordingObject>(*this, className);
}

TempFolders::TempFolders(bool separate) : separate_(separate) {}

void FakeWindowSystem::SetTopmost(QWidget& window) {
    topmost.push_back(&window);
}

bool FakeWindowSystem::SetLayeredAlpha(QWidget& window, int value) {
    if (layeredFails) return false;
    alpha[&window] = value;
    return true;
}

void FakeWindowSystem::BeginMove(QWidget& window) {
    moves.push_back(&window);
}

Colour FakeWindowSystem::PixelColour(QWidget& widget, const QPoint& pixel) {
    // Unreadable pixels count as reads as well.
    pixelReads.push_back(pixel);
    if (unreadablePixels.count({pixel.x(), pixel.y()})) return InvalidColour;
    return RenderedPixel(widget, pixel);
}

}  // namespace platform::testing
