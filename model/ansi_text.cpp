#include "model/ansi_text.h"

#include <QList>
#include <algorithm>
#include <cerrno>
#include <utility>

#include <iconv.h>

namespace {

// One iconv conversion, closed when it goes out of scope.
class Converter {
public:
    Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
    ~Converter() {
        if (valid()) iconv_close(handle_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool valid() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

    // Converts all of `input`. A sequence the target cannot hold goes to `replace`(its first byte, the
    // bytes left), which gives what stands for it in the output and how many input bytes it takes.
    template <typename Replace>
    QByteArray convert(const QByteArray& input, Replace replace) {
        QByteArray output;
        QByteArray chunk(4 * input.size() + 16, Qt::Uninitialized);
        // iconv takes a pointer to non-const input but never writes through it.
        char* in = const_cast<char*>(input.constData());
        size_t inLeft = static_cast<size_t>(input.size());
        while (inLeft > 0) {
            char* out = chunk.data();
            size_t outLeft = static_cast<size_t>(chunk.size());
            const size_t result = iconv(handle_, &in, &inLeft, &out, &outLeft);
            output.append(chunk.constData(), chunk.size() - static_cast<qsizetype>(outLeft));
            if (result != static_cast<size_t>(-1)) break;
            if (errno == E2BIG) continue;
            // EILSEQ, or EINVAL for a sequence cut short at the end of the input: skip it.
            const auto [replacement, length] = replace(in, inLeft);
            output.append(replacement);
            const size_t skip = std::min(inLeft, std::max<size_t>(1, length));
            in += skip;
            inLeft -= skip;
            iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        }
        return output;
    }

private:
    iconv_t handle_;
};

// The byte length of the UTF-8 sequence that begins with `lead`.
size_t Utf8Length(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

const QByteArray kUndefinedByteUtf8 = QString(kUndefinedAnsiByteCharacter).toUtf8();

}  // namespace

QByteArray ToAnsi(const QString& text) {
    if (text.isEmpty()) return {};
    Converter converter("CP1251", "UTF-8");
    if (!converter.valid()) {
        // Without the converter only ASCII can be written faithfully.
        QByteArray ascii;
        for (const char32_t c : text.toUcs4()) ascii.append(c < 0x80 ? static_cast<char>(c) : '?');
        return ascii;
    }
    return converter.convert(text.toUtf8(), [](const char* at, size_t left) {
        if (QByteArray::fromRawData(at, qsizetype(left)).startsWith(kUndefinedByteUtf8))
            return std::pair{QByteArray(1, kUndefinedAnsiByte), size_t(kUndefinedByteUtf8.size())};
        return std::pair{QByteArray("?"), Utf8Length(static_cast<unsigned char>(*at))};
    });
}

QString FromAnsi(const QByteArray& bytes) {
    if (bytes.isEmpty()) return {};
    Converter converter("UTF-8", "CP1251");
    if (!converter.valid()) {
        QString ascii;
        for (const char c : bytes) ascii.append(QLatin1Char(static_cast<unsigned char>(c) < 0x80 ? c : '?'));
        return ascii;
    }
    // Windows-1251 leaves only 0x98 undefined: it reads as a character of its own and is written back as
    // the same byte.
    return QString::fromUtf8(converter.convert(bytes, [](const char* at, size_t) {
        return std::pair{
            static_cast<unsigned char>(*at) == kUndefinedAnsiByte ? kUndefinedByteUtf8 : QByteArray("?"),
            size_t{1}};
    }));
}
