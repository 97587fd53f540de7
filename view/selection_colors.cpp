/*
 * Reads the desktop's highlight text and background colours anew on each call.
 */
#include "view/selection_colors.h"

#include "platform/desktop_queries.h"

SelectionColorPair SelectionColors()
{
    return SelectionColorPair{GetSysColor(COLOR_HIGHLIGHTTEXT), GetSysColor(COLOR_HIGHLIGHT)};
}
