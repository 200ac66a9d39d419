#pragma once

#include <QString>

namespace platform {
class Folders;
}

enum class EmptyPlanFile {
    NamesNoFile,  // the plan name holds a path separator or a character file names forbid
    Exists,       // a plan file is there already, in the current directory or at the target
    Created,
    Failed,  // it could not be written (no plan folder, a refused name, a full disk)
};

// Gives pairs a plan file holding an empty quoted text and a line end, unless one exists already: a plan
// file that exists is never opened for writing, whatever it holds. It is looked for in the plan folder
// of the current directory and made in that of the program folder.
class EmptyPlanFiles {
public:
    explicit EmptyPlanFiles(const platform::Folders& folders);
    EmptyPlanFile Create(const QString& planName) const;

private:
    QString lookedFor_;  // the plan folder of the current directory, with its trailing separator
    QString made_;       // that of the program folder
};
