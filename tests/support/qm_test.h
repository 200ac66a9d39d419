#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <memory>

#include "model/program.h"
#include "model/settings_file.h"
#include "platform/testing/drive.h"
#include "platform/testing/fakes.h"

// A program on fake services, with its folders in a fresh temporary folder.
class QmTest : public ::testing::Test {
protected:
    explicit QmTest(bool separateFolders = false) : fakes(separateFolders) {}
    ~QmTest() override = default;

    Program& program() { return *program_; }
    Module1& module() { return program_->module(); }
    QString ProgramFile(const QString& name) const { return fakes.folders.ProgramFile(name); }
    QString CurrentFile(const QString& name) const { return fakes.folders.CurrentFile(name); }
    void WriteProgramFile(const QString& name, const QByteArray& bytes) const {
        QFile file(ProgramFile(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray ReadProgramFile(const QString& name) const {
        QFile file(ProgramFile(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Stores the language in cl.bzd and takes it, as the language switch does: every window that loads
    // the language flag from then on finds the same one.
    void UseLanguage(std::int16_t languageFlag) {
        ASSERT_EQ(WriteStoredLanguage(ProgramFile("cl.bzd"), std::int16_t(1 - languageFlag)), RecordStatus::Ok);
        LoadLanguageFlag(program());
    }
    // Starts the program anew on the same folders (a second run).
    void Restart() {
        program_.reset();
        program_ = std::make_unique<Program>(fakes.services());
    }

    platform::testing::FakeServices fakes;

private:
    std::unique_ptr<Program> program_ = std::make_unique<Program>(fakes.services());
};
