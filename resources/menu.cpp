/*
 * Holds the main menu as data, a File popup with Exit and a Help popup with About, and returns it
 * for its id and null for any other.
 */
#include "resources/resources.h"

static const MenuItemResource fileItems[] = {
    {"E&xit", commandExit},
};

static const MenuItemResource helpItems[] = {
    {"&About", commandAbout},
};

// Each item count is written by hand and must match its array.
static const MenuPopupResource mainMenuPopups[] = {
    {"&File", fileItems, 1},
    {"&Help", helpItems, 1},
};

const MenuResource mainMenu = {mainMenuResource, mainMenuPopups, 2};

const MenuResource* FindMenuResource(int id) {
    return id == mainMenu.id ? &mainMenu : nullptr;
}
