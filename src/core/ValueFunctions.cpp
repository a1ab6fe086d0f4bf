/*
 * Integer, floating-point, colour and byte-array helpers whose edge cases give defined results. A
 * zero divisor for division or remainder ends in a fatal error. Shift counts use only their low
 * five bits, and out-of-range quotients and colour sums wrap to 32 bits. Byte slices clamp to the
 * bytes that exist and return an empty array on bad arguments.
 */
#include "core/ValueFunctions.h"

#include <algorithm>
#include <cmath>

#include "core/CoordinateLimits.h"
#include "core/FatalError.h"

std::wstring numberToText(int value)
{
    // Digits by hand: the library's formatting would bring a whole printf into the program.
    unsigned magnitude = value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    // Twelve slots hold ten digits and a sign, filled from the back; for -305 the text is the last
    // four slots, "-305".
    wchar_t digits[12];
    wchar_t* first = digits + 12;
    // A do-while writes at least one digit, so 0 becomes "0" rather than an empty string.
    do {
        *--first = static_cast<wchar_t>(L'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0)
        *--first = L'-';
    return std::wstring(first, digits + 12);
}

int floorToInteger(double x)
{
    // A positive value within 1e-12 below a whole number snaps up, so 2.9999999999999996 floors to
    // 3, not 2; for a negative value the snap target is already its floor.
    double awayFromZero = x >= 0 ? std::ceil(x) : std::floor(x);
    if (std::fabs(awayFromZero - x) < 1e-12)
        x = awayFromZero;
    // Beyond int the result saturates instead of being undefined.
    return truncateToInt(std::floor(x));
}

int integerDivide(int a, int b)
{
    if (b == 0)
        fatalError(kFatalGeneral, FatalMessage::kDivisionByZero);
    // INT_MIN / -1 overflows; the 64-bit quotient wraps like the 32-bit machine result.
    return static_cast<int>(static_cast<std::int64_t>(a) / b);
}

double floatRemainder(double a, double b)
{
    if (b == 0)
        fatalError(kFatalGeneral, FatalMessage::kRemainderByZero);
    return std::fmod(a, b);
}

int shiftRight(int value, int count)
{
    // Masking the count keeps the shift defined: a count of 33 shifts by 1, and -1 shifts by 31.
    return value >> (count & 31);
}

int shiftLeft(int value, int count)
{
    // The shift runs on the unsigned bits, so bits pushed past bit 31 drop instead of overflowing
    // a signed value.
    return static_cast<int>(static_cast<std::uint32_t>(value) << (count & 31));
}

int colourFromComponents(int red, int green, int blue)
{
    // Out-of-range components wrap as the 32-bit machine sum does.
    const auto sum = static_cast<std::uint32_t>(red) + static_cast<std::uint32_t>(green & 0xFF) * 256u
        + static_cast<std::uint32_t>(blue) * 65536u;
    return static_cast<int>(sum);
}

ByteArray zeroBytes(int count)
{
    return count < 1 ? ByteArray() : ByteArray(static_cast<std::size_t>(count), 0);
}

ByteArray bytesMiddle(const ByteArray& bytes, int start, int length)
{
    // start is 1-based. A start before 1 or past the end, or a length below 1, gives an empty
    // array.
    if (start < 1 || static_cast<std::size_t>(start) > bytes.size() || length < 1)
        return {};
    std::size_t from = static_cast<std::size_t>(start - 1);
    // The length is clamped to what remains: for 5 bytes, start 4 and length 10, from is 3 and
    // count is 2.
    std::size_t count = std::min(bytes.size() - from, static_cast<std::size_t>(length));
    return ByteArray(bytes.begin() + from, bytes.begin() + from + count);
}

ByteArray bytesRight(const ByteArray& bytes, int length)
{
    if (length < 1)
        return {};
    // A length longer than the array returns the whole array.
    std::size_t count = std::min(bytes.size(), static_cast<std::size_t>(length));
    return ByteArray(bytes.end() - count, bytes.end());
}

ByteArray memoryToBytes(const void* address, int length)
{
    if (!address || length < 1)
        return {};
    auto* first = static_cast<const std::uint8_t*>(address);
    // Copies exactly length bytes, so the caller must make that many readable at address.
    return ByteArray(first, first + length);
}
