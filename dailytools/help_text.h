#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "model/text_pair.h"

// The help window's texts and files.
namespace help_text {

// The help text files in the program folder, by language.
inline const QString RussianFile = QStringLiteral("help_r.txt");
inline const QString UkrainianFile = QStringLiteral("help_u.txt");

// The notice on a change of the system time: two lines joined by a lone carriage return.
inline const TextPair TimeChangeNotice{
    QStringLiteral("после изменения системного времени\rнеобходимо обновить окно!"),
    QStringLiteral("після зміни системного часу\rнеобхідно обновити вікно!")};
// The notice as the window is designed: the Ukrainian lines apart, the second one indented.
inline const QString DesignNotice =
    QStringLiteral("після зміни системного часу\r\n\r\n      необхідно обновити вікно!");

// The whole text of a help file, every character as stored (line ends too); nothing when the file
// cannot be read.
std::optional<QString> ReadHelpFile(const QString& path);

}  // namespace help_text
