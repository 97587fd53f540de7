#pragma once

#include "platform/desktop_queries.h"

// The desktop's answers from Qt: the palette's highlight, the keyboard's modifiers, the
// application's drag distance. Installed while the application runs.
const DesktopQueries* QtDesktopQueries();
