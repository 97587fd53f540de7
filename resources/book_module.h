#pragma once

#include "platform/resources.h"

// The book's 202 raw-data resources (articles 1001..1201 and the index 32767), compiled from
// resources/book/ at build time by orvanel-book into the orvanel_book_resources library.
extern const ResourceModule BOOK_MODULE;
