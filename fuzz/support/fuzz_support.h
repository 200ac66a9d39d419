#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

#include "platform/services.h"

// What every fuzz target shares: a private folder where the program's files are put and written back,
// the fixed regional settings of a Russian desktop, and a check that stops the run with its reason.
namespace fuzz {

// The program folder of this run: a temporary folder removed when the process ends.
const QString& ProgramFolder();
QString ProgramFile(const QString& name);

// Puts the bytes as the file of that name in the program folder (replacing what was there) and returns
// its path.
QString PutFile(const QString& name, const std::uint8_t* data, std::size_t size);
QString PutFile(const QString& name, const QByteArray& bytes);
QByteArray FileBytes(const QString& path);

// A broken promise of a reader or a writer: prints what and aborts, which the fuzzer reports as a finding.
[[noreturn]] void Fail(const char* what, const QString& detail = {});
inline void Check(bool holds, const char* what, const QString& detail = {}) {
    if (!holds) Fail(what, detail);
}

// Monday first, dd.MM.yyyy, Russian weekday names.
class FixedRegional : public platform::Regional {
public:
    Qt::DayOfWeek FirstDayOfWeek() const override { return Qt::Monday; }
    QString WeekdayName(const QDate& date) const override;
};

class FixedFolders : public platform::Folders {
public:
    QString ProgramFolder() const override { return fuzz::ProgramFolder(); }
    QString CurrentDirectory() const override { return fuzz::ProgramFolder(); }
};

// Reads the input from its front: small numbers that steer a target, then the rest as file bytes.
class InputReader {
public:
    InputReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t byte() { return position_ < size_ ? data_[position_++] : 0; }
    QByteArray rest() const {
        return QByteArray(reinterpret_cast<const char*>(data_ + position_), qsizetype(size_ - position_));
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t position_ = 0;
};

}  // namespace fuzz
