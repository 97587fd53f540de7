#pragma once

#include <vector>

#include "index/index_list.h"
#include "platform/outline.h"

// The visible records of the list as a screen reader's tree, top to bottom: each record's whole
// text as read, its level (1 for the top records), whether it is a group and open (its children
// show), and whether it holds the keyboard focus. Empty without a list.
std::vector<OutlineItem> IndexOutline(IndexList* list);
