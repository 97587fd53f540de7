#pragma once

#include "platform/gdi_objects.h"

// GetSysColor's answers from the application's palette; a SysColorSource.
ColorRef QtSysColor(int index);
