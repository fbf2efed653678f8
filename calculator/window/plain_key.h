#pragma once

#include <Qt>

namespace skarvel {

// A key pressed with no Ctrl, Alt or Meta: Shift alone still counts as plain.
inline bool IsPlainKey(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
}

} // namespace skarvel
