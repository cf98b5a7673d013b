/*
 * Escapes text byte by byte, so a UTF-8 letter of two bytes becomes two "%XX" groups.
 */
#include "platform/base/percent_encoding.h"

#include <fmt/core.h>

namespace gp {

std::string PercentEncode(std::string_view text) {
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char character : text) {
        if (kUnreserved.find(character) != kUnreserved.npos) {
            encoded += character;
        } else {
            // Without the cast, a byte from 0x80 up could be formatted as a negative number.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(character));
        }
    }
    return encoded;
}

}  // namespace gp
