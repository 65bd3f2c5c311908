/*
 * Checks the menu and About dialog data straight from the resource tables. Each lookup succeeds
 * only for its own id. The menu must offer exactly the exit and about commands, with an access key
 * on every entry and no key shared by two popups. Every dialog control must lie inside the dialog
 * and be a visible child, and the addressed ids must be exactly the ones the About code writes to.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <set>
#include <string>

#include "resources/resources.h"
#include "shell/about.h"

namespace {

TEST(Resources, MenuOffersExitAndAboutWithDistinctAccessKeys) {
    const MenuResource* menu = FindMenuResource(101);
    ASSERT_EQ(menu, &mainMenu);
    EXPECT_EQ(FindMenuResource(102), nullptr);

    std::set<int> commands;
    std::set<char> barKeys;
    for (int p = 0; p < menu->popupCount; ++p) {
        const MenuPopupResource& popup = menu->popups[p];
        const char* amp = strchr(popup.text, '&');
        ASSERT_NE(amp, nullptr) << popup.text;
        // The access key is the character after the first '&', lower-cased; set insert returns
        // false on a repeat, so two popups sharing a key fail here.
        EXPECT_TRUE(barKeys.insert((char)tolower(amp[1])).second) << popup.text;
        for (int i = 0; i < popup.itemCount; ++i) {
            EXPECT_NE(strchr(popup.items[i].text, '&'), nullptr) << popup.items[i].text;
            commands.insert(popup.items[i].command);
        }
    }
    EXPECT_EQ(commands, (std::set<int>{commandExit, commandAbout}));
    EXPECT_EQ(commandExit, 40001);
    EXPECT_EQ(commandAbout, 40002);
}

TEST(Resources, AboutDialogHoldsEveryControlItsProcedureWrites) {
    const DialogResource* dialog = FindDialogResource(102);
    ASSERT_EQ(dialog, &aboutDialog);
    EXPECT_EQ(FindDialogResource(101), nullptr);
    EXPECT_STREQ(dialog->caption, "About OpenGL");
    EXPECT_EQ(dialog->controlCount, 22);

    std::set<int> ids;
    for (int i = 0; i < dialog->controlCount; ++i) {
        const DialogControlResource& c = dialog->controls[i];
        SCOPED_TRACE(c.text);
        // Controls carrying unaddressedControl may repeat that id; every other id must occur once.
        if (c.id != unaddressedControl) {
            EXPECT_TRUE(ids.insert(c.id).second) << "duplicate id " << c.id;
        }
        EXPECT_GE(c.x, 0);
        EXPECT_GE(c.y, 0);
        EXPECT_LE(c.x + c.width, dialog->width);
        EXPECT_LE(c.y + c.height, dialog->height);
        EXPECT_TRUE(c.style & styleVisible);
        EXPECT_TRUE(c.style & styleChild);
    }
    std::set<int> written = {idOk,
                             idVendorText,
                             idRendererText,
                             idVersionText,
                             idExtensionsText,
                             idGluVersionText,
                             idGluExtensionsText};
    // The error lines take consecutive ids, e.g. three lines give idFirstErrorLine,
    // idFirstErrorLine + 1 and idFirstErrorLine + 2.
    for (int line = 0; line < aboutErrorLines; ++line)
        written.insert(idFirstErrorLine + line);
    EXPECT_EQ(ids, written);

    // OK comes first in tab order and is the default button.
    EXPECT_EQ(dialog->controls[0].id, idOk);
    // The mask keeps only the button-type bits, so flags such as WS_TABSTOP or WS_VISIBLE do not
    // disturb the comparison.
    EXPECT_EQ(dialog->controls[0].style & buttonStyleMask, styleButtonDefPush);
    EXPECT_TRUE(dialog->controls[0].style & styleTabStop);
}

} // namespace
