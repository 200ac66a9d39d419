// help_r.txt and help_u.txt: read whole, every character as stored. Qm never writes them, so the round
// trip is the text itself: written in Windows-1251 again it gives the file's own bytes.
#include "dailytools/help_text.h"
#include "model/ansi_text.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::InputReader input(data, size);
    const QString name = input.byte() % 2 == 0 ? help_text::RussianFile : help_text::UkrainianFile;
    const QByteArray bytes = input.rest();
    const std::optional<QString> text = help_text::ReadHelpFile(fuzz::PutFile(name, bytes));
    fuzz::Check(text.has_value(), "a regular help file cannot be read");
    fuzz::Check(text->size() == bytes.size(), "a help file's characters are not its bytes");
    fuzz::Check(ToAnsi(*text) == bytes, "a help file's text does not give back its bytes",
                QString::fromLatin1(bytes.left(64).toHex()));
    return 0;
}
