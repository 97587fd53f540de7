/*
 * Checks that PlaceOfVerseNumbers accepts a set of verse numbers only when BOOK_MODULE has that
 * place, and that VerseNumbersOfPlace gives back the same numbers. A rejected set must leave the
 * Place it was given untouched.
 */
#include <gtest/gtest.h>

#include "resources/book_module.h"
#include "shell/go_to_dialog.h"
#include "state/app_state.h"

namespace {

constexpr uint16_t PROVERBS = 1;

// Numbers from another process name a place only when the book has it.
TEST(VerseNumbersTest, OnlyPlacesOfTheBookComeBack)
{
    // The lookups use the module set here.
    appState.instance = &BOOK_MODULE;
    struct Case {
        VerseNumbers numbers;
        bool valid;
    };
    const Case cases[] = {
        {{153, 5, 5}, true},   {{153, 1, 35}, true},  {{153, 0, 0}, true},  {{1, 1, 6}, true},
        {{201, 14, 14}, true}, {{153, 36, 36}, false}, {{153, 5, 36}, false}, {{153, 0, 5}, false},
        {{153, 5, 4}, false},  {{0, 0, 0}, false},    {{202, 1, 1}, false},  {{65535, 1, 1}, false},
    };
    for (const Case& c : cases) {
        // Each pass starts from the same marked Place, so a rejected call can be seen to leave
        // every field as it was.
        Place place{PROVERBS, 9, 9, 9};
        EXPECT_EQ(PlaceOfVerseNumbers(c.numbers, &place), c.valid) << c.numbers.article << ' '
                                                                   << int{c.numbers.firstVerse} << ' '
                                                                   << int{c.numbers.lastVerse};
        if (c.valid) {
            EXPECT_EQ(VerseNumbersOfPlace(place), c.numbers);
        } else {
            EXPECT_EQ(place, (Place{PROVERBS, 9, 9, 9}));
        }
    }
}

} // namespace
