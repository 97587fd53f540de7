/*
 * Checks that the program's menus give each label a keyboard mnemonic and that no two labels of
 * one popup, and no two titles of one menu, share a mnemonic letter. Mnemonic reads the letter
 * after the first lone ampersand, Repeated uses it to list the clashing labels in order, and
 * Labels lifts the text out of a popup's item resources. The first test pins these helpers down on
 * hand-made lists, and the second walks every menu resource.
 */
#include <gtest/gtest.h>

#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/menu.h"
#include "platform/resources.h"
#include "resources/book_module.h"
#include "resources/program_resources.h"

namespace {

// The letter after a label's single "&", lower-cased; 0 for a label without one ("&&" is a
// plain ampersand).
char16_t Mnemonic(std::u16string_view label)
{
    // The loop stops one short of the end, so a trailing '&' has no letter and gives 0; a "&&"
    // pair is skipped whole.
    for (size_t i = 0; i + 1 < label.size(); ++i) {
        if (label[i] != u'&') {
            continue;
        }
        if (label[i + 1] == u'&') {
            ++i;
            continue;
        }
        char16_t letter = label[i + 1];
        // Only A-Z is folded, so 'U' and 'u' clash, while any other character is compared as it
        // stands.
        return letter >= u'A' && letter <= u'Z' ? static_cast<char16_t>(letter - u'A' + u'a') : letter;
    }
    return 0;
}

// The labels whose mnemonic an earlier label of the same list already has.
std::vector<std::u16string> Repeated(const std::vector<std::u16string_view>& labels)
{
    std::map<char16_t, int> seen;
    std::vector<std::u16string> repeated;
    for (std::u16string_view label : labels) {
        char16_t letter = Mnemonic(label);
        // seen[letter]++ yields the count before the increment, so the first label with a letter
        // is kept and each later one is listed; labels without a mnemonic never clash.
        if (letter != 0 && seen[letter]++ > 0) {
            repeated.emplace_back(label);
        }
    }
    return repeated;
}

std::vector<std::u16string_view> Labels(std::span<const MenuItemResource> items)
{
    std::vector<std::u16string_view> labels;
    for (const MenuItemResource& item : items) {
        labels.push_back(item.text);
    }
    return labels;
}

TEST(MenuMnemonicsTest, ARepeatedLetterIsFoundWhateverItsCase)
{
    struct Case {
        std::vector<std::u16string_view> labels;
        std::vector<std::u16string> repeated;
    };
    // In the fourth case "&&Co" and the empty label have no mnemonic and "Save && &Quit" gives q,
    // so nothing clashes with "&About" or "A&ppend".
    const Case cases[] = {
        {{u"&About", u"&Append"}, {u"&Append"}},
        {{u"&Copy", u"Re&verse", u"&Choose"}, {u"&Choose"}},
        {{u"Check For &Updates", u"F&ull Screen"}, {u"F&ull Screen"}},
        {{u"&About", u"A&ppend", u"Save && &Quit", u"&&Co", u""}, {}},
        {{u"Go &To...\bCtrl+G", u"&Today's Psalms\bCtrl+T"}, {u"&Today's Psalms\bCtrl+T"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Repeated(c.labels), c.repeated) << c.labels.size() << " labels";
    }
}

// Every menu of the program's resources, its bar titles and each popup's items.
TEST(MenuMnemonicsTest, NoMenuOfTheProgramRepeatsOne)
{
    const ResourceModule module = ProgramResources(BOOK_MODULE.entries);
    ASSERT_FALSE(module.menus.empty());
    for (const MenuResource& menu : module.menus) {
        std::vector<std::u16string_view> titles;
        for (const PopupResource& popup : menu.popups) {
            titles.push_back(popup.text);
            std::vector<std::u16string_view> labels = Labels(popup.items);
            EXPECT_TRUE(Repeated(labels).empty()) << "menu " << menu.id << ", popup "
                                                  << std::string(popup.text.begin(), popup.text.end()) << ": "
                                                  << Repeated(labels).size() << " repeated";
            for (std::u16string_view label : labels) {
                // Only an empty label may lack a mnemonic.
                EXPECT_TRUE(label.empty() || Mnemonic(label) != 0)
                    << "a label without a mnemonic: " << std::string(label.begin(), label.end());
            }
        }
        // Titles are checked after the popups, as one list per menu.
        EXPECT_TRUE(Repeated(titles).empty()) << "menu " << menu.id;
    }
}

} // namespace
