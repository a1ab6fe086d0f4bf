/*
 * Narrow-text helpers and the reading of typed values out of byte arrays. All positions are
 * 1-based, and out-of-range positions give empty or zero results rather than errors.
 */
#include "core/ValueFunctions.h"

#include <algorithm>
#include <cstring>

#include "core/FatalError.h"

// The value functions of narrow text stand apart from the others: a program that calls none
// of them links no narrow std::string, whose instantiation alone is 33 KB.

namespace {

// The bytes from the 1-based start, clipped to the array.
void copyClipped(const ByteArray& bytes, int start, std::size_t length, void* target)
{
    // The target is zeroed first, so bytes past the array's end read as zero.
    std::memset(target, 0, length);
    if (start < 1 || static_cast<std::size_t>(start) > bytes.size())
        return;
    std::size_t from = static_cast<std::size_t>(start - 1);
    std::size_t available = bytes.size() - from;
    // With 6 bytes, a start of 5 and a length of 4, 2 bytes are available. Two are copied and the
    // last two stay zero.
    std::memcpy(target, bytes.data() + from, length < available ? length : available);
}

} // namespace

std::string spaces(int count)
{
    return count < 1 ? std::string() : std::string(static_cast<std::size_t>(count), ' ');
}

int characterCode(const std::string& text, int position)
{
    if (position < 1 || static_cast<std::size_t>(position) > text.size())
        return 0;
    // The cast through signed char makes bytes 0x80 and above negative, so 0xE9 gives -23.
    return static_cast<signed char>(text[static_cast<std::size_t>(position - 1)]);
}

std::string textMiddle(const std::string& text, int start, int length)
{
    if (start < 1 || static_cast<std::size_t>(start) > text.size() || length < 1)
        return {};
    // substr clips a length that runs past the end. Start 3 and length 10 on "hello" gives "llo".
    return text.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(length));
}

Value readValueFromBytes(const ByteArray& bytes, int type, int position)
{
    Value value;
    switch (static_cast<ValueType>(type)) {
    // Numbers are copied in the machine's byte order. A short or out-of-range read yields the
    // zero-filled remainder.
    case ValueType::byte: { std::uint8_t v; copyClipped(bytes, position, 1, &v); value.integer = v; break; }
    case ValueType::int16: { std::int16_t v; copyClipped(bytes, position, 2, &v); value.integer = v; break; }
    case ValueType::int32:
    case ValueType::logical:
    case ValueType::address: { std::int32_t v; copyClipped(bytes, position, 4, &v); value.integer = v; break; }
    case ValueType::int64: { std::int64_t v; copyClipped(bytes, position, 8, &v); value.integer = v; break; }
    case ValueType::float32: { float v; copyClipped(bytes, position, 4, &v); value.real = v; break; }
    case ValueType::float64:
    case ValueType::dateTime: { double v; copyClipped(bytes, position, 8, &v); value.real = v; break; }
    case ValueType::text: {
        // Text runs from the position to the first zero byte, or to the array's end if there is
        // none. An out-of-range position leaves the text as constructed.
        if (position >= 1 && static_cast<std::size_t>(position) <= bytes.size()) {
            auto first = bytes.begin() + (position - 1);
            auto end = std::find(first, bytes.end(), std::uint8_t{0});
            value.text.assign(first, end);
        }
        break;
    }
    default:
        // Any type code not listed here is reported through fatalError.
        fatalError(kFatalGeneral, FatalMessage::kBadValueType);
    }
    return value;
}
