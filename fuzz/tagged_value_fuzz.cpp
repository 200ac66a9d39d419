// A tagged value as the record files hold it: read, shown, computed with, written back and read again.
#include <cstdint>

#include "model/tagged_value.h"
#include "support/fuzz_support.h"

namespace {

// Written and read again, a value must come back with its kind and its bytes.
void CheckRoundTrip(const TaggedValue& value) {
    const QByteArray bytes = value.encode();
    qsizetype used = 0;
    const TaggedValue again = TaggedValue::decode(bytes.constData(), bytes.size(), &used);
    fuzz::Check(again.kind() == value.kind(), "a written value reads back as another kind");
    fuzz::Check(used == bytes.size(), "a written value reads back with another length");
    fuzz::Check(again.encode() == bytes, "a written value reads back as other bytes", value.text());
    fuzz::Check(again.text() == value.text(), "a written value shows another text", value.text());
}

// What the windows do with a value they read: show it, count with it, take a day from it.
void Use(const TaggedValue& value) {
    (void)value.number();
    (void)value.readsAsNumber();
    (void)value.text();
    (void)value.date();
    CheckRoundTrip(IntegerPart(value));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const char* bytes = reinterpret_cast<const char*>(data);
    qsizetype used = 0;
    const TaggedValue first = TaggedValue::decode(bytes, qsizetype(size), &used);
    fuzz::Check(used >= 2, "a value takes less than its tag");
    Use(first);
    if (used <= qsizetype(size)) CheckRoundTrip(first);

    // The next value of the record, and the arithmetic of the bell times between the two.
    const qsizetype rest = used < qsizetype(size) ? qsizetype(size) - used : 0;
    const TaggedValue second = TaggedValue::decode(rest > 0 ? bytes + used : nullptr, rest);
    Use(second);
    for (const TaggedValue& result : {first + second, first - second, first * second, first / second}) {
        Use(result);
        CheckRoundTrip(result);
    }
    return 0;
}
