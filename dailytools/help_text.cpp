/*
 * Reads a help file's bytes and decodes them, passing a failed read on as nothing.
 */
#include "dailytools/help_text.h"

#include "model/ansi_text.h"
#include "model/safe_file.h"

namespace help_text {

std::optional<QString> ReadHelpFile(const QString& path) {
    const std::optional<QByteArray> bytes = ReadRegularFile(path);
    if (!bytes) return std::nullopt;
    return FromAnsi(*bytes);
}

}  // namespace help_text
