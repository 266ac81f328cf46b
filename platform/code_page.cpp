/*
 * Looks up each byte in a table of 256 glyphs and appends the glyph as one to three bytes of
 * UTF-8.
 */
#include "platform/code_page.h"

namespace platform {
namespace {

// The byte is the index, so the order matters as much as the length, and the assertion below
// checks only the length.
constexpr std::u16string_view GLYPHS =
    u" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
    u" !\"#$%&'()*+,-./0123456789:;<=>?"
    u"@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
    u"`abcdefghijklmnopqrstuvwxyz{|}~⌂"
    u"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    u"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    u"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    u"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■ ";
static_assert(GLYPHS.size() == 256);

// The glyph ≤ is 2264h and takes three bytes: E0h | 2, 80h | 09h and 80h | 24h, which makes E2 89
// A4.
void append_utf8(std::string& text, char16_t glyph) {
    const auto continuation = [glyph](int shift) {
        return static_cast<char>(0x80 | (glyph >> shift & 0x3F));
    };
    if (glyph < 0x80) {
        text += static_cast<char>(glyph);
    } else if (glyph < 0x800) {
        text += {static_cast<char>(0xC0 | glyph >> 6), continuation(0)};
    } else {
        text += {static_cast<char>(0xE0 | glyph >> 12), continuation(6), continuation(0)};
    }
}

}  // namespace

std::string to_utf8(std::string_view characters) {
    std::string text;
    for (const char character : characters) {
        append_utf8(text, GLYPHS[static_cast<unsigned char>(character)]);
    }
    return text;
}

}  // namespace platform
