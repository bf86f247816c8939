#pragma once
// The application's music-symbol font, family "Fughetta", a file shipped
// beside the program ("fonts/Fughetta.ttf" of the application resources,
// GPL-3+ with the font exception, kept as a separate file). Its glyphs sit in the private-use area:
// U+F023 sharp, U+F062 flat, U+F0DF note head, U+F026 treble clef, U+F03F
// bass clef, U+F0C3 ottava alta, U+F0D7 ottava bassa, U+F02E ottava dot.
//
// registerApplicationFont() is called on the GUI thread after the
// QGuiApplication exists (the application does it at start-up); once the
// font is registered later calls answer true at once. It logs and answers
// false when the file cannot be loaded; labels then draw in a substitute
// family.
class QString;

namespace MusicFont
{
constexpr const char* familyName = "Fughetta";
constexpr const char* resourceName = "fonts/Fughetta.ttf";

constexpr char16_t sharp = 0xF023;
constexpr char16_t flat = 0xF062;
constexpr char16_t noteHead = 0xF0DF;
constexpr char16_t trebleClef = 0xF026;
constexpr char16_t bassClef = 0xF03F;
constexpr char16_t ottavaAlta = 0xF0C3;
constexpr char16_t ottavaBassa = 0xF0D7;
constexpr char16_t ottavaDot = 0xF02E;

bool registerApplicationFont();
// The same with the font file given.
bool registerApplicationFont(const QString& path);
} // namespace MusicFont
