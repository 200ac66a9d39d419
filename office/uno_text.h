#pragma once

#include <QString>
#include <rtl/ustring.hxx>

// Both sides hold UTF-16, so texts pass between Qt and UNO unchanged.
inline rtl::OUString ToUno(const QString& text) {
    return rtl::OUString(reinterpret_cast<const sal_Unicode*>(text.utf16()), sal_Int32(text.size()));
}

inline QString FromUno(const rtl::OUString& text) {
    return QString(reinterpret_cast<const QChar*>(text.getStr()), text.getLength());
}
