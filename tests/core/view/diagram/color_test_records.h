#pragma once

// Colour records for the colour tests: empty lists, and records told apart
// by their contour colour.

#include "core/view/diagram/color_settings.h"

#include <memory>

namespace color_test {

inline void clearAllColorLists()
{
    view::color_settings::m_lstColorByProject.clear();
    view::color_settings::m_lstColorByNamespace.clear();
    view::color_settings::m_lstColorByEntity.clear();
    view::color_settings::m_lstColorByEnum.clear();
    view::color_settings::m_lstColorByComment.clear();
}

// A record of that level and key whose contour colour tells it apart.
inline view::color_settings::color_settings_ptr testColorRecord(const QString &level, const QString &key,
                                                                const QColor &contour = QColor(1, 2, 3))
{
    auto record = std::make_shared<view::color_settings>();
    record->setColorLevel(level);
    record->setColorKey(key);
    record->setColor1(contour);
    return record;
}

} // namespace color_test
