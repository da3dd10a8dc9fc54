#pragma once

// The stored fields of a colour and of a font, shared by their archive and
// JSON forms so that both forms carry exactly the same values.

#include <QVariant>

#include <array>

class QColor;
class QFont;

namespace kz::detail {

// A colour as Qt keeps it: its colour model (0 invalid, 1 rgb, 2 hsv, 3 cmyk, 4 hsl,
// 5 extended rgb), its alpha and four raw 16-bit components whose meaning
// depends on the colour model.
struct ColorFields
{
    int spec = 0;
    quint16 alpha = 0;
    std::array<quint16, 4> components{};
};

ColorFields colorFields(const QColor &color);
// False when the colour model is not one of Qt's; `color` is then left unchanged.
bool colorFromFields(const ColorFields &fields, QColor &color);

// One stored attribute of a font. `set` refuses a value out of the
// attribute's range (false) and leaves the font unchanged then. An attribute
// is set on reading only when the font's resolve mask holds one of its bits:
// the others stay as a default font has them (some setters change hidden
// state, and an unset attribute means "inherit").
struct FontAttribute
{
    enum class Kind { Text, TextList, Real, Integer, Flag };

    const char *name;
    Kind kind;
    uint resolveBits;
    QVariant (*get)(const QFont &font);
    bool (*set)(QFont &font, const QVariant &value);
};

// Every stored font attribute, in the order in which the forms write them
// (after the resolve mask). Setting the resolved ones in this order into a
// default font, then the resolve mask, rebuilds the font.
const std::array<FontAttribute, 19> &fontAttributes();

// The mask of attributes that a font sets explicitly (QFont::resolveMask);
// valid masks only use the bits of QFont::AllPropertiesResolved.
constexpr const char *fontResolveMaskName = "resolve_mask";
bool isValidFontResolveMask(qint64 mask);

} // namespace kz::detail
